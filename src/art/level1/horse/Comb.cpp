// The combs' clips: knots and frizzy flyaways over the locks, combed out one after the
// other while a band of shine sweeps down every lock in turn; on the last frame the hair
// is smooth and only sparkles are left. combhair is the mane's (its frame 200 calls
// funAA16), hrrk the tail's (TailClips.cpp).
#include <algorithm>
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
  int seed;
  Path knot, fly;  // drawn whole (addTangle at scale 1), for the frames before it is combed
};

void addTangle(Path& knots, Path& fly, const Tangle& g, double k);

std::vector<Tangle> tanglesOf(const std::vector<u::Lock>& locks, int seed) {
  std::vector<Tangle> out;
  // alternate the locks so that every part of the hair loses a tangle in turn
  const double along[2] = {0.6, 0.28};
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t j = 0; j < locks.size(); ++j) {
      const u::Lock& l = locks[(j * 5 + size_t(pass)) % locks.size()];
      const double t = along[pass] + 0.08 * (noise(seed, int(out.size())) - 0.5);
      const double w = l.w0 + (l.wMid - l.w0) * std::min(1.0, t * 2);
      out.push_back({l.spine.at(t), l.spine.angleDeg(t), std::max(8.0, w * 0.36), seed + int(out.size()), {}, {}});
    }
  }
  for (Tangle& g : out) addTangle(g.knot, g.fly, g, 1);
  return out;
}

// A knotted ball of hair on the lock, with flyaway hairs sticking out of it, added to the
// knots and flyaways of the frame at scale k.
void addTangle(Path& knots, Path& fly, const Tangle& g, double k) {
  if (k <= 0.05) return;
  const eng::Affine m =
      eng::Affine::translate(g.c.x, g.c.y) * eng::Affine::rotateDeg(g.angle) * eng::Affine::scale(k, k);
  const double r = g.size;
  Path knot;
  for (int i = 0; i <= 40; ++i) {
    const double s = i / 40.0, ang = s * 2 * M_PI * 2.6;
    const double rad = r * (0.45 + 0.4 * noise(g.seed, i / 6));
    const Point pt{std::cos(ang) * rad * 1.25 + (s - 0.5) * r * 0.7, std::sin(ang) * rad * 0.85};
    if (i == 0)
      knot.moveTo(pt.x, pt.y);
    else
      knot.lineTo(pt.x, pt.y);
  }
  Path hairs;
  for (int i = 0; i < 2; ++i) {
    const double side = i ? -1 : 1, x = (i ? -0.4 : 0.5) * r, len = r * (0.9 + 0.6 * noise(g.seed, 50 + i));
    hairs.moveTo(x, side * r * 0.5)
        .cubicTo(x + r * 0.4, side * (r * 0.5 + len * 0.4), x - r * 0.4, side * (r * 0.5 + len * 0.7), x + r * 0.3,
                 side * (r * 0.5 + len));
  }
  append(knots, knot, m);
  append(fly, hairs, m);
}

void drawTangles(const Pen& p, const Path& knots, const Path& fly, double a) {
  if (a <= 0.01 || knots.empty()) return;
  const Color deep = u::mix(pal::ink, pal::maneB, 0.4);
  p.stroke(knots, {withAlpha(pal::white, 0.55 * a), 5});
  p.stroke(fly, {withAlpha(pal::white, 0.5 * a), 4.5});
  p.stroke(knots, {withAlpha(deep, 0.9 * a), 2.4});
  p.stroke(fly, {withAlpha(deep, 0.8 * a), 2.2});
}

// The comb's shine sweeping down a lock: at share g of its pass, a band of gloss ending at
// the comb's teeth, gone once the comb is through (so a braid laid in later shows clean).
void addCombed(Path& shine, Path& strand, const u::Lock& l, double g) {
  if (g <= 0.01 || g >= 1) return;
  const double t1 = std::min(0.94, 0.04 + g), t0 = std::max(0.04, t1 - 0.4);
  append(shine, u::ribbonLine(l.spine, l.w0, l.wMid, l.w1, -0.12, t0, t1), {});
  append(strand, u::ribbonLine(l.spine, l.w0, l.wMid, l.w1, 0.4, t0 + 0.04, t1 - 0.02), {});
}

void drawFrame(eng::Drawing& d, int f, const std::vector<Tangle>& tangles, const std::vector<u::Lock>& locks,
               int seed) {
  const Pen p(d);
  const int n = int(tangles.size()), m = int(locks.size());
  Path shine, strand;
  for (int i = 0; i < m; ++i) {
    const double from = 1 + i * 150.0 / m, g = std::clamp((f - from) / 60.0, 0.0, 1.0);
    addCombed(shine, strand, locks[size_t(i)], g);
    if (g > 0.01 && g < 0.9) drawSparkle(p, locks[size_t(i)].spine.at(std::min(0.94, 0.04 + g)), 7, 1, pal::gold);
  }
  p.stroke(strand, {withAlpha(pal::white, 0.55), 2});
  p.stroke(shine, {withAlpha(pal::white, 0.9), 4});
  // the tangles still there as one shape; the few being combed out fade on their own
  Path knots, fly;
  for (int i = 0; i < n; ++i) {
    const double from = 1 + i * 150.0 / n, gone = ramp(f, from, from + 30);
    if (gone <= 0) {
      append(knots, tangles[size_t(i)].knot);
      append(fly, tangles[size_t(i)].fly);
    } else if (gone < 1) {
      Path k1, f1;
      addTangle(k1, f1, tangles[size_t(i)], 1 - 0.6 * gone);
      drawTangles(p, k1, f1, 1 - gone);
    }
  }
  drawTangles(p, knots, fly, 1);
  if (f >= 176) {
    const double q = ramp(f, 176, kFrames);
    for (int i = 0; i < m; ++i) {
      const u::Lock& l = locks[size_t(i)];
      drawSparkle(p, l.spine.at(0.3 + 0.4 * noise(seed, 90 + i)), 10 * q, q, i % 2 ? pal::gold : pal::action);
    }
  }
}

}  // namespace

eng::SymbolPtr combClip(std::string className, const std::vector<u::Lock>& locks, eng::Rect area, const char* hook,
                        int seed) {
  const std::vector<Tangle> tangles = tanglesOf(locks, seed);
  auto s = eng::Symbol::make(className, kFrames);
  s->drawBy(
      [tangles, locks, seed](eng::Drawing& d, int f) { drawFrame(d, f, tangles, locks, seed); }, kFrames);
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
