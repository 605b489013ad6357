# pixman from its sources with the checked-in configuration (config/pixman/config.h), with
# the flags of its own release build; none of the SIMD paths.
mkdir -p "$BUILD/config"
cp "$CONFIG/pixman/config.h" "$BUILD/config/"
IFS=. read -r major minor micro < <(sed -n "s/^ *version : '\([0-9.]*\)',/\1/p" meson.build)
sed -e "s/@PIXMAN_VERSION_MAJOR@/$major/g" -e "s/@PIXMAN_VERSION_MINOR@/$minor/g" \
    -e "s/@PIXMAN_VERSION_MICRO@/$micro/g" pixman/pixman-version.h.in >"$BUILD/config/pixman-version.h"
sources=(pixman pixman-access pixman-access-accessors pixman-bits-image pixman-combine32
         pixman-combine-float pixman-conical-gradient pixman-filter pixman-x86 pixman-mips
         pixman-arm pixman-ppc pixman-edge pixman-edge-accessors pixman-fast-path pixman-glyph
         pixman-general pixman-gradient-walker pixman-image pixman-implementation
         pixman-linear-gradient pixman-matrix pixman-noop pixman-radial-gradient
         pixman-region16 pixman-region32 pixman-solid-fill pixman-timer pixman-trap pixman-utils)
sources=("${sources[@]/#/pixman/}")
step compile
"$ARCHIVE" "$PREFIX/lib/libpixman-1.a" -std=gnu99 -O3 -fno-strict-aliasing -fvisibility=hidden \
  -ftrapping-math -Wno-unsupported-floating-point-opt -D_FILE_OFFSET_BITS=64 -DHAVE_CONFIG_H -I"$BUILD/config" -Ipixman \
  -- "${sources[@]/%/.c}"
mkdir -p "$PREFIX/include/pixman-1"
cp pixman/pixman.h "$BUILD/config/pixman-version.h" "$PREFIX/include/pixman-1/"
