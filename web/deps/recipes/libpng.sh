# libpng against our zlib, with the library's own prebuilt default configuration (what its
# CMake build generates, less the configure checks), naming the zlib it is built with.
vernum=$(sed -n 's/^#define ZLIB_VERNUM \(0x[0-9a-f]*\).*/\1/p' "$PREFIX/include/zlib.h")
mkdir -p "$BUILD"
sed "s/^#define PNG_ZLIB_VERNUM .*/#define PNG_ZLIB_VERNUM $vernum/" scripts/pnglibconf.h.prebuilt \
  >"$BUILD/pnglibconf.h"
sources=(png pngerror pngget pngmem pngpread pngread pngrio pngrtran pngrutil pngset pngtrans
         pngwio pngwrite pngwtran pngwutil)
step compile
"$ARCHIVE" "$PREFIX/lib/libpng16.a" -O2 -I"$BUILD" -I"$PREFIX/include" -DPNG_ARM_NEON_OPT=0 \
  -- "${sources[@]/%/.c}"
mkdir -p "$PREFIX/include/libpng16"
for h in png.h pngconf.h "$BUILD/pnglibconf.h"; do cp "$h" "$PREFIX/include/libpng16/"; cp "$h" "$PREFIX/include/"; done
