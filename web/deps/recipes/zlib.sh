# zlib, compiled by hand: the Debian tarball's CMake build does not configure.
mkdir -p "$BUILD"
objs=()
for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
         inftrees trees uncompr zutil; do
  emcc $CFLAGS -O2 -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$c.c" -o "$BUILD/$c.o"
  objs+=("$BUILD/$c.o")
done
rm -f "$PREFIX/lib/libz.a"
emar rcs "$PREFIX/lib/libz.a" "${objs[@]}"
cp zlib.h zconf.h "$PREFIX/include/"
version=$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' zlib.h)
cat >"$PREFIX/lib/pkgconfig/zlib.pc" <<PC
prefix=$PREFIX
libdir=\${prefix}/lib
includedir=\${prefix}/include

Name: zlib
Description: zlib compression library
Version: $version
Libs: -L\${libdir} -lz
Cflags: -I\${includedir}
PC
