#!/usr/bin/env bash
# Times what the settings store costs a headless run, for one or more builds side by side (runs interleaved):
# a first launch (empty data folder), a later launch (the store it left), and app/scripts/walk.txt without
# its shots as a multiple of game time. With --busy a writer keeps the disk busy meanwhile (fsynced writes
# in the same folder). A measurement, not a test: it fails only when a run fails.
# Goals: a first launch at most 1.3x a later one; walk.txt at least 1000x game time.
# usage: bench/store_bench.sh [--busy] [--runs N] BUILD_DIR...   (each with a built glimbery_runner)
# The data folders go under $TMPDIR (default /tmp): put it on the disk to be measured, not on a tmpfs.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
busy=0
runs=15
while [ $# -gt 0 ]; do
  case $1 in
    --busy) busy=1 ;;
    --runs) runs=$2; shift ;;
    *) break ;;
  esac
  shift
done
[ $# -gt 0 ] || { sed -n 's/^# usage: /usage: /p' "$0" >&2; exit 2; }
for build in "$@"; do
  [ -x "$build/glimbery" ] || { echo "store_bench: no $build/glimbery (build glimbery_runner)" >&2; exit 2; }
done

work=$(mktemp -d -p "${TMPDIR:-/tmp}" store-bench-XXXXXX)
writer=
cleanup() {
  if [ -n "$writer" ]; then kill "$writer" 2>/dev/null || true; wait "$writer" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

grep -v '^shot ' "$here/../app/scripts/walk.txt" >"$work/walk.txt"
if [ "$busy" = 1 ]; then
  (while :; do dd if=/dev/zero of="$work/busy" bs=1M count=64 conv=fsync status=none; done) &
  writer=$!
fi

now() { date +%s%N; }
# Runs the program, appends its wall time in ms to the file named first; the run's log goes to $work/log.
timed() {
  local out=$1
  shift
  local start
  start=$(now)
  "$@" >"$work/log" 2>&1 || { cat "$work/log" >&2; echo "store_bench: a run failed: $*" >&2; exit 1; }
  echo $((($(now) - start) / 1000)) | awk '{ printf "%.3f\n", $1 / 1000 }' >>"$out"
}

for ((i = 0; i < runs; ++i)); do
  n=0
  for build in "$@"; do
    n=$((n + 1))
    data="$work/data-$n-$i"
    timed "$work/first-$n" "$build/glimbery" --headless --seconds 0 --seed 1 --data "$data"
    timed "$work/later-$n" "$build/glimbery" --headless --seconds 0 --seed 1 --data "$data"
    timed "$work/walk-$n" "$build/glimbery" --headless --script "$work/walk.txt" --seed 1 --data "$data-walk"
    sed -n 's/.*headless: \([0-9.]*\) s of game time.*/\1/p' "$work/log" >"$work/game-seconds"
    rm -rf "$data" "$data-walk"
  done
done

median() { sort -g "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
game=$(cat "$work/game-seconds")
echo "medians of $runs runs$([ "$busy" = 1 ] && echo ", disk kept busy"); walk.txt without shots is $game s of game time"
printf '%-40s %12s %12s %12s %10s %14s\n' build "first (ms)" "later (ms)" first/later "walk (ms)" "walk x game"
n=0
for build in "$@"; do
  n=$((n + 1))
  first=$(median "$work/first-$n")
  later=$(median "$work/later-$n")
  walk=$(median "$work/walk-$n")
  awk -v b="$build" -v f="$first" -v l="$later" -v w="$walk" -v g="$game" \
    'BEGIN { printf "%-40s %12.1f %12.1f %12.2f %10.1f %14.0f\n", b, f, l, f / l, w, g * 1000 / w }'
done
