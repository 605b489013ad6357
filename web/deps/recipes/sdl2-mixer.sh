# SDL2_mixer against our SDL2: the game plays sounds it synthesizes itself, so of the codecs
# only WAVE (and the two sample loaders beside it); the others are compiled out anyway.
sources=(src/effect_position.c src/effect_stereoreverse.c src/effects_internal.c src/mixer.c
         src/music.c src/utils.c src/codecs/load_aiff.c src/codecs/load_voc.c
         src/codecs/mp3utils.c src/codecs/music_wav.c)
step compile
"$ARCHIVE" "$PREFIX/lib/libSDL2_mixer.a" -O2 -DBUILD_SDL -DMUSIC_WAV -Isrc -Isrc/codecs -Iinclude \
  -I"$PREFIX/include/SDL2" -- "${sources[@]}"
cp include/SDL_mixer.h "$PREFIX/include/SDL2/"
