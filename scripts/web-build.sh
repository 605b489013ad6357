#!/usr/bin/env bash
# Builds the game as a WebAssembly page into build-web/site: the libraries from Debian's
# sources first (kept in build-web/deps, rebuilt only when a version or patch changes), then
# the game with emscripten, then the folder of static files to host.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
scripts/install-deps.sh
jobs=${US_WEB_JOBS:-$(( $(nproc) < 3 ? $(nproc) : 3 ))}
export US_WEB_JOBS=$jobs

web/deps/build-deps.sh build-web/deps
# emcc's optimising link runs its JavaScript tools with Debian's node modules.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release -DUS_WEB=ON \
  -DUS_WEB_DEPS="$root/build-web/deps" >/dev/null
cmake --build build-web -j"$jobs"

# The page is the game target's HTML (as index.html) with its script, module and workers.
site=build-web/site
rm -rf "$site"
mkdir -p "$site"
html=$(find build-web -maxdepth 3 -name unicorn-salon.html -not -path "build-web/site/*" -print -quit)
[ -n "$html" ] || { echo "The build made no unicorn-salon.html" >&2; exit 1; }
out=$(dirname "$html")
cp "$html" "$site/index.html"
for f in "$out"/unicorn-salon.{js,wasm,worker.js,data,wasm.map}; do
  [ -f "$f" ] && cp "$f" "$site/"
done
cp -R web/site/. "$site/"
# Hosts that cannot send the isolation headers get them from isolate.js, which must load
# before the game's script; a page that does not load it yet gets the tag here.
grep -q 'isolate\.js' "$site/index.html" ||
  sed -i '0,/<script/s||<script src="isolate.js"></script>\n<script|' "$site/index.html"
echo "Page ready in $site ($(du -sh "$site" | cut -f1)); serve it with scripts/play-web.sh"
