#include "art/scenes/Curtain.h"

#include <cmath>

namespace art::scenes {

namespace {

constexpr Color kTop = Color::hex(0xfbd3ea), kBottom = Color::hex(0xdcc6f5);
constexpr double kMargin = 60;  // beyond the stage, for flies and letterboxes

void cloth(Drawing& d, Area area, Area cover, double alpha, double hole, double hx, double hy) {
  Path p = Path().rect(cover.x0, cover.y0, cover.x1 - cover.x0, cover.y1 - cover.y0);
  const bool window = hole > 0;
  if (window) p.heart(hx, hy, hole);
  const Paint paint = vertical(0, kH, fade(kTop, alpha), fade(kBottom, alpha));
  window ? d.fillEvenOdd(p, paint) : d.fill(p, paint);
  // Soft little hearts on the cloth, thinning out near the window.
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 9; ++col) {
      const double x = 50 + col * 90 + (row % 2) * 45, y = 40 + row * 90;
      if (x < area.x0 || x >= area.x1 || y < area.y0 || y >= area.y1) continue;
      if (window) {
        const double dx = (x - hx) / hole, dy = (y - hy) / hole;
        if (dx * dx + dy * dy < 1.6) continue;
      }
      d.fill(Path().heart(x, y, 12), solid(fade(palette::white, 0.35 * alpha)));
    }
  if (window) {
    Path rim = Path().heart(hx, hy, hole);
    d.stroke(rim, {fade(palette::ink, 0.5 * alpha), 16});
    d.stroke(rim, {fade(palette::white, alpha), 10});
  }
}

}  // namespace

void curtain(Drawing& d, double alpha, double hole, double hx, double hy) {
  if (alpha <= 0) return;
  const Area all{-kMargin, -kMargin, kW + kMargin, kH + kMargin};
  cloth(d, all, all, alpha, hole, hx, hy);
}

void curtainPiece(Drawing& d, Area area, double bleed, double hole, double hx, double hy) {
  // Grown only inwards: the cloth's outer edge stays where the whole curtain has it.
  const auto grow = [bleed](double v, double edge, double dir) { return v == edge ? v : v + dir * bleed; };
  const Area cover{grow(area.x0, -kMargin, -1), grow(area.y0, -kMargin, -1), grow(area.x1, kW + kMargin, 1),
                   grow(area.y1, kH + kMargin, 1)};
  cloth(d, area, cover, 1, hole, hx, hy);
}

}  // namespace art::scenes
