#!/usr/bin/env bash
# Compiles the Java test host and runs it on a real JVM against the native library.
# usage: run_host_test.sh LIBRARY JAVA_SOURCES WORK_DIR ASSET_DIR
set -euo pipefail
lib=$1 sources=$2 work=$3 assets=$4
rm -rf "$work" && mkdir -p "$work/classes" "$work/bare"
javac -d "$work/classes" $(find "$sources/org" -name '*.java')
# The same host without the activity's methods.
javac -d "$work/bare" $(find "$sources/org" -name '*.java' ! -name GameActivity.java) \
  "$sources/bare/org/glimbery/host/GameActivity.java"

# A sanitizer-built library needs its runtime loaded before the JVM; the JVM uses SEGV itself.
if ldd "$lib" | grep -q libasan; then
  export LD_PRELOAD=$(ldd "$lib" | awk '/libasan/ {print $3}')
  export ASAN_OPTIONS=detect_leaks=0:handle_segv=0:halt_on_error=1
fi
for host in full bare; do
  data="$work/data-$host"
  mkdir -p "$data"
  classes="$work/classes"
  [ "$host" = bare ] && classes="$work/bare"
  XDG_DATA_HOME="$data" GLIMBERY_ASSETS="$assets" \
    java -Xshare:off -cp "$classes" org.glimbery.host.HostTest "$lib" "$data" "$host"
done
