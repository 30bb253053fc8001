#!/usr/bin/env bash
# build.sh PRESET [TARGET...]: installs what is missing and builds, writing only to stderr.
set -euo pipefail
cd "$(dirname "$0")/.."
exec </dev/null >&2

preset=$1
shift
scripts/install-packages.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" ${1:+--target "$@"}
