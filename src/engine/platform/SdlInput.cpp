/*
 * Turns SDL key codes into the game's codes through a small table with fallbacks, and mouse or
 * touch positions into stage units through the letterbox fitted below the top strip.
 */
#include "engine/platform/SdlInput.h"

#include <SDL.h>

#include "engine/display/Events.h"
#include "engine/display/Stage.h"
#include "engine/render/CairoBackend.h"

namespace eng {

namespace {

struct KeyMap {
  SDL_Keycode sdl;
  int game;
};

constexpr KeyMap kDeviceKeys[] = {
    {SDLK_AC_BACK, key::Back},
    {SDLK_MENU, key::Menu},
    {SDLK_AC_HOME, key::Home},
    {SDLK_ESCAPE, key::Escape},
    {SDLK_SPACE, key::Space},
    {SDLK_UNDERSCORE, key::Code95},
};

}  // namespace

int gameKeyCode(int sdlKeycode) {
  for (const auto& k : kDeviceKeys)
    if (k.sdl == sdlKeycode) return k.game;
  if (sdlKeycode >= 'a' && sdlKeycode <= 'z') return sdlKeycode - 'a' + 'A';
  return sdlKeycode;
}

Point windowToStage(double x, double y, int winW, int winH, int outW, int outH, double topPx) {
  // Points to pixels: an 800-point window with a 1600-pixel drawable gives 2, so x = 100 becomes
  // 200. A zero-sized window uses 1 instead of dividing by zero.
  const double sx = winW > 0 ? double(outW) / winW : 1;
  const double sy = winH > 0 ? double(outH) / winH : 1;
  return Letterbox::fitBelow(outW, outH, topPx, kStageWidth, kStageHeight).toStage({x * sx, y * sy});
}

Point touchToStage(double nx, double ny, int outW, int outH, double topPx) {
  return Letterbox::fitBelow(outW, outH, topPx, kStageWidth, kStageHeight).toStage({nx * outW, ny * outH});
}

}  // namespace eng
