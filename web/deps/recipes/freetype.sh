# FreeType with its own CMake build, static; the game's font is plain TrueType, so none of
# the optional decoders (compressed fonts, PNG glyphs, HarfBuzz) are linked.
emcmake cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" -DBUILD_SHARED_LIBS=OFF \
  -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
cmake --build "$BUILD" -j"$JOBS"
cmake --install "$BUILD"
