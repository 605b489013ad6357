# pixman with meson and a cross file for emscripten; WebAssembly has none of the SIMD paths.
cat >"$WORK/emscripten.cross" <<CROSS
[binaries]
c = 'emcc'
cpp = 'em++'
ar = 'emar'
strip = 'emstrip'
pkgconfig = 'pkg-config'

[built-in options]
c_args = '$CFLAGS'
c_link_args = '$LDFLAGS'

[host_machine]
system = 'emscripten'
cpu_family = 'wasm32'
cpu = 'wasm32'
endian = 'little'
CROSS
meson setup "$BUILD" --cross-file "$WORK/emscripten.cross" --prefix "$PREFIX" --libdir lib \
  --buildtype release -Ddefault_library=static \
  -Dloongson-mmi=disabled -Dmmx=disabled -Dsse2=disabled -Dssse3=disabled -Dvmx=disabled \
  -Darm-simd=disabled -Dneon=disabled -Da64-neon=disabled -Diwmmxt=disabled \
  -Dmips-dspr2=disabled -Dgnu-inline-asm=disabled -Dopenmp=disabled -Dgtk=disabled \
  -Dlibpng=disabled -Dtests=disabled
ninja -C "$BUILD" -j"$(jobs)"
ninja -C "$BUILD" install
