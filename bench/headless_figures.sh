#!/usr/bin/env bash
# Headless playthrough figures of a build: for each playthrough scenario, the peak resident
# memory of the whole process and its speed (game time over wall time, and over the CPU time
# it used, which a busy machine disturbs less), medians of RUNS runs.
#
#   bench/headless_figures.sh BUILD_DIR [RUNS]
set -euo pipefail
exe=$(realpath "$1/unicorn-salon")
runs=${2:-5}
here=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
printf '%-18s %8s %8s %8s %9s\n' scenario game_s peak_MB speed cpu_speed
for s in play_mane1_tail2 play_mane4_tail3 play_all_styles; do
  script="$here/tests/scenarios/$s.replay"
  : >"$tmp/kb"; : >"$tmp/speed"; : >"$tmp/cpu"
  for _ in $(seq "$runs"); do
    /usr/bin/time -f '%e %M %U %S' -o "$tmp/time" "$exe" --headless --replay "$script" --trace "$tmp/trace" >/dev/null 2>&1
    read -r wall kb user sys <"$tmp/time"
    game=$(tail -1 "$tmp/trace" | sed -E 's/^\{"t":([0-9]+).*/\1/')
    echo "$kb" >>"$tmp/kb"
    awk -v g="$game" -v w="$wall" 'BEGIN {printf "%.0f\n", g / 1000 / w}' >>"$tmp/speed"
    awk -v g="$game" -v u="$user" -v s="$sys" 'BEGIN {printf "%.0f\n", g / 1000 / (u + s)}' >>"$tmp/cpu"
  done
  printf '%-18s %8.1f %8.1f %7sx %8sx\n' "$s" "$(awk -v g="$game" 'BEGIN {print g / 1000}')" \
    "$(median <"$tmp/kb" | awk '{print $1 / 1024}')" "$(median <"$tmp/speed")" "$(median <"$tmp/cpu")"
done
