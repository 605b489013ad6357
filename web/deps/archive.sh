#!/usr/bin/env bash
# Compiles sources into a static WebAssembly library with clang and the flags emcc would
# give it (WASM_CC, WASM_CXX, WASM_FLAGS from build-deps.sh): the objects are the same as
# emcc's, without its start-up of a third of a second per file. A ninja file in $BUILD runs
# the compiles side by side on `jobs` jobs.
# Usage: archive.sh LIB.a FLAG... -- SOURCE...   (sources relative to the current folder)
set -euo pipefail
out=$1
shift
flags=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do flags+=("$1"); shift; done
[ $# -gt 0 ] || { echo "archive.sh: no -- before the sources" >&2; exit 2; }
shift
[ $# -gt 0 ] || { echo "archive.sh: no sources for $out" >&2; exit 2; }

name=$(basename "$out" .a)
dir=$BUILD/$name
mkdir -p "$dir"
quote() { printf '%q ' "$@"; }
{
  echo "cflags = $(quote $WASM_FLAGS "${flags[@]}")"
  echo "rule cc"
  echo "  command = $WASM_CC \$cflags -MD -MF \$out.d -c \$in -o \$out"
  echo "  depfile = \$out.d"
  echo "rule cxx"
  echo "  command = $WASM_CXX \$cflags -MD -MF \$out.d -c \$in -o \$out"
  echo "  depfile = \$out.d"
  echo "rule ar"
  echo "  command = rm -f \$out && $WASM_AR rcs \$out \$in"
  objs=()
  for src in "$@"; do
    obj=$dir/${src//\//_}.o
    case $src in *.cpp|*.cc) rule=cxx ;; *) rule=c ;; esac
    [ "$rule" = c ] && rule=cc
    echo "build $obj: $rule $PWD/$src"
    objs+=("$obj")
  done
  echo "build $out: ar ${objs[*]}"
} >"$dir/build.ninja"
ninja -f "$dir/build.ninja" -j"$(jobs)" "$out"
