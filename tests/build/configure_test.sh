#!/usr/bin/env bash
# Configures the project as a player would (release, no JDK, no Google Benchmark) and as scripts/test does,
# and checks what each build would compile and what it says it skipped.
# usage: configure_test.sh SOURCE_DIR WORK_DIR
set -euo pipefail
src=$1 work=$2
rm -rf "$work" && mkdir -p "$work"
fail() { echo "FAILED: $*" >&2; exit 1; }

player="$work/player"
cmake -S "$src" -B "$player" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_DISABLE_FIND_PACKAGE_Java=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >"$work/player.log" 2>&1 ||
  { cat "$work/player.log"; fail "a release build without a JDK or Google Benchmark does not configure"; }
grep -q "Skipping glimbery (libglimbery.so) and the JVM host test" "$work/player.log" ||
  fail "the skipped Android library is not named"
grep -q "Skipping engine_bench, render_bench and scene_bench" "$work/player.log" || fail "the skipped benchmarks are not named"
targets=$(cmake --build "$player" --target help)
for skipped in glimbery engine_bench render_bench scene_bench; do
  ! grep -qx "\.\.\. $skipped" <<<"$targets" || fail "$skipped is still a target"
done
grep -qx "\.\.\. glimbery_runner" <<<"$targets" || fail "the game itself is not a target"
grep -q -- "-Wall" "$player/compile_commands.json" || fail "the player's build has no warnings"
! grep -q -- "-Werror" "$player/compile_commands.json" || fail "the player's build treats warnings as errors"

checked="$work/checked"
cmake -S "$src" -B "$checked" -DGLIMBERY_WERROR=ON >"$work/checked.log" 2>&1 ||
  { cat "$work/checked.log"; fail "the checked build does not configure"; }
grep -q -- "-Werror" "$checked/compile_commands.json" || fail "GLIMBERY_WERROR does not make warnings errors"
# With the JDK and Google Benchmark installed (scripts/setup), nothing may be skipped unnoticed.
! grep -q "Skipping" "$work/checked.log" || fail "the checked build skipped: $(grep Skipping "$work/checked.log")"
targets=$(cmake --build "$checked" --target help)
for built in glimbery engine_bench render_bench scene_bench; do
  grep -qx "\.\.\. $built" <<<"$targets" || fail "$built is not a target of the checked build"
done
echo OK
