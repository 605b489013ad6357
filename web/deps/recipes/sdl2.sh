# SDL2 for emscripten with threads: video, events, audio, the renderer on WebGL, timers and
# threads, from the checked-in configuration (config/sdl2); the subsystems it leaves out
# compile to their stubs.
# SDL's headers include "SDL_config.h" beside them: ours replaces the one in the source.
cp "$CONFIG/sdl2/SDL_config.h" include/SDL_config.h
shopt -s nullglob
dirs=(src src/atomic src/audio src/cpuinfo src/dynapi src/events src/file src/joystick src/haptic
      src/hidapi src/libm src/locale src/misc src/power src/render src/render/* src/sensor
      src/stdlib src/thread src/timer src/video src/video/yuv2rgb
      src/audio/dummy src/audio/emscripten src/filesystem/emscripten src/misc/emscripten
      src/thread/pthread src/timer/unix src/video/emscripten
      src/joystick/dummy src/haptic/dummy src/sensor/dummy src/locale/dummy src/loadso/dummy)
sources=()
for d in "${dirs[@]}"; do sources+=("$d"/*.c); done
step compile
"$ARCHIVE" "$PREFIX/lib/libSDL2.a" -O2 -Iinclude \
  -- "${sources[@]}"
mkdir -p "$PREFIX/include/SDL2"
cp include/*.h "$PREFIX/include/SDL2/"
