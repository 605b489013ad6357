#!/usr/bin/env bash
# Figures of the browser build: the download (gzipped), the first frame after navigation, and
# scene by scene the frame times of the logo, the title, the chooser and the first activity
# played through its mane phase at 1600x1200, in headless Chromium on SwiftShader beside the
# desktop window's (on a virtual X display) for the same frames, each as a share of a 60 Hz
# frame. Usage: scripts/web-bench.sh DESKTOP-EXE
set -euo pipefail
cd "$(dirname "$0")/.."
exe=$(realpath "$1")
replay=tests/scenarios/wash_to_braid.replay
out=build-web/bench
mkdir -p "$out"
[ -f build-web/site/index.html ] || scripts/web-build.sh
[ -d build-web/test/node_modules ] || { echo "Run scripts/web-test.sh once first (it installs the driver)" >&2; exit 1; }
site=build-web/site
cp "$replay" "$site/bench.replay"
cp web/test/*.mjs build-web/test/
# US_WEB_PROFILE=1 also samples the page's main thread (build-web/bench/profile.json).
profile=()
[ -z "${US_WEB_PROFILE:-}" ] || profile=(--profile "$out/profile.json")

python3 scripts/web-serve.py "$site" --port-file "$out/port" --quiet &
server=$!
trap 'kill $server 2>/dev/null || true' EXIT
for _ in $(seq 1 100); do [ -s "$out/port" ] && break; sleep 0.05; done
node build-web/test/drive.mjs --url "http://127.0.0.1:$(cat "$out/port")/index.html?replay=bench.replay&size=1600x1200" \
  --done usReplay --shot "$out/page.png" --report "$out/page.json" --size 1600x1200 \
  --timeout 300 --frame-times yes "${profile[@]}" >/dev/null
kill $server
rm -f "$out/port"

SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1700x1300x24" \
  "$exe" --replay "$replay" --size 1600x1200 2>"$out/window.log" >/dev/null
node build-web/test/bench-report.mjs "$out/page.json" "$out/window.log"
gz=0
for f in "$site"/*.wasm "$site"/*.js "$site"/*.data; do
  [ -f "$f" ] || continue
  n=$(gzip -9c "$f" | wc -c); gz=$((gz + n))
  echo "download: $(basename "$f") $(( $(stat -c %s "$f") / 1024 )) KiB, gzipped $((n / 1024)) KiB"
done
echo "download: $((gz / 1024)) KiB gzipped in all (budget 6144 KiB)"
first=$(node -e 'console.log(JSON.parse(require("fs").readFileSync(process.argv[1])).firstFrameMs)' "$out/page.json")
awk -v f="$first" 'BEGIN { exit !(f < 1500) }' || { echo "over budget: the first frame took over 1.5 s" >&2; exit 1; }
[ "$gz" -le $((6 * 1024 * 1024)) ] || { echo "over budget: the download is over 6 MB gzipped" >&2; exit 1; }
