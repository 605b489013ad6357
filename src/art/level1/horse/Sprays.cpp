// The three muddy spots for the spray. Frame 1 the spot, frame 2 a dashed ring marks it;
// played from 2, a mist of spray swells over it (11: the fizz), the mud melts away in
// bubbles and a sparkle is left on the clean coat on the last frame "end".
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
using eng::Paint;
using eng::Path;

constexpr int kSprayFrames = 19, kFizz = 11;
const Color kMud = Color::hex(0xa8805e);
const Color kMudDeep = Color::hex(0x7b5740);
const Color kMist = Color::hex(0xa9e6ff);

// A splash of mud: a ragged blot with flecks flung round it.
void drawMud(const Pen& p, double r, double alpha, double k) {
  if (alpha <= 0.01 || k <= 0.05) return;
  const double s = r * k;
  std::vector<Point> rim;
  for (int i = 0; i < 14; ++i) {
    const double a = i * 2 * M_PI / 14, d = s * (i % 2 ? 0.72 + 0.12 * noise(7, i) : 0.95 + 0.3 * noise(7, i));
    rim.push_back({std::cos(a) * d, std::sin(a) * d * 0.78});
  }
  Path mud = u::blob(rim);
  for (int i = 0; i < 4; ++i) {
    const double a = (i * 90 + 35 + 30 * noise(8, i)) * M_PI / 180, d = s * (1.35 + 0.25 * noise(9, i));
    mud.circle(std::cos(a) * d, std::sin(a) * d * 0.8, s * (0.1 + 0.08 * noise(10, i)));
  }
  const Paint fill = Paint::radial(
      {-s * 0.3, -s * 0.3}, s * 1.4,
      {{0, withAlpha(u::lighter(kMud, 0.25), alpha)}, {0.6, withAlpha(kMud, alpha)}, {1, withAlpha(kMudDeep, alpha)}});
  p.fill(mud, Paint::solid(withAlpha(kMudDeep, alpha)), {withAlpha(kMudDeep, alpha), 4});
  p.fill(mud, fill);
  p.fill(Path().ellipse(-s * 0.3, -s * 0.3, s * 0.28, s * 0.12), Paint::solid(withAlpha(pal::white, 0.5 * alpha)));
}

void drawSpot(eng::Drawing& d, int f) {
  const Pen p(d);
  const double r = layout::kSpotSize;
  if (f == 1) return drawMud(p, r, 1, 1);
  if (f == 2) {
    drawMud(p, r, 1, 1);
    drawDashedRing(p, {0, 0}, r * 1.6, r * 1.45, pal::infoDeep);
    drawSparkle(p, {r * 1.3, -r * 1.2}, r * 0.45, 1, pal::gold);
    return;
  }
  if (f == kSprayFrames) {
    drawSparkle(p, {0, 0}, r * 0.75, 1, pal::gold);
    drawSparkle(p, {r * 0.75, -r * 0.6}, r * 0.4, 1, pal::action);
    return;
  }
  if (f < kFizz) {
    const double q = double(f - 3) / (kFizz - 3);
    drawMud(p, r, 1, 1);
    // spray droplets flying in from above on the right, then the mist swelling
    for (int i = 0; i < 10; ++i) {
      const double t = std::fmod(q * 1.6 + i / 10.0, 1.0);
      const Point from{r * 2.6 + 8 * noise(3, i), -r * 2.4 + 10 * noise(4, i)};
      const Point c = lerp(from, {r * (noise(5, i) - 0.5), r * (noise(6, i) - 0.5)}, t);
      p.fill(Path().circle(c.x, c.y, 3.4), Paint::solid(withAlpha(pal::maneC, 0.95)),
             {withAlpha(pal::infoDeep, 0.8), 1.4});
    }
    drawPuff(p, {r * 0.25, -r * 0.15}, r * (0.6 + 0.9 * q), 0.55 + 0.4 * q, kMist, true);
    return;
  }
  const double q = double(f - kFizz) / (kSprayFrames - 1 - kFizz);  // 0..1 over 11..18
  drawMud(p, r, 1 - q, 1 - 0.45 * q);
  drawPuff(p, {r * 0.25, -r * 0.15}, r * (1.5 + 0.3 * q), 0.95 * (1 - q), kMist, true);
  for (int i = 0; i < 5; ++i) {
    const double rise = r * (0.2 + 1.4 * q) + 4 * i;
    drawSoapBubble(p, {r * (noise(9, i) - 0.5) * 1.6, -rise}, 3 + 4 * noise(10, i), 1 - 0.6 * q);
  }
  drawSparkle(p, {0, 0}, r * 0.75 * q, q, pal::gold);
}

}  // namespace

eng::SymbolPtr spraySpot() {
  static const eng::SymbolPtr made = [] {
    auto s = eng::Symbol::make("SpraySpot", kSprayFrames);
    s->drawBy(drawSpot, kSprayFrames);
    s->label(kSprayFrames, "end");
    s->stopAt(1);
    callAt(*s, kFizz, "mixsound");
    stopAndCall(*s, kSprayFrames, "funAA14");
    return s;
  }();
  return made;
}

}  // namespace art::level1::horse
