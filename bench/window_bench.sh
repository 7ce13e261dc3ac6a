#!/usr/bin/env bash
# Plays bench/window_play.txt in a 1024 x 768 window on an Xvfb server of its own and reports the CPU time
# per drawn frame (every thread, user and system), the peak memory of the process and how long its exit
# takes once the window closed (the engine's end, the sound device's close). A measurement, not a test: it
# fails only when the run itself fails. Goal: under 3 ms a frame and under 60 MB.
# usage: bench/window_bench.sh [BUILD_DIR]   (default build/release; needs Xvfb and GNU time: scripts/setup)
source "$(dirname "$0")/common.sh"
program="$build/glimbery"
needs "$program" glimbery_runner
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

# Each line of the log with the moment it came (seconds); the last line is the moment the output closed,
# when the process ended.
stamp() {
  while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done
  printf '%s end\n' "$EPOCHREALTIME"
}
{
  DISPLAY=$display WAYLAND_DISPLAY= SDL_AUDIODRIVER=dummy /usr/bin/time -f "%U %S %M" -o "$work/usage" \
    "$program" --seed 1 --data "$work/data" --script "$here/window_play.txt" 2>&1 || touch "$work/failed"
} | stamp >"$work/run.log"
[ ! -e "$work/failed" ] || { cat "$work/run.log" >&2; echo "window_bench: the run failed" >&2; exit 1; }

frames=$(sed -n 's/.*window: closed after \([0-9]*\) frames.*/\1/p' "$work/run.log")
closed=$(awk '/window: closed after/ {print $1}' "$work/run.log")
ended=$(tail -n1 "$work/run.log" | cut -d' ' -f1)
read -r user sys peak_kb <"$work/usage"
awk -v u="$user" -v s="$sys" -v f="$frames" -v m="$peak_kb" -v c="$closed" -v e="$ended" 'BEGIN {
  cpu = (u + s) * 1000 / f; mb = m / 1024
  printf "frames %d, CPU %.2f ms per frame (user %.2f s, system %.2f s), peak memory %.1f MB, exit %.0f ms\n",
         f, cpu, u, s, mb, (e - c) * 1000
  printf "goal: under 3 ms per frame (%s), under 60 MB (%s)\n", cpu < 3 ? "met" : "missed", mb < 60 ? "met" : "missed"
}'
