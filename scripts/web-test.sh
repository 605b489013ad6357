#!/usr/bin/env bash
# The browser build in Debian's headless Chromium, served on 127.0.0.1 with the isolation
# headers. First the library probe: a small SDL + cairo page built from the same libraries,
# which must draw its picture exactly as the desktop's cairo does, on the main thread and on a
# worker thread, and open the mixer. Then the game: a replay from the logo through the title
# into the first activity, whose canvas must match the desktop game's own rendering of that
# frame; the page must log no error, stay within its download budget (6 MB gzipped) and show
# its first frame within 4 s.
# Usage: scripts/web-test.sh DESKTOP-EXE   (the desktop game, for the reference frame)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
exe=$(realpath -m "${1:?usage: $0 DESKTOP-EXE}")
out=build-web/test
mkdir -p "$out"
# KEEP_WEB_TEST=1 keeps the shots, reports and logs in build-web/test for a look.
dir=$(mktemp -d)
server=
cleanup() {
  [ -z "$server" ] || kill "$server" 2>/dev/null || true
  [ -n "${KEEP_WEB_TEST:-}" ] || rm -rf "$dir"
}
trap cleanup EXIT
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
jobs=${US_WEB_JOBS:-$(( $(nproc) < 3 ? $(nproc) : 3 ))}
export US_WEB_JOBS=$jobs

# The driver and its one npm package, installed from the lockfile when it changes.
cp web/test/package.json web/test/package-lock.json web/test/*.mjs "$out/"
if ! cmp -s web/test/package-lock.json "$out/node_modules/.installed-lock" 2>/dev/null; then
  (cd "$out" && npm ci --no-audit --no-fund --ignore-scripts --loglevel=error)
  cp web/test/package-lock.json "$out/node_modules/.installed-lock"
fi

# Serves folder $1 and drives $2 (a path under it) until window[$3].done; $4 names the run,
# $5 is the page size, $6 an extra option of the server.
drive() {
  local site=$1 path=$2 done=$3 name=$4 size=${5:-800x600}
  rm -f "$dir/port"
  python3 scripts/web-serve.py "$site" --port-file "$dir/port" --quiet ${6:-} &
  server=$!
  for _ in $(seq 1 100); do [ -s "$dir/port" ] && break; sleep 0.05; done
  [ -s "$dir/port" ] || { echo "the page server did not start" >&2; exit 1; }
  local status=0
  node "$out/drive.mjs" --url "http://127.0.0.1:$(cat "$dir/port")/$path" --done "$done" \
    --shot "$dir/$name.png" --report "$dir/$name.json" --size "$size" || status=$?
  kill "$server"
  wait "$server" 2>/dev/null || true
  server=
  [ -n "${KEEP_WEB_TEST:-}" ] && cp "$dir/$name".* "$out/"
  return $status
}

# Prints field $2 of report $1 (a dotted path into the JSON).
field() {
  node -e 'const r = JSON.parse(require("fs").readFileSync(process.argv[1]));
           let v = r; for (const k of process.argv[2].split(".")) v = v == null ? v : v[k];
           console.log(typeof v === "object" ? JSON.stringify(v) : String(v));' "$1" "$2"
}

# Root-mean-square difference of two pictures, 0..1, at scale $3 (or full size).
difference() {
  local a=$1 b=$2 scale=${3:-}
  if [ -n "$scale" ]; then
    convert "$a" -scale "$scale" "$dir/a.png"
    convert "$b" -scale "$scale" "$dir/b.png"
    a=$dir/a.png b=$dir/b.png
  fi
  (compare -metric RMSE "$a" "$b" null: 2>&1 || true) | sed -E 's/.*\((.*)\).*/\1/'
}

echo "== web: libraries"
web/deps/build-deps.sh build-web/deps | grep -v ': up to date$' || true

echo "== web: library probe"
scripts/web-probe.sh build-web/deps build-web/probe
drive build-web/probe probe.html usProbe probe 480x320
[ "$(field "$dir/probe.json" isolated)" = true ] || { echo "the probe page is not cross-origin isolated" >&2; exit 1; }
[ "$(field "$dir/probe.json" page.ok)" = true ] || {
  echo "the probe's checks failed in the browser:" >&2; field "$dir/probe.json" page.log >&2; exit 1; }
rmse=$(difference "$dir/probe.png" build-web/probe/reference.png)
echo "probe: checks passed in the page and on its worker thread; difference from the desktop's cairo $rmse"
awk -v r="$rmse" 'BEGIN { exit !(r < 0.01) }' || { echo "the page does not draw as the desktop's cairo does" >&2; exit 1; }

# A host without the headers: isolate.js installs its service worker and reloads once.
drive build-web/probe probe.html usProbe probe-worker 480x320 --no-isolation
[ "$(field "$dir/probe-worker.json" isolated)" = true ] &&
  [ "$(field "$dir/probe-worker.json" serviceWorker)" = true ] &&
  [ "$(field "$dir/probe-worker.json" page.ok)" = true ] ||
  { echo "isolate.js did not make the page cross-origin isolated on a plain host" >&2; exit 1; }
echo "probe: cross-origin isolated by isolate.js on a host without the headers"

echo "== web: game"
if ! grep -q 'US_WEB' CMakeLists.txt; then
  echo "game page: not built here, this tree's CMakeLists.txt has no browser build (US_WEB)"
  echo "web test passed (library probe only)"
  exit 0
fi
# Only the last line when it builds; the build's own lines when it does not.
scripts/web-build.sh >"$dir/web-build.log" 2>&1 || { tail -40 "$dir/web-build.log" >&2; exit 1; }
tail -1 "$dir/web-build.log"
site=build-web/site
cp web/test/first-activity.replay "$site/first-activity.replay"
sed "s|^shot .*|shot $dir/reference.png|" web/test/first-activity.replay >"$dir/desktop.replay"
SDL_AUDIODRIVER=dummy "$exe" --headless --replay "$dir/desktop.replay" --size 800x600 >/dev/null
drive "$site" "index.html?replay=first-activity.replay&size=800x600" usReplay game
code=$(field "$dir/game.json" page.exitCode)
[ "$code" = 0 ] || { echo "the replay failed in the page (exit $code):" >&2; field "$dir/game.json" page.stderr >&2; exit 1; }

rmse=$(difference "$dir/game.png" "$dir/reference.png" 25%)
first=$(field "$dir/game.json" firstFrameMs)
download=0
for f in "$site"/*.wasm "$site"/*.js "$site"/*.data; do
  if [ -f "$f" ]; then download=$((download + $(gzip -9c "$f" | wc -c))); fi
done
echo "game page: difference from the desktop's frame $rmse; first frame $first ms after navigation;" \
     "download $((download / 1024)) KiB gzipped"
awk -v r="$rmse" 'BEGIN { exit !(r < 0.08) }' || { echo "the page does not show the game's frame" >&2; exit 1; }
# The budget is 1.5 s (scripts/web-bench.sh checks it); two busy cores take 0.9 to 1.2 s.
# Past 4 s something at start-up waits that should not.
awk -v f="$first" 'BEGIN { exit !(f != "null" && f < 4000) }' ||
  { echo "the first frame took longer than 4 s" >&2; exit 1; }
[ "$download" -le $((6 * 1024 * 1024)) ] || { echo "the download is over 6 MB gzipped" >&2; exit 1; }
echo "web test passed"
