#!/usr/bin/env bash
# Leaks and memory growth over whole playthroughs, each ended by the closing screen's Replay:
# plays them with REPLAYS Replays (default 10) in the sanitizer build under LeakSanitizer (any
# leak fails), then in the normal build reads the resident memory as each Replay leaves the
# closing screen and fails when the last reading passes the one after the second Replay (by
# then the art's caches hold what the playthroughs show) by more than ALLOWED_MB (default 4).
#
#   scripts/leaks.sh [REPLAYS] [ALLOWED_MB]
#
# LEAKS_DRIVER picks what plays under LeakSanitizer: "autoplay" (the bot, the default) or
# "replay" (a script of the whole-game scenarios made by tests/leaks/make_rounds.py, which the
# memory readings always play). BUILD_JOBS=J bounds the builds' parallel jobs (default: all
# cores).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-10}
allowed=${2:-4}
driver=${LEAKS_DRIVER:-autoplay}
jobs=${BUILD_JOBS:-$(nproc)}
scripts/install-deps.sh
export SDL_AUDIODRIVER=dummy

cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DUS_SANITIZE=ON -DUS_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs" --target unicorn-salon
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs" --target round-memory

work=build-asan/leaks
mkdir -p "$work"
# The memory readings play the same two whole-game scenarios over and over, so that from the
# second Replay on nothing is shown for the first time; the bot's choices differ from round
# to round and keep showing new pictures for a dozen rounds.
script=$work/rounds$rounds.replay
python3 tests/leaks/make_rounds.py "$rounds" "$script"
case $driver in
  autoplay) play=(--autoplay --autoplay-rounds $((rounds + 1))) ;;  # a Replay between rounds
  replay) play=(--replay "$script") ;;
  *) echo "LEAKS_DRIVER must be autoplay or replay" >&2; exit 2 ;;
esac
# Photos from the closing screen go to the build tree, never to the player's pictures.
export XDG_PICTURES_DIR=$PWD/$work/pictures

echo "== playthroughs with $rounds Replays under LeakSanitizer ($driver)"
start=$SECONDS
if ! ASAN_OPTIONS=detect_leaks=1 build-asan/unicorn-salon --headless "${play[@]}" 2>"$work/lsan.log"; then
  echo "the playthroughs failed or leaked; the report is $work/lsan.log:"
  grep -E "ERROR|SUMMARY|line [0-9]+:" "$work/lsan.log" | head -10
  exit 1
fi
echo "no leak reported ($((SECONDS - start)) s)"

echo "== resident memory after each Replay"
build/tests/leaks/round-memory "$script" "$allowed" 2
