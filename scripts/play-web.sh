#!/usr/bin/env bash
# Serves the browser build (build-web/site) on 127.0.0.1 with the headers a threaded page
# needs, and prints the address to open. Usage: scripts/play-web.sh [PORT] (default: a free one)
set -euo pipefail
cd "$(dirname "$0")/.."
site=build-web/site
[ -f "$site/index.html" ] || scripts/web-build.sh
exec python3 scripts/web-serve.py "$site" --port "${1:-0}"
