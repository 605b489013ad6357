// dustM1: dusty smudges all over the coat. The dust brush rubs them paler one after the
// other up to frame 180, where faint marks are left; the rinse carries on to 380, where the
// last of them is gone. Its child dustq1 is the floor under her: frame 1 clean, frame 2
// with the snipped tufts lying on it.
#include <cmath>

#include "art/level1/horse/Clips.h"
#include "art/level1/horse/Kit.h"
#include "art/level1/horse/Layout.h"
#include "art/level1/horse/Regions.h"
#include "art/style/Palette.h"
#include "art/unicorn/Hair.h"
#include "art/unicorn/Shapes.h"
#include "art/unicorn/Styles.h"

namespace art::level1::horse {

namespace {

namespace pal = art::palette;
namespace u = art::unicorn;
using eng::at;
using eng::Paint;
using eng::Path;

constexpr int kDustFrames = 380, kBrushed = 180;
constexpr int kSmudges = 13;
const Color kDust = Color::hex(0xa39282);

struct Smudge {
  Point c;
  double r;
  int seed;
  double rx;        // the patch's half width
  Path patch, grit;  // the same on every frame: only how much is left changes
};

// A soft dusty patch with grains of grit in it.
Smudge smudge(Point c, double r, int seed) {
  Smudge s{c, r, seed, r * (1.05 + 0.3 * noise(seed, 1)), {}, {}};
  s.patch.ellipse(c.x, c.y, s.rx, r * 0.75);
  for (int k = 0; k < 6; ++k) {
    const double ang = noise(seed, 60 + k) * 2 * M_PI, d = r * (0.15 + 0.75 * noise(seed, 70 + k));
    s.grit.circle(c.x + std::cos(ang) * d, c.y + std::sin(ang) * d * 0.7, 1.5 + 1.5 * noise(seed, 80 + k));
  }
  return s;
}

const std::vector<Smudge>& smudges() {
  static const std::vector<Smudge> v = [] {
    std::vector<Smudge> out;
    int i = 0;
    for (Point c : coatSpots(kSmudges, 31, 10)) {
      out.push_back(smudge(c, 15 + 9 * noise(32, i), 40 + i));
      ++i;
    }
    return out;
  }();
  return v;
}

// How much of smudge i is left on frame f: full, rubbed to a faint mark by the brush (in
// turn, up to 180), washed off by the rinse (in turn, 180 to 380).
double left(int i, int f) {
  const int n = kSmudges;
  const double brushFrom = 1 + i * (kBrushed - 32.0) / n, rinseFrom = kBrushed + i * (kDustFrames - kBrushed - 24.0) / n;
  if (f <= kBrushed) return 1 - 0.72 * ramp(f, brushFrom, brushFrom + 32);
  return 0.28 * (1 - ramp(f, rinseFrom, rinseFrom + 24));
}

// The patch as a cloud fading out at its edge, and its grit, at share a of its dust.
void drawSmudge(const Pen& p, const Smudge& s, double a) {
  if (a <= 0.01) return;
  p.fill(s.patch, Paint::radial(s.c, s.rx,
                                {{0, withAlpha(u::deeper(kDust, 0.06), 0.6 * a)},
                                 {0.5, withAlpha(kDust, 0.42 * a)},
                                 {0.8, withAlpha(kDust, 0.16 * a)},
                                 {1, withAlpha(kDust, 0)}}));
  p.fill(s.grit, Paint::solid(withAlpha(u::deeper(kDust, 0.25), 0.75 * a)));
}

void drawDust(eng::Drawing& d, int f) {
  const Pen p(d);
  const auto& all = smudges();
  for (int i = 0; i < int(all.size()); ++i) drawSmudge(p, all[size_t(i)], left(i, f));
}

// Short snipped locks on the floor, in the colours of the mane and the coat.
eng::DrawingPtr clippings() {
  return u::drawn([](const Pen& p) {
    struct Bit {
      double x, y, angle, len;
      int colour;  // hair colour, -1 coat
    };
    const Bit bits[] = {{-62, -6, -10, 26, 0}, {-34, -2, 16, 22, -1}, {-8, -8, -24, 28, 2},
                        {20, -3, 8, 20, 1},    {44, -7, -14, 24, -1}, {66, -2, 20, 18, 3}};
    for (const Bit& b : bits) {
      const Point a = Point{b.x, b.y} - u::polar(b.angle, b.len / 2),
                  e = Point{b.x, b.y} + u::polar(b.angle, b.len / 2);
      const u::Spine s = u::Spine(a).to(lerp(a, e, 0.3) + Point{0, -5}, lerp(a, e, 0.7) + Point{0, 4}, e);
      const Color c = b.colour < 0 ? pal::coatShade : u::hairColor(b.colour);
      p.fill(u::ribbon(s, 7, 8, 1), Paint::linear(a, e, {{0, u::deeper(c, 0.1)}, {1, u::lighter(c, 0.4)}}),
             u::hairInk());
    }
  });
}

eng::SymbolPtr floorBits() {
  auto s = eng::Symbol::make("WashClippings", 2);
  s->drawFrames({paint([](eng::Drawing&) {}), clippings()});
  s->stopAt(1);
  s->stopAt(2);
  return s;
}

}  // namespace

eng::SymbolPtr dust() {
  static const eng::SymbolPtr made = [] {
    auto s = eng::Symbol::make("WashDust", kDustFrames);
    s->drawBy(drawDust, kDustFrames);
    s->place("area", touchArea("WashDustArea", layout::kBodyArea), at(0, 0).hidden());
    s->place("dustq1", floorBits(), at(layout::kClippings.x, layout::kClippings.y));
    s->stopAt(1);
    stopAndCall(*s, kBrushed, "funAA12");
    s->stopAt(kDustFrames);
    return s;
  }();
  return made;
}

}  // namespace art::level1::horse
