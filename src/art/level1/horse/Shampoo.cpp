// The shampoo clips, 75 frames. Frame 2 marks the spot with a dashed ring; played from 2 a
// bottle squeezes out a big pink drop (first sound: it lets go), which falls and lands with
// a splat (second sound), wobbles into a glossy dollop and holds on 38; the lather then
// spreads it thinner and thinner into the foam, up to 75. shampooM lies on the back,
// shampooM1 on the tail.
#include <cmath>

#include "art/level1/horse/Clips.h"
#include "art/level1/horse/Kit.h"
#include "art/level1/horse/Layout.h"
#include "art/style/Palette.h"
#include "art/unicorn/Shapes.h"

namespace art::level1::horse {

namespace {

namespace pal = art::palette;
namespace u = art::unicorn;
using eng::at;
using eng::Paint;
using eng::Path;

constexpr int kShampooFrames = 75, kDollop = 38;
const Color kPink = pal::action;
const Color kPinkDeep = pal::actionDeep;

// A teardrop of shampoo, its round bottom on c.
void drawBlob(const Pen& p, Point c, double size, double stretch) {
  const double r = size * 0.5, top = size * (0.9 + stretch);
  const Path drop = Path()
                        .moveTo(c.x, c.y - top)
                        .cubicTo(c.x + r * 0.35, c.y - top * 0.6, c.x + r, c.y - r * 0.7, c.x + r, c.y)
                        .cubicTo(c.x + r, c.y + r * 0.6, c.x + r * 0.55, c.y + r, c.x, c.y + r)
                        .cubicTo(c.x - r * 0.55, c.y + r, c.x - r, c.y + r * 0.6, c.x - r, c.y)
                        .cubicTo(c.x - r, c.y - r * 0.7, c.x - r * 0.35, c.y - top * 0.6, c.x, c.y - top)
                        .close();
  p.fill(
      drop,
      Paint::radial({c.x - r * 0.3, c.y - r * 0.3}, size, {{0, u::lighter(kPink, 0.6)}, {0.55, kPink}, {1, kPinkDeep}}),
      u::ink(3));
  p.fill(Path().ellipse(c.x - r * 0.42, c.y - r * 0.2, r * 0.18, r * 0.3), Paint::solid(withAlpha(pal::white, 0.9)));
}

// The shampoo bottle upside down, its nozzle at (0, 0); `squeeze` pinches its sides.
void drawBottle(const Pen& p, double squeeze, double alpha) {
  if (alpha <= 0.01) return;
  const double w = 22 * (1 - 0.18 * squeeze);
  const Path body = Path().roundRect(-w, -66, 2 * w, 44, 13);
  const Path cap = Path().moveTo(-12, -24).lineTo(12, -24).lineTo(6, -4).quadTo(0, 2, -6, -4).close();
  p.fill(cap, Paint::solid(withAlpha(pal::white, alpha)), {withAlpha(pal::ink, alpha), 3});
  p.fill(body,
         Paint::linear({-w, 0}, {w, 0},
                       {{0, withAlpha(u::lighter(pal::maneB, 0.5), alpha)},
                        {0.5, withAlpha(pal::maneB, alpha)},
                        {1, withAlpha(u::deeper(pal::maneB, 0.15), alpha)}}),
         {withAlpha(pal::ink, alpha), 3.5});
  p.fill(Path().heart(0, -44, 10), Paint::solid(withAlpha(kPink, alpha)), {withAlpha(pal::white, alpha), 2});
  p.stroke(Path().moveTo(-w + 7, -58).lineTo(-w + 7, -32), {withAlpha(pal::white, 0.7 * alpha), 4});
}

// The dollop on the coat, its base centred on (0, 0): a soft swirl of pink.
void drawDollop(const Pen& p, double alpha) {
  const Path mound = Path().svg(
      "M -34,0 C -38,-12 -26,-20 -16,-18 C -18,-30 -4,-38 6,-30 C 10,-40 24,-36 22,-24 "
      "C 34,-22 40,-8 32,0 C 22,6 -24,6 -34,0 Z");
  p.fill(mound,
         Paint::linear({0, -38}, {0, 4},
                       {{0, withAlpha(u::lighter(kPink, 0.55), alpha)},
                        {0.6, withAlpha(kPink, alpha)},
                        {1, withAlpha(kPinkDeep, alpha)}}),
         {withAlpha(pal::ink, alpha), 3});
  p.stroke(Path().moveTo(-22, -12).quadTo(-6, -22, 12, -16), {withAlpha(u::deeper(kPink, 0.2), 0.8 * alpha), 2.5});
  p.stroke(Path().moveTo(-18, -20).quadTo(-12, -26, -4, -26), {withAlpha(pal::white, 0.9 * alpha), 3.5});
  drawSoapBubble(p, {28, -28}, 5, alpha);
  drawSoapBubble(p, {-30, -22}, 4, alpha);
}

void drawShampoo(eng::Drawing& d, int f, Point spot, std::array<int, 2> sounds) {
  const Pen p(d);
  const Point top = spot + Point{0, -layout::kShampooFall};
  const int go = sounds[0], land = sounds[1];
  if (f == 1) return;
  if (f == 2) {
    drawDashedRing(p, spot + Point{0, -10}, 40, 26, pal::actionDeep);
    drawSparkle(p, spot + Point{34, -36}, 10, 1, pal::gold);
    drawSparkle(p, spot + Point{-36, -30}, 7, 1, pal::white);
    return;
  }
  const Point nozzle = top + Point{0, -16};
  if (f < go) {  // the bottle comes and squeezes a drop out
    const double q = double(f - 3) / (go - 3);
    drawBottle(p.at(nozzle.x, nozzle.y - 24 * (1 - ramp(q, 0, 0.3))), ramp(q, 0.5, 1), ramp(q, 0, 0.25));
    drawBlob(p, top, 10 + 16 * q, 0.5 * q);
    return;
  }
  if (f < land) {  // the drop falls, the bottle goes
    const double q = double(f - go) / (land - go);
    drawBottle(p.at(nozzle.x, nozzle.y - 20 * q), 0, 1 - ramp(q, 0, 0.7));
    drawBlob(p, lerp(top, spot + Point{0, -14}, q * q), 26, 0.5 + 0.5 * q);
    return;
  }
  if (f < kDollop) {  // the splat, then a wobble
    const double q = double(f - land) / (kDollop - land);
    const double wob = std::exp(-3 * q) * std::cos(q * 9);
    drawDollop(p.at(spot.x, spot.y).scaled(1 + 0.35 * wob, 1 - 0.3 * wob), 1);
    if (q < 0.6) {
      for (int i = 0; i < 5; ++i) {
        const double a = (200 + i * 35) * M_PI / 180, dist = 30 + 40 * q;
        const Point c = spot + Point{std::cos(a) * dist, std::sin(a) * dist * 0.7 - 10};
        p.fill(Path().circle(c.x, c.y, 5 * (1 - q)), Paint::solid(kPink), u::ink(2));
      }
    }
    return;
  }
  // spread thinner into the lather
  const double q = double(f - kDollop) / (kShampooFrames - kDollop);
  drawDollop(p.at(spot.x, spot.y).scaled(1 + 1.3 * q, 1 - 0.6 * q), 1 - q);
}

}  // namespace

eng::SymbolPtr shampooClip(std::string className, Point spot, std::array<int, 2> sounds, const char* hook) {
  auto s = eng::Symbol::make(className, kShampooFrames);
  s->drawBy([spot, sounds](eng::Drawing& d, int f) { drawShampoo(d, f, spot, sounds); }, kShampooFrames);
  s->place("area", touchArea(className + "Area", {spot.x - 46, spot.y - 44, spot.x + 46, spot.y + 14}),
           at(0, 0).hidden());
  s->stopAt(1);
  callAt(*s, sounds[0], "mixsound");
  callAt(*s, sounds[1], "mixsound");
  stopAndCall(*s, kDollop, hook);
  s->stopAt(kShampooFrames);
  return s;
}

eng::SymbolPtr bodyShampoo() {
  static const eng::SymbolPtr made = shampooClip("WashBodyShampoo", layout::kShampooBody, {21, 31}, "funAA25");
  return made;
}

}  // namespace art::level1::horse
