#!/usr/bin/env bash
# The monkey at length: random input over every scene of the game, one process a seed, all
# cores at once. Each failing run leaves a replay script in the folder printed at the start;
# a process that dies (a crash, a sanitizer report) leaves the script of the run it was in.
#
#   scripts/monkey.sh [EVENTS] [SEEDS]      (default 1000000 events over 60 seeds)
#   BUILD=build-asan scripts/monkey.sh 20000 15   the same on the sanitizer build
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-1000000}
seeds=${2:-60}
build=${BUILD:-build}
jobs=${JOBS:-$(nproc)}
if [[ ! -x $build/unicorn-monkey ]]; then
  scripts/install-deps.sh
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build "$build" --target unicorn-monkey unicorn-salon
fi
out=$(mktemp -d "${TMPDIR:-/tmp}/unicorn-monkey.XXXXXX")
echo "monkey: $events events over $seeds seeds, $jobs at a time; reproducers in $out"
per=$(( (events + seeds - 1) / seeds ))
start=$(date +%s.%N)
export out per build
seq 1 "$seeds" | xargs -P "$jobs" -I{} bash -c '
  seed={}
  if "$build/unicorn-monkey" --events "$per" --seed "$seed" --out "$out" >"$out/seed-$seed.log" 2>&1; then exit 0; fi
  code=$?
  # A process that died keeps the script of its last run beside its log.
  if [[ -f $out/seed-$seed.running.replay ]]; then
    mv "$out/seed-$seed.running.replay" "$out/seed-$seed-died.replay"
    echo "seed $seed died (exit $code): $out/seed-$seed-died.replay" >>"$out/seed-$seed.log"
  fi
  exit 0'
end=$(date +%s.%N)
sent=$(grep -ho "^seed [0-9]*: [0-9]* events" "$out"/seed-*.log | awk "{s += \$3} END {print s + 0}")
runs=$(grep -ho "events in [0-9]* runs" "$out"/seed-*.log | awk "{s += \$3} END {print s + 0}")
failing=$(find "$out" -name "seed-*-run-*.replay" | wc -l)
died=$(find "$out" -name "seed-*-died.replay" | wc -l)
printf "monkey: %s events in %s runs over %s seeds in %.0f s: %s failing runs, %s processes died\n" \
  "$sent" "$runs" "$seeds" "$(awk "BEGIN {print $end - $start}")" "$failing" "$died"
grep -h "^  [0-9]* x " "$out"/seed-*.log | sed "s/^ *\([0-9]*\) x /\1\t/" | sort -t$'\t' -k2 |
  awk -F'\t' '{n[$2] += $1} END {for (r in n) printf "  %d x %s\n", n[r], r}'
grep -h "died" "$out"/seed-*.log || true
echo "reproducers: $out"
[[ $failing -eq 0 && $died -eq 0 ]]
