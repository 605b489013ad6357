#!/usr/bin/env bash
# Headless figures of a build: for each playthrough scenario (the first activity's, and the
# whole game's from the logo to the closing screen, its photo and Replay), the peak resident
# memory of the whole process and its speed (game time over wall time, and over the CPU time
# it used, which a busy machine disturbs less), medians of RUNS runs. "start-up" is a script
# that only starts the game ("wait 0"): its wall time is the start-up's. With --autoplay in
# the build, the bot's whole playthrough (seed 1) is measured too.
#
#   bench/headless_figures.sh BUILD_DIR [RUNS]
set -euo pipefail
exe=$(realpath "$1/unicorn-salon")
runs=${2:-5}
here=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Screenshots land in the scratch folder, photos in its pictures folder.
cd "$tmp"
export XDG_PICTURES_DIR="$tmp/pictures" SDL_AUDIODRIVER=dummy
echo "wait 0" >"$tmp/start-up.replay"
median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

# measure NAME ARGS...: one row, from RUNS runs of the game with ARGS and a trace.
measure() {
  local name=$1 game=0
  shift
  : >"$tmp/kb"; : >"$tmp/wall"; : >"$tmp/speed"; : >"$tmp/cpu"
  for _ in $(seq "$runs"); do
    /usr/bin/time -f '%e %M %U %S' -o "$tmp/time" "$exe" --headless "$@" --trace "$tmp/trace" >/dev/null 2>&1 || {
      echo "$name: the run failed" >&2
      return 1
    }
    read -r wall kb user sys <"$tmp/time"
    game=$(tail -1 "$tmp/trace" | sed -E 's/^\{"t":([0-9.]+).*/\1/')
    echo "$kb" >>"$tmp/kb"
    echo "$wall" >>"$tmp/wall"
    awk -v g="$game" -v w="$wall" 'BEGIN {printf "%.0f\n", (w > 0 ? g / 1000 / w : 0)}' >>"$tmp/speed"
    awk -v g="$game" -v u="$user" -v s="$sys" 'BEGIN {printf "%.0f\n", (u + s > 0 ? g / 1000 / (u + s) : 0)}' >>"$tmp/cpu"
  done
  printf '%-20s %8.1f %7.2f %8.1f %7sx %8sx\n' "$name" "$(awk -v g="$game" 'BEGIN {print g / 1000}')" \
    "$(median <"$tmp/wall")" "$(median <"$tmp/kb" | awk '{print $1 / 1024}')" "$(median <"$tmp/speed")" \
    "$(median <"$tmp/cpu")"
}

printf '%-20s %8s %7s %8s %8s %9s\n' scenario game_s wall_s peak_MB speed cpu_speed
measure start-up --replay "$tmp/start-up.replay"
for s in play_mane1_tail2 play_mane4_tail3 play_all_styles treats_mane1_tail2 treats_mane4_tail3; do
  measure "$s" --replay "$here/tests/scenarios/$s.replay"
done
if "$exe" --help 2>/dev/null | grep -q -- --autoplay && "$exe" --headless --autoplay --seed 1 >/dev/null 2>&1; then
  measure autoplay --autoplay --seed 1
fi
