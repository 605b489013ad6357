# pugixml: one source, compiled into the archive.
step compile
"$ARCHIVE" "$PREFIX/lib/libpugixml.a" -O2 -std=c++11 -- src/pugixml.cpp
cp src/pugixml.hpp src/pugiconfig.hpp "$PREFIX/include/"
