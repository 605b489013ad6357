/*
 * Blackens the window's whole surface and shows it, returning false at the first step that fails.
 */
#include "engine/platform/SdlBlankFrame.h"

#include <SDL.h>

namespace eng {

bool showBlankFrame(SDL_Window* w) {
  SDL_Surface* s = SDL_GetWindowSurface(w);
  if (!s || SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, 0, 0, 0)) != 0) return false;
  return SDL_UpdateWindowSurface(w) == 0;
}

}  // namespace eng
