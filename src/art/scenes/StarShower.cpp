// Star showers: twinkles that pop up one after another over a scene and keep coming. The
// shower rests invisible on frame 1; played from frame 2 it runs to its last frame and
// loops back to frame 2.
#include <cmath>
#include <string>

#include "art/scenes/SceneKit.h"
#include "art/scenes/Scenes.h"
#include "engine/display/Clip.h"

namespace art::scenes {

namespace {

constexpr int kTwinkle = 24;  // frames of one twinkle, the last one bare
constexpr int kLoop = 64;     // frames of the shower before it starts again

// A four-pointed twinkle of one colour that pops in, turns a little, and shrinks away.
eng::SymbolPtr twinkleOf(int colour) {
  static const Color colours[] = {palette::white, palette::maneD, palette::maneA, palette::maneC};
  static std::array<eng::SymbolPtr, 4> made;
  eng::SymbolPtr& s = made[size_t(colour)];
  if (!s) {
    const Color c = colours[colour];
    auto t = animated("Twinkle", kTwinkle, [c](int f) -> DrawingPtr {
      if (f >= kTwinkle) return nullptr;
      const double k = f <= 6 ? backOut(f / 6.0, 2.2) : f <= 16 ? 1 + 0.08 * std::sin((f - 6) * 0.6) : 1 - span(f, 16, kTwinkle - 1);
      if (k <= 0.02) return nullptr;
      auto d = Drawing::make();
      const eng::Affine spin = turn(0, 0, (f - 6) * 2.5);
      d->fill(mapped(twinkle(0, 0, 22 * k), spin), Paint::radial({0, 0}, 22 * k, {{0, palette::white}, {0.6, c}, {1, c}}),
              {fade(palette::ink, 0.8), 2.5});
      d->fill(Path().circle(0, 0, 3.5 * k), solid(palette::white));
      if (f > 4 && f < 18) {
        d->fill(twinkle(16 * k, -15 * k, 6 * k), solid(palette::white), {fade(palette::ink, 0.6), 1.5});
        d->fill(twinkle(-15 * k, 13 * k, 4.5 * k), solid(c), {fade(palette::ink, 0.6), 1.5});
      }
      return d;
    });
    t->stopAt(kTwinkle);
    t->pointer(false, false);
    s = t;
  }
  return s;
}

struct Spot {
  double x, y, scale;
  int delay;
};

eng::SymbolPtr shower(const char* className, const std::vector<Spot>& spots) {
  auto s = eng::Symbol::make(className, kLoop);
  int i = 0;
  for (const Spot& p : spots) {
    const int first = 2 + p.delay;
    s->place("tw" + std::to_string(i), twinkleOf(i % 4),
             eng::at(p.x, p.y).frames(first, std::min(first + kTwinkle - 1, kLoop - 1)).scale(p.scale));
    ++i;
  }
  s->stopAt(1);
  s->script(kLoop, [](eng::Clip& c) { c.gotoAndPlay(2); });
  s->pointer(false, false);
  return s;
}

}  // namespace

eng::SymbolPtr titleStars() {
  static const eng::SymbolPtr s = shower(
      "TitleStars", {{196, 62, 1.0, 0}, {640, 196, 1.1, 4}, {458, 238, 0.8, 9}, {128, 300, 0.9, 14}, {520, 34, 0.8, 19},
                     {742, 250, 1.0, 24}, {300, 36, 0.9, 29}, {690, 200, 0.7, 34}, {236, 222, 0.8, 38}});
  return s;
}

eng::SymbolPtr closingStars() {
  static const eng::SymbolPtr s = shower(
      "ClosingStars", {{220, 150, 1.1, 0}, {590, 140, 1.2, 4}, {140, 330, 0.9, 9}, {670, 330, 1.0, 14}, {400, 40, 0.8, 19},
                       {250, 450, 0.8, 24}, {560, 460, 0.9, 29}, {700, 210, 0.8, 34}, {96, 200, 0.9, 38}});
  return s;
}

}  // namespace art::scenes
