// dryerMc, 400 frames: the dryer fluffs the coat up, a poofy rim of fluff growing round
// her and little curls all over, to 200 (funAA34); the comb then smooths it down into
// glossy streaks that twinkle, to 400 (funAA36). And the dryers' warm air: frame 1 idle, frame 2
// working (dryerS on the body, dryerS1 on the tail).
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/level1/horse/Clips.h"
#include "art/level1/horse/Kit.h"
#include "art/level1/horse/Layout.h"
#include "art/level1/horse/Regions.h"
#include "art/style/Palette.h"
#include "art/unicorn/Shapes.h"
#include "art/unicorn/Styles.h"

namespace art::level1::horse {

namespace {

namespace pal = art::palette;
namespace u = art::unicorn;
using eng::at;
using eng::Paint;
using eng::Path;

constexpr int kDryerFrames = 400, kFluffed = 200;

// A poof of fluff; `grow` widens every bubble of it (its outline, drawn beneath).
void addFluff(Path& path, Point c, double r, double grow = 0) {
  if (r <= 0.5) return;
  path.circle(c.x, c.y, r * 0.62 + grow)
      .circle(c.x - r * 0.5, c.y + r * 0.2, r * 0.45 + grow)
      .circle(c.x + r * 0.5, c.y + r * 0.18, r * 0.45 + grow)
      .circle(c.x, c.y - r * 0.45, r * 0.42 + grow);
}

// A little curl of fur: a hook of hair.
void addCurl(Path& path, Point c, double r, bool flip) {
  if (r <= 0.5) return;
  const double s = flip ? -1 : 1;
  path.moveTo(c.x - s * r, c.y + r * 0.3)
      .cubicTo(c.x - s * r, c.y - r, c.x + s * r, c.y - r, c.x + s * r * 0.6, c.y + r * 0.1);
}

// Long glossy lines over the coat that shows (not under the mane nor the head), a few
// heights, each bowed like the round of her body.
struct Gloss {
  Point from, to;
};
const std::vector<Gloss>& glossLines() {
  static const std::vector<Gloss> v = [] {
    std::vector<Gloss> out;
    auto coat = [](Point q) {
      return bodyRegion().contains(q) && !headRegion().contains(q) && !maneRegion().contains(q) &&
             !headRegion().contains({q.x, q.y - 12});
    };
    for (double y : {-166.0, -144.0}) {
      double start = 0;
      bool in = false;
      for (double x = -140; x <= 122; x += 2) {
        const bool here = x < 122 && coat({x, y});
        if (here && !in) start = x;
        if (!here && in && x - start > 48) out.push_back({{start + 12, y}, {x - 12, y}});
        in = here;
      }
    }
    return out;
  }();
  return v;
}

void addGloss(Path& path, const Gloss& g, double share) {
  if (share <= 0.02) return;
  const Point mid = lerp(g.from, g.to, 0.5) + Point{0, -16};
  const int steps = 10;
  for (int i = 0; i <= steps; ++i) {
    const double t = share * i / steps, u = 1 - t;
    const Point q = g.from * (u * u) + mid * (2 * u * t) + g.to * (t * t);
    if (i == 0)
      path.moveTo(q.x, q.y);
    else
      path.lineTo(q.x, q.y);
  }
}

// Each poof of the rim fully grown, and its outline: most frames show most of them so.
struct FullFluff {
  std::vector<Path> fluff, outline;
};
FullFluff fullFluff(const Washable& w) {
  FullFluff out;
  for (const Point& c : w.rim) {
    addFluff(out.fluff.emplace_back(), c, 15 * w.size * 1.0);
    addFluff(out.outline.emplace_back(), c, 15 * w.size * 1.0, 3);
  }
  return out;
}

void drawDryer(const Washable& w, const FullFluff& full, eng::Drawing& d, int f) {
  const Pen p(d);
  const int n = int(w.spots.size()), m = int(w.rim.size());
  Path outline, fluff, curls, streaks;
  // fluff all round her outline and curls over the coat: up as she dries, down as she is combed
  for (int i = 0; i < m; ++i) {
    const double k = f <= kFluffed ? ramp(f, 1 + i * 170.0 / m, 1 + i * 170.0 / m + 24)
                                   : 1 - ramp(f, kFluffed + i * 160.0 / m, kFluffed + i * 160.0 / m + 30);
    if (k == 1) {
      append(fluff, full.fluff[size_t(i)]);
      append(outline, full.outline[size_t(i)]);
      continue;
    }
    addFluff(fluff, w.rim[size_t(i)], 15 * w.size * k);
    addFluff(outline, w.rim[size_t(i)], 15 * w.size * k, 3);
  }
  for (int i = 0; i < n; ++i) {
    const Point c = w.spots[size_t(i)];
    if (f <= kFluffed) {
      const double from = 1 + i * 175.0 / n;
      addCurl(curls, c, 6 * w.size * ramp(f, from, from + 16), i % 2);
    } else {
      const double from = kFluffed + i * 170.0 / n, q = ramp(f, from, from + 28);
      addCurl(curls, c, 6 * w.size * (1 - q), i % 2);
    }
  }
  if (f > kFluffed) {
    const auto& lines = glossLines();
    for (size_t i = 0; i < lines.size(); ++i) {
      const double from = kFluffed + 10 + double(i) * 150.0 / lines.size();
      addGloss(streaks, lines[i], ramp(f, from, from + 60));
    }
  }
  if (!fluff.empty()) {
    p.fill(outline, Paint::solid(pal::ink));
    p.fill(fluff, Paint::solid(u::mix(pal::white, pal::coatShade, 0.35)));
  }
  if (!curls.empty()) p.stroke(curls, {u::deeper(pal::coatShade, 0.25), 2.6});
  if (!streaks.empty()) {
    p.stroke(streaks, {withAlpha(u::mix(pal::coatShade, pal::maneC, 0.3), 0.5), 9});
    p.stroke(streaks, {withAlpha(pal::white, 0.95), 4});
  }
  if (f > 340) {
    const double q = ramp(f, 340, kDryerFrames);
    for (int i = 0; i < 5 && i < n; ++i) {
      const double g = ramp(q, i * 0.12, i * 0.12 + 0.5);
      drawSparkle(p, w.spots[size_t((i * 5 + 2) % n)] + Point{0, -8}, 12 * w.size * g, g,
                  i % 2 ? pal::action : pal::gold);
    }
  }
}

void drawAir(const Pen& p, double k) {
  const Color warm = pal::hornGold, pink = pal::action;
  Path swoosh;
  for (int i = 0; i < 3; ++i) {
    const double y = (i - 1) * 26 * k, x = (i - 1) * 10 * k;
    swoosh.moveTo(x + 60 * k, y - 30 * k)
        .cubicTo(x + 30 * k, y - 40 * k, x + 10 * k, y - 4 * k, x - 20 * k, y - 10 * k)
        .cubicTo(x - 40 * k, y - 14 * k, x - 46 * k, y - 30 * k, x - 34 * k, y - 36 * k);
  }
  p.stroke(swoosh, {withAlpha(pal::white, 0.8), 9 * k});
  p.stroke(swoosh, {withAlpha(warm, 0.95), 5 * k});
  drawPuff(p, {-48 * k, 18 * k}, 16 * k, 0.8, pink);
  drawPuff(p, {30 * k, 34 * k}, 12 * k, 0.75, warm);
  drawPuff(p, {-10 * k, -52 * k}, 10 * k, 0.7, pink);
}

}  // namespace

eng::SymbolPtr bodyDryer() {
  static const eng::SymbolPtr made = [] {
    auto s = eng::Symbol::make("WashBodyDryer", kDryerFrames);
    const Washable& w = bodyWash();
    s->drawBy([&w, full = fullFluff(w)](eng::Drawing& d, int f) { drawDryer(w, full, d, f); }, kDryerFrames);
    s->place("area", touchArea("WashBodyDryerArea", w.area), at(0, 0).hidden());
    s->stopAt(1);
    stopAndCall(*s, kFluffed, "funAA34");
    stopAndCall(*s, kDryerFrames, "funAA36");
    return s;
  }();
  return made;
}

eng::SymbolPtr airClip(std::string className, Point where, double size) {
  auto s = eng::Symbol::make(className, 2);
  s->drawFrames({paint([](eng::Drawing&) {}), u::drawn([&](const Pen& p) { drawAir(p.at(where.x, where.y), size); })});
  s->stopAt(1);
  s->stopAt(2);
  return s;
}

eng::SymbolPtr bodyAir() {
  static const eng::SymbolPtr made = airClip("WashBodyAir", layout::kDryerBody, 1.2);
  return made;
}

}  // namespace art::level1::horse
