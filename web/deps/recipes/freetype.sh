# FreeType with the modules the game's fonts need (config/freetype/ftmodule.h) and our zlib
# for WOFF; the plain stdio file access (the fonts are in memory); no PNG glyphs, bzip2 or
# HarfBuzz.
cp "$CONFIG/freetype/ftmodule.h" include/freetype/config/ftmodule.h
sources=(src/base/ftsystem.c src/base/ftinit.c src/base/ftdebug.c src/base/ftbase.c
         src/base/ftbbox.c src/base/ftbdf.c src/base/ftbitmap.c src/base/ftcid.c
         src/base/ftfstype.c src/base/ftgasp.c src/base/ftglyph.c src/base/ftgxval.c
         src/base/ftmm.c src/base/ftotval.c src/base/ftpatent.c src/base/ftpfr.c
         src/base/ftstroke.c src/base/ftsynth.c src/base/fttype1.c src/base/ftwinfnt.c
         src/autofit/autofit.c src/cff/cff.c src/psaux/psaux.c src/psnames/psnames.c
         src/pshinter/pshinter.c src/sfnt/sfnt.c src/smooth/smooth.c src/gzip/ftgzip.c)
step compile
"$ARCHIVE" "$PREFIX/lib/libfreetype.a" -O2 -DFT2_BUILD_LIBRARY -DFT_CONFIG_OPTION_SYSTEM_ZLIB \
  -Iinclude -I"$PREFIX/include" -- "${sources[@]}"
mkdir -p "$PREFIX/include/freetype2"
cp -R include/ft2build.h include/freetype "$PREFIX/include/freetype2/"
