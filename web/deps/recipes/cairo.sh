# cairo from its sources with the checked-in configuration (config/cairo): the core, PNG and
# FreeType fonts, the source lists taken from the library's own Makefile.sources.
mkdir -p "$BUILD/config"
cp "$CONFIG/cairo/config.h" "$CONFIG/cairo/cairo-features.h" "$BUILD/config/"
sources=($(printf 'include src/Makefile.sources\nall:\n\t@echo $(cairo_sources) $(cairo_png_sources) $(cairo_ft_sources)\n' |
           make -s -f -))
step compile
"$ARCHIVE" "$PREFIX/lib/libcairo.a" -O2 -Wno-ignored-attributes -DHAVE_CONFIG_H -D_REENTRANT -fno-strict-aliasing -fno-common \
  -I"$BUILD/config" -Isrc -I"$PREFIX/include/pixman-1" -I"$PREFIX/include/freetype2" \
  -I"$PREFIX/include/libpng16" -I"$PREFIX/include" -- "${sources[@]/#/src/}"
mkdir -p "$PREFIX/include/cairo"
cp src/cairo.h src/cairo-deprecated.h src/cairo-version.h src/cairo-ft.h "$BUILD/config/cairo-features.h" \
  "$PREFIX/include/cairo/"
