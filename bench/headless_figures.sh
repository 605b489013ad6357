#!/usr/bin/env bash
# Headless figures of one build or of several side by side: for each playthrough scenario
# (the first activity's, and the whole game's from the logo to the closing screen, its photo
# and Replay), the peak resident memory of the whole process and its speed (game time over
# wall time, and over the CPU time it used, which a busy machine disturbs less), medians of
# RUNS runs. "start-up" is a script that only starts the game ("wait 0"): its wall time is the
# start-up's. With --autoplay in a build, the bot's whole playthrough (seed 1) is measured
# too. With several builds, their runs take turns, so a busy machine disturbs them alike.
#
#   bench/headless_figures.sh BUILD_DIR [RUNS [OTHER_BUILD_DIR...]]
set -euo pipefail
runs=${2:-5}
exes=("$(realpath "$1/unicorn-salon")")
for b in "${@:3}"; do exes+=("$(realpath "$b/unicorn-salon")"); done
here=$(cd "$(dirname "$0")/.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# Screenshots land in the scratch folder, photos in its pictures folder.
cd "$tmp"
export XDG_PICTURES_DIR="$tmp/pictures" SDL_AUDIODRIVER=dummy
echo "wait 0" >"$tmp/start-up.replay"
median() { sort -g | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

# once E NAME ARGS...: one run of build E, its figures appended to its files for NAME.
once() {
  local e=$1 name=$2 out="$tmp/$1.$2" game wall kb user sys
  shift 2
  if ! /usr/bin/time -f '%e %M %U %S' -o "$tmp/time" "${exes[$e]}" --headless "$@" --trace "$tmp/trace" >/dev/null 2>&1; then
    echo "${exes[$e]} $name: the run failed" >&2
    return 1
  fi
  read -r wall kb user sys <"$tmp/time"
  game=$(tail -1 "$tmp/trace" | sed -E 's/^\{"t":([0-9.]+).*/\1/')
  echo "$game" >"$out.game"
  echo "$kb" >>"$out.kb"
  echo "$wall" >>"$out.wall"
  awk -v g="$game" -v w="$wall" 'BEGIN {printf "%.0f\n", (w > 0 ? g / 1000 / w : 0)}' >>"$out.speed"
  awk -v g="$game" -v u="$user" -v s="$sys" 'BEGIN {printf "%.0f\n", (u + s > 0 ? g / 1000 / (u + s) : 0)}' >>"$out.cpu"
}

row() {
  local out="$tmp/$1.$2"
  [ -f "$out.game" ] || return 0
  local speed="-" cpu="-"
  if [ "$(median <"$out.speed")" != 0 ]; then
    speed="$(median <"$out.speed")x" cpu="$(median <"$out.cpu")x"
  fi
  printf '%-20s %8.1f %7.2f %8.1f %8s %9s\n' "$2" "$(awk -v g="$(cat "$out.game")" 'BEGIN {print g / 1000}')" \
    "$(median <"$out.wall")" "$(median <"$out.kb" | awk '{print $1 / 1024}')" "$speed" "$cpu"
}

names=(start-up play_mane1_tail2 play_mane4_tail3 play_all_styles treats_mane1_tail2 treats_mane4_tail3 autoplay)
argsOf() {
  case $1 in
    start-up) echo "--replay $tmp/start-up.replay" ;;
    autoplay) echo "--autoplay --seed 1" ;;
    *) echo "--replay $here/tests/scenarios/$1.replay" ;;
  esac
}
hasAutoplay() { "${exes[$1]}" --help 2>/dev/null | grep -q -- --autoplay; }

for name in "${names[@]}"; do
  for _ in $(seq "$runs"); do
    for e in "${!exes[@]}"; do
      [ "$name" = autoplay ] && ! hasAutoplay "$e" && continue
      # shellcheck disable=SC2046
      once "$e" "$name" $(argsOf "$name")
    done
  done
done
for e in "${!exes[@]}"; do
  echo "${exes[$e]}"
  printf '%-20s %8s %7s %8s %8s %9s\n' scenario game_s wall_s peak_MB speed cpu_speed
  for name in "${names[@]}"; do row "$e" "$name"; done
done
