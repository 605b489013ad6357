// The scene-entry reveal: a heart-shaped window opens in the pastel curtain, slowly at
// first and then all at once, with sparkles riding its rim.
#include <cmath>

#include "art/scenes/Curtain.h"
#include "art/scenes/Scenes.h"

namespace art::scenes {

namespace {

constexpr int kOpenFrom = 2, kOpenTo = kMaskFrames - 1;  // the last frame is bare
constexpr double kFullHole = 900;                         // clears every corner

DrawingPtr revealFrame(int f) {
  if (f < kOpenFrom || f > kOpenTo) return nullptr;
  const double t = span(f, kOpenFrom, kOpenTo);
  const double hole = kFullHole * std::pow(t, 1.8);
  if (hole > 700) return nullptr;  // the window is wider than the stage
  auto d = Drawing::make();
  const double hx = 400, hy = 320;
  curtain(*d, 1, hole, hx, hy);
  if (hole > 0 && hole < 420) {
    // Sparkles on the rim: at the lobes, the dip and the sides.
    const Point rim[] = {{-0.62, -0.86}, {0.62, -0.86}, {-1.0, -0.3}, {1.0, -0.3}, {0, 0.88}, {-0.55, 0.45}, {0.55, 0.45}};
    const double r = 8 + 10 * std::sin(M_PI * std::min(1.0, hole / 420));
    for (const Point& p : rim) sparkle(*d, hx + p.x * hole, hy - 0.07 * hole + p.y * hole, r, palette::maneD);
  }
  return d;
}

}  // namespace

eng::SymbolPtr maskAnim() {
  static const eng::SymbolPtr s = [] {
    auto m = animated("MaskAnim", kMaskFrames, revealFrame);
    m->stopAt(1);
    m->stopAt(kMaskFrames);
    m->pointer(false, false);
    return eng::SymbolPtr(m);
  }();
  return s;
}

}  // namespace art::scenes
