#!/usr/bin/env bash
# Builds everything and runs every test: the unit and scenario tests (with short monkey and
# leak runs) in a normal build and in a clang AddressSanitizer + UndefinedBehaviorSanitizer
# build, the window test under a virtual X display (beside the page and the sanitizer build),
# the page in headless Chromium, and each fuzz target (linked in the sanitizer build) for a
# few seconds. Each step prints its name and the seconds since the start. TEST_SKIP_WEB=1
# leaves out the page, to time the rest alone.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
jobs=$(nproc)
export SDL_AUDIODRIVER=dummy
# Nothing in the normal build reads debug info (the sanitizer build keeps line tables).
config=(-G Ninja -DUS_DEBUG_INFO=OFF)
# A test that hangs fails after two minutes instead of holding the run.
tests=(--output-on-failure -j"$jobs" --timeout 120)
step() { echo "== $1 (${SECONDS} s)"; }
# The window test runs beside the page and the sanitizer build; a run that stops early stops it.
window_test=
trap '[ -z "$window_test" ] || kill -- -"$window_test" 2>/dev/null || true; echo "== done (${SECONDS} s)"' EXIT

step "build"
cmake -S . -B build "${config[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
step "tests"
ctest --test-dir build "${tests[@]}"

step "window test, in the background: the title captured, the whole game in the window within its memory"
# Its whole-game runs play in real time for about three and a half minutes, mostly waiting.
window_log=build/window-test.log
setsid scripts/window-test.sh build/unicorn-salon >"$window_log" 2>&1 &
window_test=$!

if [ -z "${TEST_SKIP_WEB:-}" ]; then
  step "web test"
  scripts/web-test.sh build/unicorn-salon
fi

step "sanitizer build"
BUILD_JOBS=$jobs scripts/sanitizer-build.sh build-asan
# The sanitizer tests time painters and threads: they run once the window test is over.
step "window test"
window_code=0
wait "$window_test" || window_code=$?
window_test=
cat "$window_log"
[ "$window_code" = 0 ]

step "sanitizer tests"
# The normal run's test times order this one, longest first, until it has times of its own.
costs=Testing/Temporary/CTestCostData.txt
if [ ! -f "build-asan/$costs" ] && [ -f "build/$costs" ]; then
  mkdir -p "build-asan/$(dirname "$costs")" && cp "build/$costs" "build-asan/$costs"
fi
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 ctest --test-dir build-asan "${tests[@]}"

step "fuzzers, a few seconds each"
FUZZ_JOBS=$jobs FUZZ_SEED=1 scripts/fuzz.sh 5
