# zlib, compiled by hand: the Debian tarball's CMake build does not configure.
mkdir -p "$BUILD"
sources=(adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate
         inftrees trees uncompr zutil)
printf '%s\n' "${sources[@]}" |
  xargs -P "$(jobs)" -I{} emcc $CFLAGS -O2 -DHAVE_UNISTD_H -DHAVE_STDARG_H -c {}.c -o "$BUILD/{}.o"
objs=("${sources[@]/#/$BUILD/}")
objs=("${objs[@]/%/.o}")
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
