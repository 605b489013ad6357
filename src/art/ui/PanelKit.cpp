#include "art/ui/PanelKit.h"

#include "art/style/Palette.h"
#include "art/ui/ButtonKit.h"

namespace art::ui {

using eng::Paint;
using eng::Path;

void veil(eng::Drawing& d) {
  d.fill(Path().rect(0, 0, 800, 600), Paint::solid(eng::Color::hex(0x3a1848, 0.5)));
}

void flashVeil(eng::Drawing& d, eng::Paint paint) {
  constexpr double kPast = 20;  // units past each edge: the soft edge's blur stays off the stage
  constexpr int kSoftness = 4;
  d.fill(Path().rect(0, 0, 800, 600), paint);
  // The rim past the stage is drawn but neither hit nor counted in the veil's bounds.
  d.ghost(true);
  d.fillEvenOdd(Path().rect(-kPast, -kPast, 800 + 2 * kPast, 600 + 2 * kPast).rect(0, 0, 800, 600), std::move(paint));
  d.ghost(false);
  d.soft(kSoftness);
}

void card(eng::Drawing& d, double x, double y, double w, double h, double r) {
  d.ghost(true);
  d.fill(Path().roundRect(x, y + 9, w, h, r), Paint::solid(eng::Color::hex(0x2a0f38, 0.3)));
  d.ghost(false);
  d.fill(Path().roundRect(x, y, w, h, r),
         Paint::linear({0, y}, {0, y + h}, {{0, palette::white}, {0.55, palette::salonWall}, {1, palette::salonWallDeep}}),
         {palette::ink, palette::outline + 1});
  d.stroke(Path().roundRect(x + 11, y + 11, w - 22, h - 22, r - 9), {withAlpha(palette::actionDeep, 0.35), 3});
}

Path sparkle(double cx, double cy, double r) {
  const double k = 0.22 * r;
  return Path()
      .moveTo(cx, cy - r)
      .quadTo(cx + k, cy - k, cx + r, cy)
      .quadTo(cx + k, cy + k, cx, cy + r)
      .quadTo(cx - k, cy + k, cx - r, cy)
      .quadTo(cx - k, cy - k, cx, cy - r)
      .close();
}

}  // namespace art::ui
