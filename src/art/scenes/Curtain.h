// The pastel curtain between scenes: the logo fades into it and the scene-entry reveal opens
// a heart-shaped window in it, so one flows into the other.
#pragma once

#include "art/scenes/SceneKit.h"

namespace art::scenes {

// The curtain over the whole stage at opacity `alpha`; with a window, a heart of half-width
// `hole` centred on (hx, hy) is cut out of it and rimmed in white.
void curtain(Drawing& d, double alpha, double hole = 0, double hx = 400, double hy = 320);

}  // namespace art::scenes
