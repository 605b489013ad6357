#!/usr/bin/env bash
# Builds the libraries the browser build links, as static WebAssembly libraries, from Debian's
# sources into PREFIX/{include,lib}.
# Usage: build-deps.sh PREFIX
# No library is configured here: each recipe compiles the sources the game needs with a
# small configuration checked in under config/ (the libraries' own configure steps spend
# minutes running emcc on checks whose answers never change), through archive.sh.
# Each library is rebuilt only when its source version, its patches, its recipe, its
# configuration or the compiler flags change: a stamp per library (PREFIX/stamps/NAME) holds
# the version and the hashes of the rest. The groups of libs.tsv build side by side, each in
# its own order; each library's time is printed by step (unpacking, setup, compile).
# Sources and build trees live in PREFIX/work. US_WEB_JOBS sets the parallel jobs (default 3).
# A whole set of built libraries is also kept, by the hash of all the stamps, in
# US_WEB_DEPS_CACHE (default ~/.cache/unicorn-salon/web-deps; empty: none), the last three
# sets: a new checkout with the same versions, patches, recipes and flags unpacks it in
# seconds instead of building for a minute.
set -euo pipefail
[ $# -eq 1 ] || { echo "Usage: $0 PREFIX" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
patches=$(cd "$here/../patches" && pwd)
mkdir -p "$1"
PREFIX=$(cd "$1" && pwd)
WORK=$PREFIX/work
JOBS=${US_WEB_JOBS:-$(( $(nproc) < 3 ? $(nproc) : 3 ))}
mkdir -p "$PREFIX"/{include,lib,stamps} "$WORK"

for tool in emcc em-config ninja make dpkg-source apt-get patch; do
  command -v "$tool" >/dev/null || { echo "Missing $tool: run scripts/install-deps.sh" >&2; exit 1; }
done

# Every object is built for the threaded page with C++ exceptions on; the game links them so.
# The recipes compile with clang itself and the flags emcc adds for that (archive.sh): the
# same objects, without emcc's start-up for every file. Each recipe chooses its -O level.
WASM_FLAGS=$(emcc -pthread -fexceptions --cflags)
llvm=$(em-config LLVM_ROOT)
export WASM_FLAGS WASM_CC=$llvm/clang WASM_CXX=$llvm/clang++ WASM_AR=$llvm/llvm-ar
export ARCHIVE=$here/archive.sh CONFIG=$here/config
export PREFIX WORK JOBS
toolchain="$(emcc --version | sed -n 1p) | $("$WASM_CC" --version | sed -n 1p) | $WASM_FLAGS"

hash16() { sha256sum | cut -c1-16; }
patch_hash() {  # the library's patches, in the order they are applied
  if compgen -G "$patches/$1/*.patch" >/dev/null; then cat "$patches/$1"/*.patch | hash16
  else echo none; fi
}

recipe_hash() {  # the library's recipe and checked-in configuration, with the compile script
  cat "$here/recipes/$1.sh" "$here/archive.sh" $(find "$here/config/$1" -type f 2>/dev/null | sort) | hash16
}

# Builds library $1 from source package $2 and writes stamp $3.
build_one() {
  local name=$1 pkg=$2 want=$3 recipe=$here/recipes/$1.sh
  local src=$WORK/$name/src log=$WORK/$name/build.log t0=$SECONDS
  local steps=$WORK/$name/steps
  "$here/fetch-source.sh" get "$pkg" "$WORK" "$src" </dev/null >/dev/null
  for p in "$patches/$name"/*.patch; do
    [ -f "$p" ] || continue
    echo "   $name: patch $(basename "$p")"
    patch -d "$src" -p1 --forward --quiet <"$p"
  done
  rm -rf "$WORK/$name/build"
  echo "unpacking $((SECONDS - t0))" >"$steps"
  if ! (cd "$src" && SRC=$src BUILD=$WORK/$name/build STEPS=$steps STEP_NAME=setup STEP_START=$EPOCHSECONDS \
        bash -euo pipefail -c 'source "$1"; step done' bash "$recipe") >"$log" 2>&1; then
    tail -40 "$log" >&2
    echo "Building $name failed; the whole log is $log" >&2
    return 1
  fi
  echo "$want" >"$PREFIX/stamps/$name"
  echo "   $name built in $((SECONDS - t0)) s ($(awk '{ printf "%s%s %d s", (NR > 1 ? ", " : ""), $1, $2 }' "$steps"))"
}

start=$SECONDS
"$here/fetch-source.sh" update "$WORK" </dev/null
# First, one by one, the version each library would build and whether its stamp still holds.
declare -A todo=()
groups=()
stamps=""
while read -r name pkg group; do
  case $name in ''|'#'*) continue ;; esac
  version=$("$here/fetch-source.sh" get "$pkg" "$WORK" </dev/null)
  want="$version patches:$(patch_hash "$name") recipe:$(recipe_hash "$name")"
  want+=" toolchain:$(hash16 <<<"$toolchain")"
  stamps+="$name $want"$'\n'
  if [ -f "$PREFIX/stamps/$name" ] && [ "$(cat "$PREFIX/stamps/$name")" = "$want" ]; then
    echo "== $name $version: up to date"
    continue
  fi
  echo "== $name $version: to build"
  rm -f "$PREFIX/stamps/$name"
  [ -n "${todo[$group]:-}" ] || groups+=("$group")
  todo[$group]+="$name $pkg $want"$'\n'
done <"$here/libs.tsv"

[ ${#groups[@]} -gt 0 ] || { echo "Dependencies up to date in $PREFIX"; exit 0; }

cache=${US_WEB_DEPS_CACHE-${XDG_CACHE_HOME:-$HOME/.cache}/unicorn-salon/web-deps}
entry=${cache:+$cache/$(hash16 <<<"$stamps").tar.gz}
if [ -n "$entry" ] && [ -f "$entry" ]; then
  tar -xzf "$entry" -C "$PREFIX"
  touch "$entry"
  echo "Dependencies unpacked into $PREFIX from $entry ($((SECONDS - start)) s)"
  exit 0
fi
# Then the groups side by side. They share the jobs as they go: a recipe asks `jobs` when it
# starts compiling and gets an equal share of those still running (the first group takes
# what is left over), so a group left alone gets them all.
live=$WORK/live
rm -rf "$live"
mkdir -p "$live"
jobs() {
  local groups=("$live"/*) n share
  n=${#groups[@]}
  [ -e "${groups[0]}" ] || n=1
  share=$(( JOBS / n > 0 ? JOBS / n : 1 ))
  if [ "$(basename "${groups[0]}")" = "$GROUP" ]; then echo $(( JOBS - share * (n - 1) > share ? JOBS - share * (n - 1) : share ))
  else echo "$share"; fi
}
export -f jobs
# A recipe marks where its steps begin (`step compile`); the time of each is printed.
step() {
  echo "$STEP_NAME $((EPOCHSECONDS - STEP_START))" >>"$STEPS"
  STEP_NAME=$1 STEP_START=$EPOCHSECONDS
}
export -f step
export live
pids=()
index=0
for group in "${groups[@]}"; do
  touch "$live/$index"
  (
    export GROUP=$index
    trap 'rm -f "$live/$GROUP"' EXIT
    while read -r name pkg want; do
      [ -n "$name" ] || continue
      build_one "$name" "$pkg" "$want" || exit 1
    done <<<"${todo[$group]}"
  ) &
  pids+=($!)
  index=$((index + 1))
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ $failed -eq 0 ] || exit 1
echo "Dependencies ready in $PREFIX ($((SECONDS - start)) s)"
if [ -n "$entry" ]; then
  mkdir -p "$cache"
  tar -czf "$entry.$$" -C "$PREFIX" --exclude=./work .
  mv "$entry.$$" "$entry"
  ls -t "$cache"/*.tar.gz | tail -n +4 | xargs -r rm -f
fi
