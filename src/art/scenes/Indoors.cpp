/*
 * Paints room furnishings, from wall patterns and floors to drapes, mirrors and plants, straight
 * into the caller's drawing. Nothing is kept between calls: the result depends on the arguments,
 * the stage size and the shared palette. Later paint covers earlier paint, both within a piece and
 * between pieces, so a scene should lay its wall and floor before the skirting and whatever stands
 * in front. The two perspective floors are centred on x = 400 and run to the bottom of the stage,
 * and the plank floor trims its lines to the stage's width before stroking them.
 */
#include "art/scenes/Indoors.h"

#include <cmath>

namespace art::scenes::indoors {

void stripes(Drawing& d, double y0, double y1, Color a, Color b, double width) {
  d.fill(Path().rect(0, y0, kW, y1 - y0), solid(a));
  // Starting a quarter in leaves equal halves of a and b: at width 56 the stripes cover 14 to 42,
  // then 70 to 98. The width must be above zero, or the loop would not end.
  for (double x = width / 4; x < kW; x += width) d.fill(Path().roundRect(x, y0, width / 2, y1 - y0, 0), solid(b));
}

void tiles(Drawing& d, double x0, double y0, double x1, double y1, double size, Color a, Color b) {
  d.fill(Path().rect(x0, y0, x1 - x0, y1 - y0), solid(lighten(a, 0.6)));
  int row = 0;
  for (double y = y0; y < y1; y += size, ++row) {
    int col = 0;
    for (double x = x0; x < x1; x += size, ++col) {
      // The last row is cut to fit y1: with size 50 and a height of 70, the second row is 16 tall.
      // The 4 taken off is the joint, 2 on each side, where the pale backing shows; slivers of 2
      // or less are left as backing. Columns are not cut, so the last one passes x1 unless the
      // width is a multiple of size.
      const double h = std::min(size, y1 - y) - 4;
      if (h <= 2) continue;
      const Color c = (row + col) % 2 ? a : b;
      d.fill(Path().roundRect(x + 2, y + 2, size - 4, h, size * 0.2), vertical(y, y + size, lighten(c, 0.3), c));
      d.stroke(Path().moveTo(x + size * 0.22, y + size * 0.2).lineTo(x + size * 0.42, y + size * 0.2),
               {fade(palette::white, 0.7), 3});
    }
  }
}

void floor(Drawing& d, double y0, Color a, Color b) {
  const double vy = y0 - 700, H = kH - y0;
  const int rows = 5;
  // The power of 1.5 makes rows deepen towards the viewer: for H = 200 the first is about 18 deep
  // and the second 33. The factor 1.02 carries the last one just past the bottom edge.
  auto rowY = [&](int k) { return y0 + H * std::pow(double(k) / rows, 1.5) * 1.02; };
  // Column lines meet at a point 700 above the floor's far edge and are 110 apart at the bottom of
  // the stage.
  auto colX = [&](int j, double y) { return 400 + j * 110.0 * (y - vy) / (kH - vy); };
  d.fill(Path().rect(0, y0, kW, H + 10), solid(a));
  for (int k = 0; k < rows; ++k)
    for (int j = -6; j < 6; ++j) {
      // Adding 100 keeps the sum positive, as j starts at -6.
      if ((j + k + 100) % 2) continue;
      const double ya = rowY(k), yb = rowY(k + 1);
      Path q;
      q.moveTo(colX(j, ya), ya).lineTo(colX(j + 1, ya), ya).lineTo(colX(j + 1, yb), yb).lineTo(colX(j, yb), yb).close();
      d.fill(q, solid(b));
    }
  d.fill(Path().rect(0, y0, kW, H + 10), vertical(y0, kH, {{0, fade(palette::ink, 0.12)}, {0.5, fade(palette::ink, 0.0)},
                                                          {1, fade(palette::white, 0.1)}}));
}

namespace {

// The part of the segment a-b within the stage's width (and a stroke's reach past it), so that
// a floor's lines that run off its sides leave nothing to hold beyond the stage; false if none.
bool withinStage(Point& a, Point& b) {
  constexpr double kReach = 4;
  const double lo = -kReach, hi = kW + kReach;
  // With both ends beyond the same side there is nothing to draw. Ruling this out first also means
  // an end that needs moving has a different x from the other, so the division below is never by
  // zero.
  if ((a.x < lo && b.x < lo) || (a.x > hi && b.x > hi)) return false;
  for (Point* p : {&a, &b}) {
    Point& q = p == &a ? b : a;
    const double edge = p->x < lo ? lo : p->x > hi ? hi : p->x;
    if (edge == p->x) continue;
    // Slides the end along the segment to the edge, so the slope is kept. From (-100, 500) to
    // (100, 600), the first end moves to x = -4 with t = 0.52, giving y = 548.
    const double t = (edge - q.x) / (p->x - q.x);
    *p = {edge, q.y + (p->y - q.y) * t};
  }
  return true;
}

// Takes its points by value, so the trimming does not reach the caller's own.
void line(Drawing& d, Point a, Point b, const Stroke& s) {
  if (withinStage(a, b)) d.stroke(Path().moveTo(a.x, a.y).lineTo(b.x, b.y), s);
}

}  // namespace

void boards(Drawing& d, double y0, Color wood) {
  const double vy = y0 - 900;
  d.fill(Path().rect(0, y0, kW, kH - y0 + 10), vertical(y0, kH, deepen(wood, 0.08), lighten(wood, 0.2)));
  for (int j = -9; j <= 9; ++j) {
    // Seams aim at a point 900 above the floor's far edge. With y0 = 448 they are about 60 apart
    // there and 70 at the bottom.
    const double xTop = 400 + j * 70.0 * (y0 - vy) / (kH - vy), xBottom = 400 + j * 70.0;
    line(d, {xTop, y0}, {xBottom, kH + 10}, {deepen(wood, 0.2), 2});
  }
  for (int j = -9; j <= 9; ++j) {
    // Staggers the plank ends at 30, 68 or 106 below the far edge in turn. Adding 20 keeps the
    // remainder from going negative for j down to -9.
    const double y = y0 + 30 + ((j + 20) % 3) * 38;
    // The perspective scale at this height, so that each joint reaches from one seam to the next.
    const double t = (y - vy) / (kH - vy);
    line(d, {400 + j * 70.0 * t, y}, {400 + (j + 1) * 70.0 * t, y}, {deepen(wood, 0.16), 2});
  }
}

void skirting(Drawing& d, double y, Color c) {
  d.fill(Path().rect(-10, y - 16, kW + 20, 18), vertical(y - 16, y + 2, lighten(c, 0.4), c), softInk());
}

void rug(Drawing& d, double cx, double cy, double rx, double ry, Color c, Color edge) {
  d.fill(Path().ellipse(cx, cy + 5, rx, ry), solid(fade(palette::ink, 0.1)));
  d.fill(Path().ellipse(cx, cy, rx, ry), solid(edge), softInk());
  d.fill(Path().ellipse(cx, cy, rx * 0.86, ry * 0.8), Paint::radial({cx, cy}, rx, {{0, lighten(c, 0.4)}, {1, c}}));
  // The dots sit at 0.93 and 0.9 of the radii, midway between the inner ellipse's 0.86 and 0.8 and
  // the rim.
  for (int i = 0; i < 16; ++i) {
    const double a = rad(i * 22.5);
    d.fill(Path().circle(cx + rx * 0.93 * std::cos(a), cy + ry * 0.9 * std::sin(a), 3.2), solid(fade(palette::white, 0.8)));
  }
  d.fill(Path().heart(cx, cy, ry * 0.38), solid(fade(palette::white, 0.45)));
}

void drape(Drawing& d, bool left, double width, double bottom, Color c) {
  // Mirrors x for the right-hand drape, so one outline, written for the left, serves both sides.
  auto X = [&](double x) { return left ? x : kW - x; };
  const double tie = bottom * 0.56;
  Path p;
  p.moveTo(X(-10), -10).lineTo(X(width), -10)
      .cubicTo(X(width * 0.9), tie * 0.5, X(width * 0.42), tie * 0.8, X(width * 0.36), tie)
      .cubicTo(X(width * 0.42), tie + 40, X(width * 0.62), bottom - 30, X(width * 0.6), bottom)
      .lineTo(X(-10), bottom).close();
  const Paint cloth = Paint::linear({X(0), 0}, {X(width), 0}, {{0, deepen(c, 0.12)}, {0.5, lighten(c, 0.25)}, {1, c}});
  d.fill(p, cloth, {palette::ink, palette::outline});
  for (int i = 1; i <= 3; ++i) {
    const double f = i / 4.0;
    d.stroke(Path().moveTo(X(width * f * 0.9), 0).quadTo(X(width * f * 0.5), tie * 0.7, X(width * 0.3 * f + 6), tie)
                 .quadTo(X(width * 0.45 * f), bottom * 0.8, X(width * 0.55 * f), bottom),
             {fade(deepen(c, 0.25), 0.6), 3});
  }
  // The golden tieback round the drape's waist, with a tassel knot.
  const double reach = width * 0.36 + 8;
  // A rectangle needs its left corner, which X would turn into the right one, so each side is
  // worked out here. Both run 10 off the stage.
  d.fill(Path().roundRect(left ? -10 : kW - reach, tie - 8, reach + 10, 16, 8), glow(X(reach / 2), tie, reach, palette::gold),
         ink(3));
  d.fill(Path().circle(X(reach - 4), tie + 4, 10), glow(X(reach - 4), tie + 4, 10, palette::gold), ink(3));
}

void roundMirror(Drawing& d, double cx, double cy, double r) {
  d.ghost(true);
  d.fill(Path().circle(cx, cy + 6, r + 14), solid(palette::shadow));
  d.ghost(false);
  d.fill(Path().circle(cx, cy, r + 14), glow(cx, cy, r + 14, palette::gold), ink());
  d.fill(Path().circle(cx, cy, r), Paint::radial({cx - r * 0.3, cy - r * 0.3}, 0, {cx, cy}, r,
                                                {{0, palette::white}, {0.6, Color::hex(0xdff3ff)}, {1, Color::hex(0xbfe2f7)}}),
         ink(3));
  for (double off : {-0.35, 0.05})
    d.stroke(Path().moveTo(cx + r * (off - 0.3), cy + r * 0.55).lineTo(cx + r * (off + 0.4), cy - r * 0.45),
             {fade(palette::white, 0.8), r * 0.1});
  for (int i = 0; i < 8; ++i) {
    const double a = rad(i * 45);
    d.fill(Path().circle(cx + (r + 7) * std::cos(a), cy + (r + 7) * std::sin(a), 3.5), solid(fade(palette::white, 0.8)));
  }
}

void shelf(Drawing& d, double x0, double x1, double y) {
  const Color wood = Color::hex(0xfff3f8);
  // bx is a bracket's left edge, and brackets are 12 wide, so x1 - 32 leaves the same 20 at the
  // right as at the left. The board follows and covers their tops.
  for (double bx : {x0 + 20, x1 - 32}) {
    Path b;
    b.moveTo(bx, y + 10).lineTo(bx + 12, y + 10).lineTo(bx + 12, y + 34).quadTo(bx + 4, y + 20, bx, y + 10).close();
    d.fill(b, solid(Color::hex(0xf5c7dd)), softInk());
  }
  d.fill(Path().roundRect(x0, y, x1 - x0, 13, 6), vertical(y, y + 13, wood, Color::hex(0xf5c7dd)), ink(3));
}

void potPlant(Drawing& d, double x, double y, double s) {
  groundShadow(d, x, y, 38 * s, 8 * s);
  Canvas c(d);
  const Canvas p = c.at(x, y, 0, s);
  const Color leaf = palette::grass;
  for (int i = 0; i < 5; ++i) {
    const double deg = -138 + i * 24;
    // The ellipse's lower tip is at the origin, so the leaf turns about its root, from -48 to 48
    // degrees in steps of 24. The roots sit at -44, where the pot's rim, painted later, hides
    // them.
    Path l = mapped(Path().ellipse(0, -30, 12, 30), eng::Affine::translate(0, -44) * eng::Affine::rotateDeg(deg + 90));
    p.fill(l, i % 2 ? leaf : palette::grassDeep, 3);
  }
  Path pot;
  pot.moveTo(-30, -48).lineTo(30, -48).lineTo(22, 0).quadTo(0, 4, -22, 0).close();
  p.fill(pot, Color::hex(0xffb6a8));
  p.fill(Path().roundRect(-34, -56, 68, 14, 6), Color::hex(0xffc9bf), 3);
  p.paint(Path().heart(0, -24, 8), solid(fade(palette::white, 0.7)), 0);
}

}  // namespace art::scenes::indoors
