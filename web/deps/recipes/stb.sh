# stb is headers only: the game compiles the picture decoder itself.
mkdir -p "$PREFIX/include/stb"
cp ./*.h "$PREFIX/include/stb/"
