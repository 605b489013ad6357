// How SDL's input reads in the game: key codes, and window positions in stage units.
#pragma once

#include "engine/display/Geometry.h"

namespace eng {

// The game's code for an SDL keycode: the device keys by their own codes, letters as
// upper-case ASCII, anything else as the SDL keycode itself.
int gameKeyCode(int sdlKeycode);

// A position in window coordinates (points, as SDL reports the mouse) to stage units, for a
// window of winW x winH points whose drawable is outW x outH pixels (high-DPI: larger).
// `topPx` pixels at the top are left free for a banner strip.
Point windowToStage(double x, double y, int winW, int winH, int outW, int outH, double topPx = 0);

// A touch position (0..1 across the window) to stage units.
Point touchToStage(double nx, double ny, int outW, int outH, double topPx = 0);

}  // namespace eng
