#!/usr/bin/env bash
# fuzz.sh packets|markup [SECONDS] [libFuzzer option...]: builds a fuzzer and runs it, for 10 minutes unless told.
# Its corpus, and any input that breaks the client, stay in build/fuzz/.
set -euo pipefail
cd "$(dirname "$0")/.."

target=${1:?name the fuzzer: packets or markup}
scripts/install-packages.sh libclang-rt-14-dev
scripts/build.sh fuzz "fuzz-$target"

corpus=build/fuzz/corpus-$target
mkdir -p "$corpus"
seeds=()
[[ $target == markup ]] && seeds=(content/layouts content/tables/FreeTypeFont)
SPDLOG_LEVEL=off exec "build/fuzz/bin/fuzz-$target" -max_total_time="${2:-600}" -max_len=1024 -len_control=0 -timeout=20 \
  -artifact_prefix=build/fuzz/ "${@:3}" "$corpus" "${seeds[@]}"
