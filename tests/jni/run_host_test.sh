#!/usr/bin/env bash
# Compiles the library's Java side and the Java test host and runs it on a real JVM against the native
# library; the frames it draws are compared with the runner's headless screenshot of the same moment.
# usage: run_host_test.sh LIBRARY RUNNER LIBRARY_JAVA TEST_JAVA WORK_DIR ASSET_DIR
set -euo pipefail
lib=$1 runner=$2 library_java=$3 sources=$4 work=$5 assets=$6
rm -rf "$work" && mkdir -p "$work/classes" "$work/bare"
fail() { echo "FAILED: $*" >&2; exit 1; }

# The Android library carries nothing of the desktop window, its input or its audio.
needed=$(readelf -d "$lib" | awk '/NEEDED/ {print $5}')
for desktop in SDL2_mixer libX11 libGL libEGL libwayland; do
  ! grep -q "$desktop" <<<"$needed" || fail "$lib needs $desktop: $needed"
done
! nm -C "$lib" | grep -E "eng::(SdlWindow|SdlInput|SdlAudio)|Mix_" || fail "$lib holds desktop code"

library=$(find "$library_java" -name '*.java')
javac -d "$work/classes" $library $(find "$sources/org" -name '*.java')
# The same host without the activity's methods.
javac -d "$work/bare" $library $(find "$sources/org" -name '*.java' ! -name GameActivity.java) \
  "$sources/bare/org/glimbery/host/GameActivity.java"

# The title one second after the start, as the headless runner shows it with the library's seed.
printf 'wait 1\nshot title\n' >"$work/title.txt"
"$runner" --headless --seed 1 --assets "$assets" --data "$work/runner-data" --script "$work/title.txt" \
  --shots "$work/shots" >"$work/runner.log" 2>&1 || { cat "$work/runner.log"; fail "the runner took no shot"; }

# A sanitizer-built library needs its runtime loaded before the JVM; the JVM uses SEGV itself. (Read whole:
# `ldd | grep -q` can fail under pipefail when grep stops reading early.)
deps=$(ldd "$lib")
if grep -q libasan <<<"$deps"; then
  export LD_PRELOAD=$(awk '/libasan/ {print $3}' <<<"$deps")
  export ASAN_OPTIONS=detect_leaks=0:handle_segv=0:halt_on_error=1
fi
for host in full bare; do
  data="$work/data-$host"
  mkdir -p "$data"
  classes="$work/classes"
  [ "$host" = bare ] && classes="$work/bare"
  XDG_DATA_HOME="$data" GLIMBERY_ASSETS="$assets" \
    java -Xshare:off -cp "$classes" org.glimbery.host.HostTest "$lib" "$data" "$host" "$work/shots/title.png" \
    2>&1 | tee "$work/log-$host"
  # Each refused buffer says why.
  for reason in "there is no surface yet" "not in a direct ByteBuffer" "holds 3145724 bytes; 1024x768 RGBA pixels are 3145728" \
    "holds 3145732 bytes" "holds 3145728 bytes; 512x384 RGBA pixels are 786432"; do
    grep -q "frame: refused, .*$reason" "$work/log-$host" || fail "no log line for a refused buffer ($reason)"
  done
  grep -q "surface: 0x384 is no size; keeping 512x384" "$work/log-$host" || fail "no log line for a surface of no size"
done
