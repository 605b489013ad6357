#!/usr/bin/env bash
# Builds everything and runs every test: the unit and scenario tests in a normal build and
# in an AddressSanitizer + UndefinedBehaviorSanitizer build, then the window test under a
# virtual X display.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
export SDL_AUDIODRIVER=dummy

echo "== build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
echo "== tests"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== window test"
scripts/window-test.sh build/unicorn-salon

echo "== web test"
scripts/web-test.sh build/unicorn-salon

echo "== sanitizer build"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DUS_SANITIZE=ON -DUS_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs"
echo "== sanitizer tests"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan --output-on-failure -j"$jobs"
