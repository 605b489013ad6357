/*
 * Builds the shapes, fills and small ornaments that the level's pictures are put together from. A
 * Sketch gathers parts through chained calls and paints nothing until draw(), which lays down the
 * outlines first and the parts over them. The path and paint helpers only return values, while the
 * ornaments paint straight through the pen they are given. Outline widths are divided by the pen's
 * unit, so a picture keeps the same line weight at whatever size it is placed.
 */
#include "art/level1/ui/UiKit.h"

#include <cmath>

#include "art/ui/PanelKit.h"

namespace art::level1::ui {

namespace pal = art::palette;

Sketch& Sketch::shape(Path path, Paint fill) {
  parts_.push_back({std::move(path), std::move(fill), 0, true, false});
  return *this;
}

Sketch& Sketch::tube(Path path, double width, Color c) {
  parts_.push_back({std::move(path), Paint::solid(c), width, true, false});
  return *this;
}

Sketch& Sketch::detail(Path path, Paint fill) {
  parts_.push_back({std::move(path), std::move(fill), 0, false, false});
  return *this;
}

Sketch& Sketch::line(Path path, double width, Color c) {
  parts_.push_back({std::move(path), Paint::solid(c), width, false, false});
  return *this;
}

// Width stays 0 here because the real one depends on the pen's unit and is worked out in draw().
Sketch& Sketch::inkLine(Path path) {
  parts_.push_back({std::move(path), Paint::solid(pal::ink), 0, false, true});
  return *this;
}

// Parts are kept after painting, so a second call paints them all again.
void Sketch::draw() const {
  const double u = pen_.unit() > 0 ? pen_.unit() : 1;
  // With a line of 3.5 and a pen unit of 2 this is 1.75 pen units, which comes out as 3.5 again. A
  // unit of zero or less counts as 1.
  const double w = line_ / u;  // the outline in pen units
  for (const Part& p : parts_) {
    if (!p.outlined) continue;
    // A stroke straddles its path, hence twice w: a tube 16 wide with w = 3.5 gets 23 of ink, 3.5
    // showing on either side. For a filled shape the inner half is hidden by the fill, provided
    // that fill is opaque.
    pen_.stroke(p.path, {pal::ink, p.width + 2 * w});
  }
  for (const Part& p : parts_) {
    // Ink lines must be tested first: their width is 0, so they would otherwise be filled as
    // shapes.
    if (p.inkWidth)
      pen_.stroke(p.path, {pal::ink, w});
    else if (p.width > 0)
      pen_.stroke(p.path, {p.fill.color, p.width});
    else
      pen_.fill(p.path, p.fill);
  }
}

// Two half circles facing away from each other, joined by the straight sides. For a = (0, 0), b =
// (10, 0), w = 4 the first runs from (10, -2) round to (10, 2), the second from (0, 2) to (0, -2),
// and closing adds the last side. When the points coincide there is no direction to follow, so a
// plain circle is returned.
Path capsule(Point a, Point b, double w) {
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  const double ang = std::atan2(dy, dx), r = w / 2;
  if (len < 1e-9) return Path().circle(a.x, a.y, r);
  Path p;
  p.arc(b.x, b.y, r, ang - M_PI / 2, ang + M_PI / 2);
  p.arc(a.x, a.y, r, ang + M_PI / 2, ang + 3 * M_PI / 2);
  return p.close();
}

Path ring(double cx, double cy, double r1, double r0) {
  Path p;
  p.circle(cx, cy, r1);
  // The inner circle is traced backwards, so its winding opposes the outer one and leaves the
  // hole.
  p.arc(cx, cy, r0, 0, -2 * M_PI).close();
  return p;
}

// For r = 10 the tip is 19 above the centre and the bottom 10 below. The 0.56 offsets make each
// lower quarter nearly circular, and the vertical handles at the sides keep the joins smooth.
Path drop(double cx, double cy, double r) {
  const double tip = cy - 1.9 * r;
  return Path()
      .moveTo(cx, tip)
      .cubicTo(cx + 0.35 * r, cy - 1.1 * r, cx + r, cy - 0.6 * r, cx + r, cy)
      .cubicTo(cx + r, cy + 0.56 * r, cx + 0.56 * r, cy + r, cx, cy + r)
      .cubicTo(cx - 0.56 * r, cy + r, cx - r, cy + 0.56 * r, cx - r, cy)
      .cubicTo(cx - r, cy - 0.6 * r, cx - 0.35 * r, cy - 1.1 * r, cx, tip)
      .close();
}

Path puff(double cx, double cy, double w, double h, int n) {
  // bumps along the top half of an ellipse, a flatter belly beneath
  Path p;
  const double rx = w / 2, ry = h / 2;
  const double bump = w / n * 0.62;
  for (int i = 0; i < n; ++i) {
    // With n = 5 the angles run from 1.1 pi to 1.9 pi, which is the upper half because y points
    // down.
    const double t = M_PI + (i + 0.5) * M_PI / n;  // left to right over the top
    const double bx = cx + rx * 0.78 * std::cos(t), by = cy + ry * 0.55 * std::sin(t);
    p.circle(bx, by, bump * (i % 2 ? 1.0 : 1.15));
  }
  p.ellipse(cx, cy + ry * 0.12, rx * 0.92, ry * 0.62);
  return p;
}

Paint vertical(double y0, double y1, Color top, Color bottom) {
  return Paint::linear({0, y0}, {0, y1}, {{0, top}, {1, bottom}});
}

Paint along(Point a, Point b, Color c0, Color c1) { return Paint::linear(a, b, {{0, c0}, {1, c1}}); }

// The light's centre is about 0.53 r from the middle, so it stays inside the disc; the rim is
// mixed with 18% ink.
Paint glossy(Point c, double r, Color col) {
  return Paint::radial({c.x - 0.35 * r, c.y - 0.4 * r}, 0, c, r,
                       {{0, lighten(col, 0.6)}, {0.5, col}, {1, mix(col, pal::ink, 0.18)}});
}

void gloss(const Pen& p, double cx, double cy, double r, double width) {
  p.stroke(Path().arc(cx, cy, r, M_PI * 1.1, M_PI * 1.38), {withAlpha(pal::white, 0.85), width});
  // A dot as wide as the stroke, just past the arc's end, like a piece broken off the shine.
  const double a = M_PI * 1.47;
  p.fill(Path().circle(cx + r * std::cos(a), cy + r * std::sin(a), width * 0.5),
         Paint::solid(withAlpha(pal::white, 0.85)));
}

void twinkle(const Pen& p, double cx, double cy, double r, Color c, bool outlined) {
  const Path s = art::ui::sparkle(cx, cy, r);
  const double u = p.unit() > 0 ? p.unit() : 1;
  p.fill(s, Paint::solid(c), outlined ? eng::Stroke{pal::ink, 2.5 / u} : eng::Stroke{});
}

void goldStar(const Pen& p, double cx, double cy, double r) {
  Sketch(p)
      .shape(Path().star(cx, cy, r, r * 0.52),
             Paint::radial({cx - r * 0.3, cy - r * 0.35}, 0, {cx, cy}, r,
                           {{0, lighten(pal::gold, 0.7)}, {0.5, pal::gold}, {1, pal::goldDeep}}))
      .draw();
  p.stroke(Path().moveTo(cx - r * 0.42, cy - r * 0.12).lineTo(cx - r * 0.12, cy - r * 0.5),
           {withAlpha(pal::white, 0.9), r * 0.13});
}

void germ(const Pen& p, double x, double y, double r, double a) {
  const Color body = withAlpha(Color::hex(0x8fdc7a), a), line = withAlpha(pal::ink, a * 0.8);
  const double u = p.unit() > 0 ? p.unit() : 1, w = 2.2 / u;
  // Spikes start at the centre and are painted before the body, which then covers their inner
  // ends. Their knobs reach 1.65 r, so a germ of r = 10 needs 16.5 units around it.
  for (int i = 0; i < 7; ++i) {
    const double ang = i * 2 * M_PI / 7 - 0.3;
    const double x1 = x + std::cos(ang) * r * 1.45, y1 = y + std::sin(ang) * r * 1.45;
    p.stroke(Path().moveTo(x, y).lineTo(x1, y1), {line, w});
    p.fill(Path().circle(x1, y1, r * 0.2), Paint::solid(body), {line, w});
  }
  p.fill(Path().circle(x, y, r), Paint::radial({x - r * 0.3, y - r * 0.4}, 0, {x, y}, r,
                                                 {{0, withAlpha(Color::hex(0xd4f7c4), a)}, {1, body}}),
         {line, w});
  p.fill(Path().circle(x - r * 0.35, y - r * 0.15, r * 0.2), Paint::solid(withAlpha(pal::ink, a)));
  p.fill(Path().circle(x + r * 0.35, y - r * 0.15, r * 0.2), Paint::solid(withAlpha(pal::ink, a)));
  p.stroke(Path().arc(x, y + r * 0.1, r * 0.35, 0.3, M_PI - 0.3), {withAlpha(pal::ink, a), w});
}

void glossyHeart(const Pen& p, double cx, double cy, double size, Color c) {
  Sketch(p).shape(Path().heart(cx, cy, size), glossy({cx, cy}, size * 1.1, c)).draw();
  p.stroke(Path().arc(cx - size * 0.45, cy - size * 0.3, size * 0.32, M_PI * 1.05, M_PI * 1.5),
           {withAlpha(pal::white, 0.9), size * 0.16});
}

}  // namespace art::level1::ui
