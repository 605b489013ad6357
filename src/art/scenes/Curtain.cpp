#include "art/scenes/Curtain.h"

#include <cmath>

namespace art::scenes {

namespace {

constexpr Color kTop = Color::hex(0xfbd3ea), kBottom = Color::hex(0xdcc6f5);

}  // namespace

void curtain(Drawing& d, double alpha, double hole, double hx, double hy) {
  if (alpha <= 0) return;
  const double m = 60;  // beyond the stage, for flies and letterboxes
  Path cover = Path().rect(-m, -m, kW + 2 * m, kH + 2 * m);
  const bool window = hole > 0;
  if (window) cover.heart(hx, hy, hole);
  const Paint p = vertical(0, kH, fade(kTop, alpha), fade(kBottom, alpha));
  window ? d.fillEvenOdd(cover, p) : d.fill(cover, p);
  // Soft little hearts on the cloth, thinning out near the window.
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 9; ++col) {
      const double x = 50 + col * 90 + (row % 2) * 45, y = 40 + row * 90;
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

}  // namespace art::scenes
