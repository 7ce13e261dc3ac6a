# Sourced by the benchmark scripts, whose first argument is the build folder (default build/release):
# `needs FILE TARGET` stops (exit 2) unless the build holds FILE, naming the target that makes it; `work` is
# a fresh folder for the run, which the script removes at its end.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-build/release}
needs() { [ -e "$1" ] || { echo "$(basename "$0" .sh): no $1 (cmake --build $build --target $2)" >&2; exit 2; }; }
work=$(mktemp -d)
