#!/usr/bin/env bash
# Plays bench/window_play.txt in a 1024 x 768 window on an Xvfb server of its own and reports the CPU time
# per drawn frame (every thread, user and system) and the peak memory of the process. A measurement, not a
# test: it fails only when the run itself fails. Goal: under 4 ms a frame and under 60 MB.
# usage: bench/window_bench.sh [BUILD_DIR]   (default build/release; needs Xvfb and GNU time: scripts/setup)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build/release}
program="$build/glimbery"
[ -x "$program" ] || { echo "window_bench: no $program (cmake --build $build --target glimbery_runner)" >&2; exit 2; }
work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number once it takes clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log" >&2; echo "window_bench: Xvfb did not start" >&2; exit 2; }
display=":$(head -n1 "$work/display")"

DISPLAY=$display WAYLAND_DISPLAY= SDL_AUDIODRIVER=dummy \
  /usr/bin/time -f "%U %S %M" -o "$work/usage" \
  "$program" --seed 1 --data "$work/data" --script "$here/window_play.txt" >"$work/run.log" 2>&1 ||
  { cat "$work/run.log" >&2; echo "window_bench: the run failed" >&2; exit 1; }

frames=$(sed -n 's/.*window: closed after \([0-9]*\) frames.*/\1/p' "$work/run.log")
read -r user sys peak_kb <"$work/usage"
awk -v u="$user" -v s="$sys" -v f="$frames" -v m="$peak_kb" 'BEGIN {
  cpu = (u + s) * 1000 / f; mb = m / 1024
  printf "frames %d, CPU %.2f ms per frame (user %.2f s, system %.2f s), peak memory %.1f MB\n", f, cpu, u, s, mb
  printf "goal: under 4 ms per frame (%s), under 60 MB (%s)\n", cpu < 4 ? "met" : "missed", mb < 60 ? "met" : "missed"
}'
