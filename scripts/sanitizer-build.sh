#!/usr/bin/env bash
# Builds the checked build in DIR (default build-asan): clang with AddressSanitizer (and
# LeakSanitizer) and UndefinedBehaviorSanitizer over the whole game, and the fuzz targets as
# libFuzzer programs beside the tests. With TARGETs, only those.
#
#   scripts/sanitizer-build.sh [DIR [TARGET...]]
#
# BUILD_JOBS=J bounds the build's parallel jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-asan}
shift || true
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
# Line tables are all a report needs, and much quicker to build than full debug info.
cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++-14 \
      -DUS_FUZZ=ON -DUS_BENCH=OFF -DUS_DEBUG_INFO=OFF >/dev/null
cmake --build "$out" -j"${BUILD_JOBS:-$(nproc)}" "${targets[@]}"
