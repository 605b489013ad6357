// The lather clips, 400 frames: clumps of foam bubble up one after another all over the
// coat, soap bubbles floating off them, up to 200 (which holds and calls the hook); the
// rinse then washes them away clump by clump, sliding down and shrinking, to 400.
// bubbleMc lies on the body; bubb (TailClips.cpp) on the tail.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/level1/horse/Clips.h"
#include "art/level1/horse/Kit.h"

namespace art::level1::horse {

namespace {

using eng::Path;

constexpr int kLatherFrames = 400, kFoamed = 200;

double fullSize(const Washable& w, int i) { return (15 + 7 * noise(w.seed + 5, i)) * w.size; }

// Every clump at its full size where it grows: most frames show most of them so.
std::vector<FoamSet> fullClumps(const Washable& w) {
  std::vector<FoamSet> out(w.spots.size());
  for (size_t i = 0; i < out.size(); ++i)
    addFoam(out[i], w.spots[i] + Point{0, 0}, fullSize(w, int(i)), w.seed + int(i));
  return out;
}

void drawLather(const Washable& w, const std::vector<FoamSet>& full1, eng::Drawing& d, int f) {
  const Pen p(d);
  const int n = int(w.spots.size());
  FoamSet foam;
  // a clump: up to six bubbles and their rims, two glints and a ring, six commands each
  foam.rim.reserve(36 * size_t(n));
  foam.foam.reserve(36 * size_t(n));
  foam.glints.reserve(12 * size_t(n));
  foam.rings.reserve(6 * size_t(n));
  for (int i = 0; i < n; ++i) {
    const double full = fullSize(w, i);
    double r, drop = 0;
    if (f <= kFoamed) {
      const double from = 1 + i * 170.0 / n;
      r = full * ramp(f, from, from + 26);
    } else {
      const double from = kFoamed + i * 170.0 / n, q = ramp(f, from, from + 30);
      r = full * (1 - q);
      drop = 22 * q;
    }
    if (r == full && drop == 0)
      addFoam(foam, full1[size_t(i)]);
    else
      addFoam(foam, w.spots[size_t(i)] + Point{0, drop}, r, w.seed + i);
  }
  drawFoams(p, foam, 1);
  // a few soap bubbles floating up while there is foam
  const double amount = f <= kFoamed ? ramp(f, 20, 80) : 1 - ramp(f, kFoamed, kLatherFrames - 40);
  for (int i = 0; i < 4 && amount > 0.01; ++i) {
    const Point from = w.spots[size_t(i * 3 % n)];
    const double t = std::fmod(f * 0.9 + 17 * i, 50.0) / 50.0;
    drawSoapBubble(p, from + Point{8 * std::sin(t * 6 + i), -12 - 70 * t},
                   (5 + 3 * noise(w.seed, 70 + i)) * w.size * (1 - 0.4 * t), amount * (1 - t * t));
  }
}

}  // namespace

eng::SymbolPtr latherClip(std::string className, const Washable& w, const char* hook) {
  auto s = eng::Symbol::make(className, kLatherFrames);
  s->drawBy([w, full = fullClumps(w)](eng::Drawing& d, int f) { drawLather(w, full, d, f); }, kLatherFrames);
  s->stopAt(1);
  stopAndCall(*s, kFoamed, hook);
  s->stopAt(kLatherFrames);
  return s;
}

eng::SymbolPtr bodyLather() {
  static const eng::SymbolPtr made = latherClip("WashBodyLather", bodyWash(), "funAA26");
  return made;
}

}  // namespace art::level1::horse
