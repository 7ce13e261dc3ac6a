#!/usr/bin/env bash
# Times nativeDrawFrame on a real JVM through the Android host's own FrameBuffer, with the JVM test's host
# classes: the library's drawing of a frame and its copy into the host's buffer. A measurement, not a test:
# it fails only when the run fails. Goal: under 1 ms a frame.
# usage: bench/jvm_frame_bench.sh [BUILD_DIR] [CALLS]   (default build/release, 2000; needs a JDK)
source "$(dirname "$0")/common.sh"
trap 'rm -rf "$work"' EXIT
calls=${2:-2000}
lib="$build/jni/libglimbery.so"
needs "$lib" glimbery
javac -d "$work/classes" $(find "$here/../jni/java" "$here/../tests/jni/org" "$here/jvm" -name '*.java')
mkdir -p "$work/data"
XDG_DATA_HOME="$work/data" GLIMBERY_ASSETS="$build/assets" \
  java -Xshare:off -cp "$work/classes" org.glimbery.host.FrameBench "$(cd "$(dirname "$lib")" && pwd)/$(basename "$lib")" "$calls" \
  2>"$work/log" || { cat "$work/log" >&2; echo "jvm_frame_bench: the run failed" >&2; exit 1; }
