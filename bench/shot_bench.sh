#!/usr/bin/env bash
# The time a screenshot takes on the game's screens: plays app/scripts/walk.txt headless with its 15 shots
# and without them, RUNS times each in turn, and reports the median difference per shot (drawing the frame,
# the PNG, the file). Several builds are played side by side, their runs interleaved, each one also as a
# ratio to the first. A measurement, not a test: it fails only when a run fails. Goal: under 20 ms a shot.
# usage: bench/shot_bench.sh [--runs N] [BUILD_DIR...]   (default build/release, 5 runs)
runs=5
if [ "${1:-}" = --runs ]; then
  runs=$2
  shift 2
fi
source "$(dirname "$0")/common.sh"
trap 'rm -rf "$work"' EXIT
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=("$build")
for b in "${builds[@]}"; do build=$b needs "$b/glimbery" glimbery_runner; done
walk="$here/../app/scripts/walk.txt"
grep -v '^shot ' "$walk" >"$work/no-shots.txt"
shots=$(grep -c '^shot ' "$walk")

# Wall-clock seconds of one run of program $1 on a fresh store.
play() {
  rm -rf "$work/data" "$work/shots"
  local start=$EPOCHREALTIME
  "$1" --headless --seed 1 --data "$work/data" --script "$2" --shots "$work/shots" >"$work/log" 2>&1 ||
    { cat "$work/log" >&2; echo "shot_bench: the run failed" >&2; exit 1; }
  echo "$start $EPOCHREALTIME" | awk '{printf "%.6f\n", $2 - $1}'
}

for _ in $(seq "$runs"); do
  for n in "${!builds[@]}"; do
    with=$(play "${builds[$n]}/glimbery" "$walk")
    without=$(play "${builds[$n]}/glimbery" "$work/no-shots.txt")
    awk -v a="$with" -v b="$without" -v n="$shots" 'BEGIN {printf "%.3f\n", (a - b) * 1000 / n}' >>"$work/shot-$n"
  done
done

first=
for n in "${!builds[@]}"; do
  line=$(sort -n "$work/shot-$n" | awk '{v[NR] = $1} END {printf "%.1f %.1f %.1f", v[int((NR + 1) / 2)], v[1], v[NR]}')
  read -r median low high <<<"$line"
  first=${first:-$median}
  ratio=$(awk -v m="$median" -v f="$first" 'BEGIN {printf "%.2f", m / f}')
  printf '%s: %d shots a run, median %s ms a shot (of %d runs, %s to %s), %sx the first; goal: under 20 ms (%s)\n' \
    "${builds[$n]}" "$shots" "$median" "$runs" "$low" "$high" "$ratio" \
    "$(awk -v m="$median" 'BEGIN {print m < 20 ? "met" : "missed"}')"
done
