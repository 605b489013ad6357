// The tail's clips, made like the body's: waterr (800 frames of water), shampooM1 (the
// shampoo drop), bubb (400 frames of lather), dryerS1 (warm air) and hrrk (200 frames of
// combing); and dus, the drips that fall off the tail's tips into a puddle while it is
// rinsed, soaking away at the end (it rests on frame 1 and is stepped on with the rinse).
#include <algorithm>
#include <cmath>

#include "art/level1/horse/Clips.h"
#include "art/level1/horse/Kit.h"
#include "art/level1/horse/Layout.h"
#include "art/level1/horse/Regions.h"
#include "art/style/Palette.h"

namespace art::level1::horse {

namespace {

namespace pal = art::palette;
using eng::Paint;
using eng::Path;

constexpr int kDripFrames = 200;

void drawDrips(eng::Drawing& d, int f) {
  if (f == 1) return;
  const Pen p(d);
  const double q = ramp(f, 1, 160), gone = ramp(f, 170, kDripFrames);
  if (gone >= 1) return;
  // the puddle under the tail grows, and at the end soaks away
  const double rx = (14 + 46 * q) * (1 - 0.3 * gone), ry = (4 + 6 * q) * (1 - 0.3 * gone);
  const double a = 1 - gone;
  p.fill(Path().ellipse(-148, -2, rx, ry),
         Paint::radial({-148, -2}, rx,
                       {{0, withAlpha(pal::maneC, 0.55 * a)},
                        {0.8, withAlpha(pal::maneC, 0.4 * a)},
                        {1, withAlpha(pal::infoDeep, 0.2 * a)}}),
         {withAlpha(pal::infoDeep, 0.4 * a), 2});
  p.stroke(Path().moveTo(-148 - rx * 0.5, -4).quadTo(-148, -2 - ry * 0.8, -148 + rx * 0.3, -4),
           {withAlpha(pal::white, 0.8 * a), 2});
  if (f >= 180) return;
  // drops falling from the tips of the locks, one after another
  Path drops, glints;
  const auto& locks = tailLocks();
  for (size_t j = 0; j < locks.size(); ++j) {
    const Point tip = locks[j].spine.at(0.97);
    const double fall = -tip.y - 6;
    const double t = std::fmod(f * 2.6 + 23.0 * double(j), fall + 20) - 10;  // hangs a moment, then falls
    addDrop(drops, glints, tip + Point{0, std::clamp(t, 0.0, fall)}, 11 * (t < 0 ? 0.6 + 0.04 * (t + 10) : 1));
  }
  drawDrops(p, drops, glints, 1);
}

}  // namespace

eng::SymbolPtr tailWater() {
  static const eng::SymbolPtr made = waterClip("WashTailWater", tailWash(), {"funAA75", nullptr, "funAA80", "funAA82"});
  return made;
}

eng::SymbolPtr tailShampoo() {
  static const eng::SymbolPtr made = shampooClip("WashTailShampoo", layout::kShampooTail, {23, 31}, "funAA77");
  return made;
}

eng::SymbolPtr tailLather() {
  static const eng::SymbolPtr made = latherClip("WashTailLather", tailWash(), "funAA78");
  return made;
}

eng::SymbolPtr tailDrips() {
  static const eng::SymbolPtr made = [] {
    auto s = eng::Symbol::make("WashTailDrips", kDripFrames);
    s->drawBy(drawDrips, kDripFrames);
    s->stopAt(1);
    s->stopAt(kDripFrames);
    return s;
  }();
  return made;
}

eng::SymbolPtr tailAir() {
  static const eng::SymbolPtr made = airClip("WashTailAir", layout::kDryerTail, 0.9);
  return made;
}

eng::SymbolPtr tailComb() {
  static const eng::SymbolPtr made = combClip("WashTailComb", tailLocks(), layout::kTailArea, "funAA86", 400);
  return made;
}

}  // namespace art::level1::horse
