# zlib: its sources compiled into the archive (the Debian tarball's CMake build does not
# configure, and the build needs no configuration).
sources=(adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate
         inftrees trees uncompr zutil)
step compile
"$ARCHIVE" "$PREFIX/lib/libz.a" -O2 -DHAVE_UNISTD_H -DHAVE_STDARG_H -- "${sources[@]/%/.c}"
cp zlib.h zconf.h "$PREFIX/include/"
