#include "art/scenes/Curtain.h"

#include <cmath>

namespace art::scenes {

namespace {

constexpr Color kTop = Color::hex(0xfbd3ea), kBottom = Color::hex(0xdcc6f5);
constexpr double kMargin = 60;  // beyond the stage, for flies and letterboxes

}  // namespace

void clothHeartAt(Drawing& d, double x, double y, double alpha) {
  d.fill(Path().heart(x, y, 12), solid(fade(palette::white, 0.35 * alpha)));
}

namespace {

template <typename F>
void eachHeart(F f) {
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 9; ++col) f(50 + col * 90 + (row % 2) * 45, 40 + row * 90);
}

bool holds(const Area& a, double x, double y) { return x >= a.x0 && x < a.x1 && y >= a.y0 && y < a.y1; }

// The cloth over `cover` (its boxes), its little hearts within `hearts`, and the window.
void cloth(Drawing& d, const std::vector<Area>& hearts, const std::vector<Area>& cover, double alpha, double hole,
           double hx, double hy) {
  Path p;
  for (const Area& c : cover) p.rect(c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0);
  const bool window = hole > 0;
  if (window) p.heart(hx, hy, hole);
  const Paint paint = vertical(0, kH, fade(kTop, alpha), fade(kBottom, alpha));
  window ? d.fillEvenOdd(p, paint) : d.fill(p, paint);
  // Soft little hearts on the cloth, thinning out near the window.
  eachHeart([&](double x, double y) {
    bool in = false;
    for (const Area& a : hearts) in = in || holds(a, x, y);
    if (!in) return;
    if (window) {
      const double dx = (x - hx) / hole, dy = (y - hy) / hole;
      if (dx * dx + dy * dy < 1.6) return;
    }
    clothHeartAt(d, x, y, alpha);
  });
  if (window) {
    Path rim = Path().heart(hx, hy, hole);
    d.stroke(rim, {fade(palette::ink, 0.5 * alpha), 16});
    d.stroke(rim, {fade(palette::white, alpha), 10});
  }
}

}  // namespace

void curtain(Drawing& d, double alpha, double hole, double hx, double hy) {
  if (alpha <= 0) return;
  const std::vector<Area> all{{-kMargin, -kMargin, kW + kMargin, kH + kMargin}};
  cloth(d, all, all, alpha, hole, hx, hy);
}

void curtainPiece(Drawing& d, Area area, double bleed, double hole, double hx, double hy, bool plain) {
  // Grown only inwards: the cloth's outer edge stays where the whole curtain has it.
  const auto grow = [bleed](double v, double edge, double dir) { return v == edge ? v : v + dir * bleed; };
  const Area cover{grow(area.x0, -kMargin, -1), grow(area.y0, -kMargin, -1), grow(area.x1, kW + kMargin, 1),
                   grow(area.y1, kH + kMargin, 1)};
  cloth(d, plain ? std::vector<Area>{} : std::vector<Area>{area}, {cover}, 1, hole, hx, hy);
}

void curtainAreas(Drawing& d, const std::vector<Area>& areas, const std::vector<Area>& hearts, double hole, double hx,
                  double hy) {
  cloth(d, hearts, areas, 1, hole, hx, hy);
}

Area clothBox() { return {-kMargin, -kMargin, kW + kMargin, kH + kMargin}; }

bool clothHeart(Area area, double& x, double& y) {
  bool found = false;
  eachHeart([&](double hx, double hy) {
    if (!found && holds(area, hx, hy)) {
      x = hx;
      y = hy;
      found = true;
    }
  });
  return found;
}

}  // namespace art::scenes
