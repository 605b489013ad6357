/* SDL for the game's page: SDL's own emscripten configuration, less what the game never
   uses (joysticks, haptics, sensors, power, locale, loading shared objects, disk audio),
   each with the stub that stands in for it. Checked in instead of configuring: SDL's CMake
   checks take minutes under emcc and find what this header already says. */
#ifndef SDL_config_h_
#define SDL_config_h_

#include "SDL_config_emscripten.h"

#undef SDL_AUDIO_DRIVER_DISK
#undef SDL_JOYSTICK_EMSCRIPTEN
#define SDL_JOYSTICK_DISABLED 1
#define SDL_JOYSTICK_DUMMY 1
#define SDL_HAPTIC_DUMMY 1
#define SDL_SENSOR_DISABLED 1
#undef SDL_POWER_EMSCRIPTEN
#define SDL_POWER_DISABLED 1
#define SDL_LOCALE_DISABLED 1
#define SDL_LOCALE_DUMMY 1
#undef SDL_LOADSO_DLOPEN
#define SDL_LOADSO_DISABLED 1
#define SDL_LOADSO_DUMMY 1

#endif /* SDL_config_h_ */
