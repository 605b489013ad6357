# SDL2 with its own CMake build for emscripten, static, with threads. Only what the game
# uses: video, events, audio, the renderer on WebGL, timers, threads; no joysticks, haptics,
# sensors, power, locale or loading of shared objects, no desktop OpenGL or dummy video.
emcmake cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_INSTALL_LIBDIR=lib \
  -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=ON -DSDL_PTHREADS=ON \
  -DSDL_JOYSTICK=OFF -DSDL_HAPTIC=OFF -DSDL_HIDAPI=OFF -DSDL_SENSOR=OFF -DSDL_POWER=OFF \
  -DSDL_LOCALE=OFF -DSDL_LOADSO=OFF -DSDL_OPENGL=OFF -DSDL_DUMMYVIDEO=OFF -DSDL_OFFSCREEN=OFF \
  -DSDL_DISKAUDIO=OFF
cmake --build "$BUILD" -j"$(jobs)"
cmake --install "$BUILD"
