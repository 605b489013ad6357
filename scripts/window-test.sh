#!/usr/bin/env bash
# The game in a real window on a virtual X display: plays a short replay through the SDL
# host, captures the window from the X server while it shows the title, and checks that
# the capture is the rendered stage (it matches the game's own rendering of that frame);
# then once more with the simulated ad network, whose banner strip the window must show too.
# Last, the whole game in the window at 1600x1200 and at 800x600 at once, in real time (about
# three and a half minutes): the playthrough that reaches every scene, ended by the game's own
# check of its peak memory against the size's budget (`expect memory below MB`).
set -euo pipefail
exe=$(realpath "$1")
playthrough=$(realpath "$(dirname "$0")/../tests/scenarios/treats_mane1_tail2.replay")
# SIZE:MB each; MEMORY_BUDGETS="1600x1200:100" shows a budget that is passed failing.
budgets=${MEMORY_BUDGETS:-1600x1200:160 800x600:120}
dir=$(mktemp -d)
# KEEP_WINDOW_TEST=1 keeps the replays, the shots, the captures and the games' logs for a look.
trap '[ -n "${KEEP_WINDOW_TEST:-}" ] || rm -rf "$dir"' EXIT

cat >"$dir/window.replay" <<EOF2
waitfor scene startPage
wait 2000
# In the background the timeline holds still, so the capture shows the frame that was shot.
deactivate
wait 100
shot $dir/reference.png
expect visible @playbut yes
wait 3000
EOF2

run() {
  SDL_AUDIODRIVER=dummy "$exe" --replay "$dir/window.replay" --size 800x600 $extra &
  pid=$!
  for _ in $(seq 1 100); do
    [ -s "$dir/reference.png" ] && break
    sleep 0.1
  done
  sleep 0.5
  id=$(xwininfo -root -tree | awk '/"Unicorn Salon"/ {print $1; exit}')
  [ -n "$id" ] || { echo "no game window on the display" >&2; kill "$pid"; return 1; }
  import -window "$id" "$dir/window.png"
  wait "$pid"
}
# $1: extra options; $2: the scale the two pictures are compared at, or none for full size
# (a smaller one looks at the layout and forgives the resampling of a scaled stage).
check() {
  export exe dir extra="$1"
  local scale="$2"
  rm -f "$dir/reference.png" "$dir/window.png"
  xvfb-run -a -s "-screen 0 1024x768x24" bash -c "$(declare -f run); run"

  [ -s "$dir/window.png" ] || { echo "window capture missing" >&2; exit 1; }
  size=$(identify -format '%wx%h' "$dir/window.png")
  [ "$size" = "800x600" ] || { echo "window is $size, expected 800x600" >&2; exit 1; }
  # Root-mean-square difference, 0..1: the window must show what the game rendered.
  local a="$dir/window.png" b="$dir/reference.png"
  if [ -n "$scale" ]; then
    convert "$a" -scale "$scale" "$dir/window-scaled.png"
    convert "$b" -scale "$scale" "$dir/reference-scaled.png"
    a="$dir/window-scaled.png" b="$dir/reference-scaled.png"
  fi
  rmse=$( (compare -metric RMSE "$a" "$b" null: 2>&1 || true) | sed -E 's/.*\((.*)\).*/\1/')
  mean=$(convert "$dir/window.png" -colorspace Gray -format '%[fx:mean]' info:)
  echo "window test ${extra:-(no ads)}: window 800x600, difference from the rendered frame $rmse, mean brightness $mean"
  awk -v r="$rmse" -v m="$mean" 'BEGIN { exit !(r < 0.08 && m > 0.15) }' || {
    echo "the window does not show the rendered stage" >&2
    exit 1
  }
}
check "" 25%
# The banner's strip and the stage letterboxed below it, as the game rendered them.
check "--ads test --ad-sim consent=not-required" 25%

# $1: SIZE:MB. Plays the whole game in a window of that size on the display, in a folder of
# its own (the closing screen's shot and photo land there), and keeps its stderr.
play_within() {
  local size=${1%%:*} budget=${1##*:} run="$dir/memory-${1%%:*}"
  mkdir -p "$run/pictures"
  { cat "$playthrough"; echo "expect memory below $budget"; } >"$run/game.replay"
  (cd "$run" && SDL_AUDIODRIVER=dummy XDG_PICTURES_DIR="$run/pictures" \
     "$exe" --replay game.replay --size "$size" 2>game.log; echo $? >code)
}
memory() {
  local b
  for b in $budgets; do play_within "$b" & done
  wait
}
export exe dir playthrough budgets
xvfb-run -a -s "-screen 0 1700x1300x24" bash -c "$(declare -f play_within memory); memory"
failed=
for b in $budgets; do
  run="$dir/memory-${b%%:*}"
  # The game's own line: "line N: peak memory X MB, S of B MB", or the expectation it failed.
  said=$(grep -E "^line [0-9]+: .*peak memory" "$run/game.log" | tail -n 1 || true)
  [ -n "$said" ] || said="no figure: the playthrough did not reach its end"
  echo "memory test, window ${b%%:*}: ${said#line *: }"
  if [ "$(cat "$run/code" 2>/dev/null)" != 0 ]; then
    echo "the whole game in the window ${b%%:*} failed (its budget: ${b##*:} MB):" >&2
    grep -E "^line [0-9]+: " "$run/game.log" >&2 || tail -n 5 "$run/game.log" >&2
    failed=1
  fi
done
[ -z "$failed" ] || exit 1
echo "window test passed"
