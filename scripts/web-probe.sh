#!/usr/bin/env bash
# Builds the library probe: the page (emscripten, against the libraries in PREFIX) and the
# desktop reference picture (the system's cairo) into OUT. Usage: web-probe.sh PREFIX OUT
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=$(realpath "$1")
out=$2
src=web/test/probe
font=/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf
mkdir -p "$out"
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}

# The libraries by path: -lSDL2 would make emcc ask for its own port, which downloads.
libs=(SDL2_mixer SDL2 cairo pixman-1 png16 freetype z)
archives=("${libs[@]/#/$prefix/lib/lib}")
em++ -std=c++20 -O2 -pthread -fexceptions -Wall -Wextra \
  -I"$prefix/include" -I"$prefix/include/SDL2" -I"$prefix/include/cairo" \
  -I"$prefix/include/freetype2" \
  "$src/probe_drawing.cpp" "$src/probe_page.cpp" "${archives[@]/%/.a}" \
  -pthread -fexceptions -sUSE_SDL=0 -sPTHREAD_POOL_SIZE=2 -sINITIAL_MEMORY=64MB \
  -sMAX_WEBGL_VERSION=2 -lGL \
  '-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=["$autoResumeAudioContext","$dynCall"]' \
  --embed-file "$font@/font.otf" --shell-file "$src/probe.html" -sMINIFY_HTML=0 \
  -o "$out/probe.html"

cp web/site/isolate.js "$out/"

g++ -std=c++20 -O2 $(pkg-config --cflags cairo cairo-ft freetype2) \
  "$src/probe_drawing.cpp" "$src/probe_reference.cpp" \
  $(pkg-config --libs cairo cairo-ft freetype2) -o "$out/probe-reference"
"$out/probe-reference" "$font" "$out/reference.png" >/dev/null
