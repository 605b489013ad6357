# stb is headers only: install them with the pkg-config file the game looks for.
mkdir -p "$PREFIX/include/stb"
cp ./*.h "$PREFIX/include/stb/"
cat >"$PREFIX/lib/pkgconfig/stb.pc" <<PC
prefix=$PREFIX
includedir=\${prefix}/include/stb

Name: stb
Description: single-file public domain libraries
Version: 0.0
Cflags: -I\${includedir}
PC
