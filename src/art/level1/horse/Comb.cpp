// The combs' clips: tangles and frizzy flyaways over the locks, combed out one after the
// other while shining comb lines grow down every lock; on the last frame the hair is
// smooth and sparkles. combhair is the mane's (its frame 200 calls funAA16).
#include <cmath>

#include "art/level1/horse/Clips.h"
#include "art/level1/horse/Kit.h"
#include "art/level1/horse/Layout.h"
#include "art/level1/horse/Regions.h"
#include "art/style/Palette.h"
#include "art/unicorn/Shapes.h"

namespace art::level1::horse {

namespace {

namespace pal = art::palette;
namespace u = art::unicorn;
using eng::at;
using eng::Paint;
using eng::Path;

constexpr int kFrames = 200;

struct Tangle {
  Point c;
  double angle;  // along the lock
  double size;
  Color colour;
  int seed;
};

std::vector<Tangle> tanglesOf(const std::vector<u::Lock>& locks, int seed) {
  std::vector<Tangle> out;
  // alternate the locks so that every part of the hair loses a tangle in turn
  const double along[2] = {0.6, 0.28};
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t j = 0; j < locks.size(); ++j) {
      const u::Lock& l = locks[(j * 5 + size_t(pass)) % locks.size()];
      const double t = along[pass] + 0.08 * (noise(seed, int(out.size())) - 0.5);
      const double w = l.w0 + (l.wMid - l.w0) * std::min(1.0, t * 2);
      out.push_back({l.spine.at(t), l.spine.angleDeg(t), std::max(8.0, w * 0.36), l.color, seed + int(out.size())});
    }
  }
  return out;
}

// A knotted ball of hair on the lock, with flyaway hairs sticking out of it.
void drawTangle(const Pen& p, const Tangle& g, double a, double k) {
  if (a <= 0.01 || k <= 0.05) return;
  const Pen q = p.at(g.c.x, g.c.y).rotated(g.angle).scaled(k);
  const double r = g.size;
  Path knot;
  for (int i = 0; i <= 40; ++i) {
    const double s = i / 40.0, ang = s * 2 * M_PI * 2.6;
    const double rad = r * (0.45 + 0.4 * noise(g.seed, i / 6));
    const Point pt{std::cos(ang) * rad * 1.25 + (s - 0.5) * r * 0.7, std::sin(ang) * rad * 0.85};
    if (i == 0) knot.moveTo(pt.x, pt.y); else knot.lineTo(pt.x, pt.y);
  }
  const Color deep = u::deeper(g.colour, 0.45);
  Path fly;
  for (int i = 0; i < 2; ++i) {
    const double side = i ? -1 : 1, x = (i ? -0.4 : 0.5) * r, len = r * (0.9 + 0.6 * noise(g.seed, 50 + i));
    fly.moveTo(x, side * r * 0.5)
        .cubicTo(x + r * 0.4, side * (r * 0.5 + len * 0.4), x - r * 0.4, side * (r * 0.5 + len * 0.7), x + r * 0.3,
                 side * (r * 0.5 + len));
  }
  q.stroke(knot, {withAlpha(pal::white, 0.55 * a), 5});
  q.stroke(fly, {withAlpha(pal::white, 0.5 * a), 4.5});
  q.stroke(knot, {withAlpha(deep, a), 2.4});
  q.stroke(fly, {withAlpha(deep, 0.9 * a), 2.2});
}

void drawCombed(const Pen& p, const u::Lock& l, double g) {
  if (g <= 0.01) return;
  const double t1 = 0.06 + 0.86 * g;
  p.stroke(u::ribbonLine(l.spine, l.w0, l.wMid, l.w1, -0.12, 0.06, t1), {withAlpha(pal::white, 0.9), 4});
  p.stroke(u::ribbonLine(l.spine, l.w0, l.wMid, l.w1, 0.4, 0.1, t1 * 0.95), {withAlpha(pal::white, 0.55), 2});
  const Point tip = l.spine.at(t1);
  drawSparkle(p, tip, 5 + 2 * std::sin(g * 20), 0.9 * (1 - ramp(g, 0.9, 1)), pal::white);
}

}  // namespace

eng::SymbolPtr combClip(std::string className, const std::vector<u::Lock>& locks, eng::Rect area, const char* hook,
                        int seed) {
  const std::vector<Tangle> tangles = tanglesOf(locks, seed);
  const int n = int(tangles.size()), m = int(locks.size());
  auto s = eng::Symbol::make(className, kFrames);
  s->drawBy(lazyFrames(kFrames, [tangles, locks, n, m, seed](eng::Drawing& d, int f) {
    const Pen p(d);
    for (int i = 0; i < m; ++i) {
      const double from = 1 + i * 120.0 / m;
      drawCombed(p, locks[size_t(i)], ramp(f, from, from + 70));
    }
    for (int i = 0; i < n; ++i) {
      const double from = 1 + i * 150.0 / n;
      const double gone = ramp(f, from, from + 30);
      drawTangle(p, tangles[size_t(i)], 1 - gone, 1 - 0.6 * gone);
    }
    if (f >= 176) {
      const double q = ramp(f, 176, kFrames);
      for (int i = 0; i < m; ++i) {
        const u::Lock& l = locks[size_t(i)];
        drawSparkle(p, l.spine.at(0.3 + 0.4 * noise(seed, 90 + i)), 9 * q, q, i % 2 ? pal::gold : pal::white);
      }
    }
  }));
  s->place("area", touchArea(className + "Area", area), at(0, 0).hidden());
  s->stopAt(1);
  stopAndCall(*s, kFrames, hook);
  return s;
}

eng::SymbolPtr maneComb() {
  static const eng::SymbolPtr made = combClip("WashManeComb", maneLocks(), layout::kManeArea, "funAA16", 300);
  return made;
}

}  // namespace art::level1::horse
