#!/usr/bin/env bash
# Installs the Debian 12 packages that building, playing and testing the game need.
# Safe to run again: apt-get skips what is already there.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libcairo2-dev libpng-dev libfreetype-dev fonts-comic-neue
  libcurl4-openssl-dev libpugixml-dev libstb-dev ca-certificates
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev openssl
  xvfb xauth x11-utils imagemagick
  # The browser build: emscripten, the tools to unpack and patch the libraries' sources,
  # headless Chromium and node for the test driver (its npm package from web/test's lockfile).
  emscripten binaryen dpkg-dev patch python3 chromium nodejs
  clang-14 libclang-rt-14-dev  # the fuzz targets (libFuzzer) in build-fuzz
)
# A node from elsewhere may bring its own npm; Debian's would replace that node.
command -v npm >/dev/null || packages+=(npm)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null; then
  sudo=(sudo)
else
  echo "Need root or sudo to install: ${missing[*]}" >&2
  exit 1
fi
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
