#!/usr/bin/env bash
# Fuzzes the game's readers of outside input: the replay script reader, the promotion feed
# reader, the picture decoder and the SVG path data reader. They are libFuzzer programs of the
# clang sanitizer build (scripts/sanitizer-build.sh): build-asan's when it is that build,
# else build-fuzz's, where only they are built. Runs each for SECONDS (default 600) with at
# most 256 MB of memory and 10 s for any one input. Fails on a crash, a sanitizer report, a
# leak, a hang or a memory overrun; the input that did it is left in BUILD/artifacts/.
#
#   scripts/fuzz.sh [SECONDS]
#
# FUZZ_RUNS=N stops each target after N executions instead (SECONDS still bounds it);
# FUZZ_SEED=N fixes libFuzzer's random seed (default: a new one each run);
# FUZZ_JOBS=J runs J targets at once (default 1); FUZZ_TARGETS="feed picture" picks targets;
# BUILD_JOBS=J bounds the build's parallel jobs (default: all cores).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}
targets=(${FUZZ_TARGETS:-replay_script feed picture svg_path})
jobs=${FUZZ_JOBS:-1}
out=build-fuzz
grep -qs '^US_FUZZ:BOOL=ON$' build-asan/CMakeCache.txt && out=build-asan

scripts/install-deps.sh
scripts/sanitizer-build.sh "$out" "${targets[@]/#/fuzz-}"
mkdir -p "$out/artifacts" "$out/logs"
# The memory bound is the game's: ASan's quarantine of freed blocks is kept small so that it
# does not count against it (its default keeps 256 MB).
export ASAN_OPTIONS="quarantine_size_mb=16:malloc_context_size=20${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

# One target: new inputs go to the build's own corpus; the seeds in tests/fuzz/ stay as they are.
fuzz_one() {
  local t=$1 log="$out/logs/$1.log"
  mkdir -p "$out/corpus/$t"
  local limit=()
  [ -n "${FUZZ_RUNS:-}" ] && limit+=(-runs="$FUZZ_RUNS")
  [ -n "${FUZZ_SEED:-}" ] && limit+=(-seed="$FUZZ_SEED")
  local start=$SECONDS rc=0
  "$out/tests/fuzz/fuzz-$t" -max_total_time="$seconds" "${limit[@]}" -rss_limit_mb=256 -malloc_limit_mb=256 \
      -timeout=10 -print_final_stats=1 -artifact_prefix="$out/artifacts/$t-" \
      "$out/corpus/$t" "tests/fuzz/$t" >"$log" 2>&1 || rc=$?
  local runs rss
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  rss=$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -1)
  if [ "$rc" -ne 0 ]; then
    echo "$t: FAILED (exit $rc) after ${runs:-?} executions; the log is $log:"
    grep -E "^(==[0-9]+==ERROR|SUMMARY|.*runtime error|artifact_prefix|Test unit written)|ALARM|out-of-memory" "$log" | head -8
    return 1
  fi
  echo "$t: ${runs} executions in $((SECONDS - start)) s, peak ${rss} MB, no crash, hang, leak or overrun"
}

status=0
running=0
for t in "${targets[@]}"; do
  fuzz_one "$t" &
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || status=1
    running=$((running - 1))
  fi
done
while [ "$running" -gt 0 ]; do
  wait -n || status=1
  running=$((running - 1))
done
exit $status
