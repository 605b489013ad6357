/*
 * Paints the layers of the glossy buttons from back to front: a dropped shadow, a rim that darkens
 * downwards, a raised face and white highlights. The shades come from blending a tone's two
 * colours through mix, which the header's lighten also calls. A drawing built up this way is
 * finally wrapped by buttonSymbol as one pointer target.
 */
#include "art/ui/ButtonKit.h"

#include <cmath>

namespace art::ui {

using eng::Color;
using eng::Paint;
using eng::Path;
using eng::Point;
using eng::Stroke;

namespace {

constexpr double kShadowDrop = 5;

double buttonRad(double deg) { return deg * M_PI / 180.0; }

Paint rimPaint(Tone t, double top, double bottom) {
  return Paint::linear({0, top}, {0, bottom}, {{0, mix(t.deep, t.face, 0.25)}, {1, t.deep}});
}

Paint facePaint(Tone t, Point glint, Point centre, double radius) {
  return Paint::radial(glint, 0, centre, radius,
                       {{0, lighten(t.face, 0.5)}, {0.45, t.face}, {1, mix(t.face, t.deep, 0.35)}});
}

Stroke gloss(double width) { return {withAlpha(palette::white, 0.8), width}; }

}  // namespace

// Blends every channel, alpha included, in int arithmetic so a channel can fall as well as rise:
// 95 towards 47 at t 0.35 gives 78.2, stored as 78. Keep t within 0..1, or the result can leave
// the range of uint8_t.
Color mix(Color a, Color b, double t) {
  auto ch = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
  return {ch(a.r, b.r), ch(a.g, b.g), ch(a.b, b.b), ch(a.a, b.a)};
}

Path roundRim(double r, double cx, double cy) { return Path().circle(cx, cy, r); }

void roundBase(eng::Drawing& d, double r, Tone t, double cx, double cy) {
  d.ghost(true);
  d.fill(Path().circle(cx, cy + kShadowDrop, r + palette::outline / 2), Paint::solid(palette::shadow));
  d.ghost(false);
  d.fill(roundRim(r, cx, cy), rimPaint(t, cy - r, cy + r), {palette::ink, palette::outline});
  // The face is smaller than the rim and shifted up, so more rim shows below: at r 62 it is about
  // 5 units wide at the top and 12.4 at the bottom.
  const double fy = cy - 0.06 * r, fr = 0.86 * r;
  d.fill(Path().circle(cx, fy, fr), facePaint(t, {cx - 0.3 * r, cy - 0.45 * r}, {cx, fy}, fr));
  const double w = std::max(3.0, 0.12 * r), hr = 0.66 * r;
  // With y pointing down, 196 to 242 degrees lies at the upper left; the dot at 258 continues the
  // same circle after a gap.
  d.stroke(Path().arc(cx, fy, hr, buttonRad(196), buttonRad(242)), gloss(w));
  const double dot = buttonRad(258);
  d.fill(Path().circle(cx + hr * std::cos(dot), fy + hr * std::sin(dot), w * 0.5),
         Paint::solid(withAlpha(palette::white, 0.8)));
}

void pillBase(eng::Drawing& d, double w, double h, Tone t, double cx, double cy) {
  const double x0 = cx - w / 2, y0 = cy - h / 2;
  d.ghost(true);
  // The extra 2 units a side are half of palette::outline, so the shadow matches the stroked edge.
  d.fill(Path().roundRect(x0 - 2, y0 - 2 + kShadowDrop, w + 4, h + 4, h / 2 + 2), Paint::solid(palette::shadow));
  d.ghost(false);
  d.fill(Path().roundRect(x0, y0, w, h, h / 2), rimPaint(t, y0, y0 + h), {palette::ink, palette::outline});
  const double in = 0.12 * h;
  const double fx = x0 + in, fy = y0 + in * 0.6, fw = w - 2 * in, fh = h - 2 * in;
  d.fill(Path().roundRect(fx, fy, fw, fh, fh / 2),
         facePaint(t, {fx + fh * 0.4, fy + fh * 0.2}, {cx, fy + fh / 2}, std::max(fw, fh) * 0.6));
  const double gw = std::max(3.0, 0.1 * h), cr = fh / 2 - gw * 1.2;
  const double lcx = fx + fh / 2, lcy = fy + fh / 2;
  // The arc ends at the top of the left cap, where the line carries on level.
  d.stroke(Path().arc(lcx, lcy, cr, buttonRad(200), buttonRad(270)).lineTo(lcx + fw * 0.22, lcy - cr), gloss(gw));
  d.fill(Path().circle(lcx + fw * 0.22 + gw * 1.8, lcy - cr, gw * 0.5), Paint::solid(withAlpha(palette::white, 0.8)));
}

eng::SymbolPtr buttonSymbol(std::string className, eng::DrawingPtr picture) {
  auto s = eng::Symbol::make(std::move(className));
  s->draw(std::move(picture));
  s->pointer(true, false);
  return s;
}

}  // namespace art::ui
