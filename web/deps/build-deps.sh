#!/usr/bin/env bash
# Builds the libraries the browser build links, as static WebAssembly libraries, from Debian's
# sources into PREFIX/{include,lib,lib/pkgconfig}.
# Usage: build-deps.sh PREFIX
# Each library is rebuilt only when its source version, its patches or its recipe change: a
# stamp per library (PREFIX/stamps/NAME) holds the version and the hash of the rest.
# Sources and build trees live in PREFIX/work. US_WEB_JOBS sets the parallel jobs (default 3).
set -euo pipefail
[ $# -eq 1 ] || { echo "Usage: $0 PREFIX" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
patches=$(cd "$here/../patches" && pwd)
mkdir -p "$1"
PREFIX=$(cd "$1" && pwd)
WORK=$PREFIX/work
JOBS=${US_WEB_JOBS:-$(( $(nproc) < 3 ? $(nproc) : 3 ))}
mkdir -p "$PREFIX"/{include,lib/pkgconfig,stamps} "$WORK"

for tool in emcc emcmake emconfigure emar meson ninja cmake dpkg-source apt-get; do
  command -v "$tool" >/dev/null || { echo "Missing $tool: run scripts/install-deps.sh" >&2; exit 1; }
done

# Every object is built for the threaded page with C++ exceptions on; the game links them so.
export CFLAGS="-O2 -pthread -fexceptions"
export CXXFLAGS="$CFLAGS"
export LDFLAGS="-pthread -fexceptions"
# Only our prefix is searched for .pc files; the host's must never leak in.
export PKG_CONFIG_LIBDIR=$PREFIX/lib/pkgconfig PKG_CONFIG_PATH=
export EM_PKG_CONFIG_PATH=$PREFIX/lib/pkgconfig
# Debian's emcc runs its JavaScript optimizers with the system's node modules (acorn, terser).
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
export PREFIX WORK JOBS
toolchain="$(emcc --version | sed -n 1p) | $CFLAGS | $LDFLAGS"

patch_hash() {  # hash of a library's patches, in the order they are applied
  local dir=$patches/$1
  if compgen -G "$dir/*.patch" >/dev/null; then cat "$dir"/*.patch | sha256sum | cut -c1-16
  else echo none; fi
}

build_one() {
  local name=$1 pkg=$2 recipe=$here/recipes/$1.sh
  local src=$WORK/$name/src stamp=$PREFIX/stamps/$name version want
  version=$("$here/fetch-source.sh" get "$pkg" "$WORK")
  want="$version patches:$(patch_hash "$name") recipe:$(sha256sum <"$recipe" | cut -c1-16)"
  want+=" toolchain:$(sha256sum <<<"$toolchain" | cut -c1-16)"
  if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$want" ]; then
    echo "== $name $version: up to date"
    return
  fi
  echo "== $name $version: building"
  rm -f "$stamp"
  "$here/fetch-source.sh" get "$pkg" "$WORK" "$src" >/dev/null
  for p in "$patches/$name"/*.patch; do
    [ -f "$p" ] || continue
    echo "   patch $(basename "$p")"
    patch -d "$src" -p1 --forward --quiet <"$p"
  done
  rm -rf "$WORK/$name/build"
  local log=$WORK/$name/build.log t0=$SECONDS
  if ! (cd "$src" && SRC=$src BUILD=$WORK/$name/build bash -euo pipefail "$recipe") >"$log" 2>&1; then
    tail -40 "$log" >&2
    echo "Building $name failed; the whole log is $log" >&2
    exit 1
  fi
  echo "$want" >"$stamp"
  echo "   done in $((SECONDS - t0)) s"
}

start=$SECONDS
"$here/fetch-source.sh" update "$WORK"
while read -r name pkg; do
  case $name in ''|'#'*) continue ;; esac
  build_one "$name" "$pkg"
done <"$here/libs.tsv"
echo "Dependencies ready in $PREFIX ($((SECONDS - start)) s)"
