#!/usr/bin/env bash
# Builds the benchmarks with the optimised client and runs them. Options go to Google Benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh time
scripts/build.sh release rpg-bench
exec build/release/bin/rpg-bench "$@"
