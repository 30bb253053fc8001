#!/usr/bin/env bash
# Checks the formatting, then runs every test and tour under the sanitizers. Options go to CTest.
set -euo pipefail
cd "$(dirname "$0")"
scripts/build.sh test
find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
  xargs -0 -P "$(nproc)" -n 32 clang-format --dry-run --Werror
ctest --preset test --parallel "$(nproc)" "$@"
