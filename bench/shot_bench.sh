#!/usr/bin/env bash
# The time a screenshot takes on the game's screens: plays app/scripts/walk.txt headless with its 15 shots
# and without them, RUNS times each in turn, and reports the median difference per shot (drawing the frame,
# the PNG, the file). A measurement, not a test: it fails only when a run fails. Goal: under 20 ms a shot.
# usage: bench/shot_bench.sh [BUILD_DIR] [RUNS]   (default build/release, 5)
source "$(dirname "$0")/common.sh"
trap 'rm -rf "$work"' EXIT
runs=${2:-5}
program="$build/glimbery"
needs "$program" glimbery_runner
walk="$here/../app/scripts/walk.txt"
grep -v '^shot ' "$walk" >"$work/no-shots.txt"
shots=$(grep -c '^shot ' "$walk")

# Wall-clock seconds of one run on a fresh store.
play() {
  rm -rf "$work/data" "$work/shots"
  local start=$EPOCHREALTIME
  "$program" --headless --seed 1 --data "$work/data" --script "$1" --shots "$work/shots" >"$work/log" 2>&1 ||
    { cat "$work/log" >&2; echo "shot_bench: the run failed" >&2; exit 1; }
  echo "$start $EPOCHREALTIME" | awk '{printf "%.6f\n", $2 - $1}'
}

for _ in $(seq "$runs"); do
  with=$(play "$walk")
  without=$(play "$work/no-shots.txt")
  awk -v a="$with" -v b="$without" -v n="$shots" 'BEGIN {printf "%.3f\n", (a - b) * 1000 / n}'
done | sort -n | awk -v n="$shots" '{v[NR] = $1} END {
  m = v[int((NR + 1) / 2)]
  printf "%d shots a run, median %.1f ms a shot (of %d runs, %.1f to %.1f)\n", n, m, NR, v[1], v[NR]
  printf "goal: under 20 ms a shot (%s)\n", m < 20 ? "met" : "missed"
}'
