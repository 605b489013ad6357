# cairo with its autotools build: image surfaces, PNG and FreeType fonts; no fontconfig (the
# game embeds its font), no windowing or document backends.
# Debian's patches touch configure.ac: mark the shipped generated files newer, so make does
# not try to run the autotools again.
touch aclocal.m4 && touch configure config.h.in && find . -name Makefile.in -exec touch {} +
# WebAssembly is little-endian throughout; configure cannot run a program to find out.
ax_cv_c_float_words_bigendian=no \
emconfigure ./configure --host=wasm32-unknown-none --prefix="$PREFIX" \
  --enable-static --disable-shared \
  --enable-ft --disable-fc --enable-png \
  --disable-xlib --disable-xlib-xrender --disable-xcb --disable-xlib-xcb --disable-xcb-shm \
  --disable-gl --disable-glesv2 --disable-glesv3 --disable-egl --disable-glx --disable-wgl \
  --disable-quartz --disable-win32 --disable-directfb --disable-vg --disable-cogl \
  --disable-pdf --disable-ps --disable-svg --disable-script --disable-interpreter \
  --disable-trace --disable-symbol-lookup --disable-gobject --disable-valgrind \
  --disable-full-testing --disable-gtk-doc
make -C src -j"$(jobs)" CFLAGS="$CFLAGS -O2" install
