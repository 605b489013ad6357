/*
 * Builds a framed picture in layers, each covering part of the one before: shadow, white frame,
 * tinted inner panel, sparkles, then the icon. Everything is laid out around the origin and
 * follows the requested size.
 */
#include "art/ui/PromoArt.h"

#include <tuple>

#include "art/ui/Icons.h"
#include "art/ui/PanelKit.h"

namespace art::ui {

using eng::Paint;
using eng::Path;

eng::DrawingPtr pictureFrame(double w, double h, Tone t, bool star) {
  auto d = eng::Drawing::make();
  d->ghost(true);
  d->fill(Path().roundRect(-w / 2, -h / 2 + 6, w, h, 20), Paint::solid(palette::shadow));
  d->ghost(false);
  d->fill(Path().roundRect(-w / 2, -h / 2, w, h, 20), Paint::solid(palette::white), {palette::ink, palette::outline});
  const double px = -w / 2 + 11, py = -h / 2 + 11, pw = w - 22, ph = h - 22;
  d->fill(Path().roundRect(px, py, pw, ph, 12),
          Paint::radial({0, -10}, pw * 0.6, {{0, lighten(t.face, 0.75)}, {0.6, lighten(t.face, 0.4)}, {1, t.face}}),
          {withAlpha(t.deep, 0.6), 2.5});
  // The decorations are laid out for a 184 x 138 frame. Their positions stretch with each side
  // separately, but sizes use the smaller factor so that they fit and keep their shape; a 420 x
  // 315 frame gives about 2.28 both ways.
  const double sx = w / 184, sy = h / 138;
  for (auto [x, y, r] : {std::tuple{-58.0, -36.0, 9.0}, {60.0, -30.0, 7.0}, {52.0, 38.0, 10.0}, {-60.0, 36.0, 6.0}})
    d->fill(sparkle(x * sx, y * sy, r * std::min(sx, sy)), Paint::solid(palette::white));
  const double size = std::min(sx, sy);
  if (star) icons::star().drawInto(*d, 0, 2 * size, 70 * size, t.deep);
  else icons::gamepad().drawInto(*d, 0, 0, 78 * size, t.deep);
  return d;
}

}  // namespace art::ui
