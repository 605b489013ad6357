/*
 * Paints the mane and tail pieces from a few shared parts. A lock is a ribbon along a spine; the
 * three braid styles pass their own strand placement to one common loop, which first lays a dark
 * body under the strands. Bubbles, ties and bows are drawn in a pen moved and turned to their
 * place, so their shapes are written in local units. Later strokes cover earlier ones, so drawing
 * order decides what lies on top.
 */
#include "art/unicorn/Hair.h"

#include <algorithm>
#include <cmath>

#include "art/style/Palette.h"

namespace art::unicorn {

using eng::Paint;
using eng::Path;

// The second modulo keeps negative indexes in range, as % alone would give a negative result: -1
// becomes (-1 + 4) % 4 = 3, the last colour.
Color hairColor(int i) {
  static constexpr Color kRainbow[4] = {palette::maneA, palette::maneB, palette::maneC, palette::maneD};
  return kRainbow[((i % 4) + 4) % 4];
}

// --- locks

void drawLock(const Pen& p, const Lock& l) {
  const Color c = l.color;
  const Path shape = ribbon(l.spine, l.w0, l.wMid, l.w1);
  p.fill(shape,
         Paint::linear(l.spine.at(0), l.spine.at(1),
                       {{0, deeper(c, 0.14)}, {0.4, c}, {1, lighter(c, 0.45)}}),
         hairInk());
  p.stroke(ribbonLine(l.spine, l.w0, l.wMid, l.w1, 0.32, 0.22, 0.86),
           {withAlpha(deeper(c, 0.35), 0.55), 2});
  p.stroke(ribbonLine(l.spine, l.w0, l.wMid, l.w1, -0.42, 0.1, 0.62), shine(3, 0.7));
}

void drawLocks(const Pen& p, const std::vector<Lock>& locks) {
  for (const Lock& l : locks) drawLock(p, l);
}

// --- braids

namespace {

// v is half the width at right angles to the strand, so the shading runs across it from one edge
// to the other and not along its length.
void strand(const Pen& p, Point c, double angle, double len, double wid, Color col) {
  const Point v = polar(angle + 90, wid / 2);
  p.fill(almond(c, angle, len, wid), shaded(col, c - v, c + v, 0.5, 0.2), hairInk());
  p.stroke(almondShine(c, angle, len, wid), shine(2.5, 0.75));
}

// A negative last means all strands and a larger one is cut to n: with 8 lobes, -1 and 20 both
// give 8, while 3 stays 3.
int lastOf(int last, int n) { return last < 0 ? n : std::min(last, n); }

double widthAt(const Braid& b, double t) { return b.w0 + (b.w1 - b.w0) * t; }

// The hair body under the strands of lobes [first, last), so no gap shows between them.
void underlay(const Pen& p, const Braid& b, int first, int last, Color col) {
  // The body reaches 0.2 of a lobe past the drawn range, clamped to the spine. For lobes 2 to 4 of
  // 8 (last = 5) it runs from 1.8 / 8 = 0.225 to 5.2 / 8 = 0.65. Widths are taken from the whole
  // braid's taper, so pieces drawn separately line up.
  const double t0 = std::max(0.0, (first - 0.2) / b.lobes), t1 = std::min(1.0, (last + 0.2) / b.lobes);
  const Spine part = b.spine.sub(t0, t1);
  // Narrower than the braid, so the strands overhang the body and form the outer edge.
  const double k = 0.82;
  p.fill(ribbon(part, widthAt(b, t0) * k, widthAt(b, (t0 + t1) / 2) * k, widthAt(b, t1) * k, 24),
         Paint::solid(deeper(col, 0.28)), hairInk());
}

template <class Lobe>
void strands(const Pen& p, const Braid& b, int first, int last, Color under, Lobe&& lobe) {
  // An empty range must return before the underlay, which would otherwise still paint a short stub
  // from its 0.2 margins.
  last = lastOf(last, b.lobes);
  if (first >= last) return;
  underlay(p, b, first, last, under);
  for (int i = first; i < last; ++i) lobe(i, braidT(b, i), b.spine.length() / b.lobes);
}

}  // namespace

// The middle of lobe i's share of the spine, as a fraction from 0 to 1: with 8 lobes, lobe 0 gives
// 0.0625.
double braidT(const Braid& b, int i) { return (i + 0.5) / b.lobes; }

void drawBraid(const Pen& p, const Braid& b, int first, int last) {
  const Color under = b.oneColour ? hairColor(b.colour) : palette::maneB;
  strands(p, b, first, last, under, [&](int i, double t, double spacing) {
    // Even and odd strands shift to opposite sides by a fifth of the width and lean opposite ways.
    // The sizes follow the larger of width and spacing, so strands overlap even on a long, thin
    // braid: width 30 and spacing 30 give a strand 69 long and 39 wide, wider than its own share
    // of the spine.
    const double side = (i % 2 == 0) ? -1 : 1;
    const double w = widthAt(b, t);
    const Point c = b.spine.at(t) + b.spine.normal(t) * (side * w * 0.2);
    // strands lean in towards the middle, so the braid reads as chevrons along its length
    strand(p, c, b.spine.angleDeg(t) - side * b.slant, std::max(w * 0.88, spacing * 2.3),
           std::max(spacing * 1.3, w * 0.36),
           b.oneColour ? (i % 2 ? hairColor(b.colour) : lighter(hairColor(b.colour), 0.4)) : hairColor(b.colour + i % 3));
  });
}

// The lean is fixed at 52 degrees, so b.slant has no effect here. Each strand is 1.9 spacings wide
// and covers much of the one before it.
void drawFishtail(const Pen& p, const Braid& b, int first, int last) {
  strands(p, b, first, last, hairColor(b.colour), [&](int i, double t, double spacing) {
    const double side = (i % 2 == 0) ? -1 : 1;
    const double w = widthAt(b, t);
    const Point c = b.spine.at(t) + b.spine.normal(t) * (side * w * 0.23);
    strand(p, c, b.spine.angleDeg(t) - side * 52, w * 0.7, spacing * 1.9, hairColor(b.colour + (i % 2)));
  });
}

// Strands stay centred on the spine and all lean by b.slant to the same side; this, without the
// alternating shift, makes the hair look wound and not plaited.
void drawTwist(const Pen& p, const Braid& b, int first, int last) {
  const Color base = hairColor(b.colour);
  strands(p, b, first, last, base, [&](int i, double t, double spacing) {
    const double w = widthAt(b, t);
    strand(p, b.spine.at(t), b.spine.angleDeg(t) + b.slant, std::max(w * 1.05, spacing * 1.6), spacing * 1.5,
           i % 2 ? base : lighter(base, 0.35));
  });
}

void drawBubble(const Pen& p, const Spine& s, int i, int n, double width, Color col) {
  const double t = (i + 0.5) / n;
  // Each section is 12% longer than its share, so neighbours overlap and leave no gap. A spine of
  // 200 in 5 sections gives 40 * 1.12 = 44.8, which is 2.4 over at both ends.
  const double len = s.length() / n * 1.12;
  // From here x runs along the spine and y across it, so h is half the length and w half the
  // width.
  const Pen q = p.at(s.at(t).x, s.at(t).y).rotated(s.angleDeg(t));
  const double h = len / 2, w = width / 2;
  q.fill(Path().ellipse(0, 0, h, w),
         Paint::radial({-h * 0.25, -w * 0.45}, 0, {0, 0}, std::max(h, w) * 1.05,
                       {{0, lighter(col, 0.6)}, {0.5, col}, {1, deeper(col, 0.2)}}),
         hairInk());
  // hair strands running through the section
  for (double k : {-0.45, 0.0, 0.45}) {
    q.stroke(Path().moveTo(-h * 0.8, k * w * 0.6).quadTo(0, k * w * 1.25, h * 0.8, k * w * 0.6),
             {withAlpha(deeper(col, 0.3), 0.55), 2});
  }
  q.stroke(Path().moveTo(-h * 0.55, -w * 0.55).quadTo(-h * 0.1, -w * 0.85, h * 0.3, -w * 0.7),
           shine(3.5, 0.8));
}

void drawTie(const Pen& p, Point c, double angleDeg, double width, Color col) {
  const Pen q = p.at(c.x, c.y).rotated(angleDeg);
  q.fill(Path().roundRect(-6, -width / 2, 12, width, 6), shaded(col, {0, -width / 2}, {0, width / 2}, 0.5, 0.25),
         hairInk());
  q.stroke(Path().moveTo(-2.5, -width * 0.32).lineTo(-2.5, width * 0.1), shine(2.5, 0.8));
}

void drawTuft(const Pen& p, Point c, double angleDeg, double length, double width, int colour) {
  // The middle lock comes last, so it lies over the two side ones; it is also the longest, at 1.1
  // of the length against 0.9.
  const double spread[3] = {-20, 20, 0};
  for (int k = 0; k < 3; ++k) {
    const double a = angleDeg + spread[k];
    const Point end = c + polar(a, length * (k == 2 ? 1.1 : 0.9));
    // The midpoint turns back 0.4 of the spread towards the centre line, so side locks curve
    // outwards: the one at -20 degrees passes its middle at -12.
    const Point mid = c + polar(a - spread[k] * 0.4, length * 0.5);
    Spine s(c);
    s.to(mid, lerp(mid, end, 0.6) + polar(a + 90, spread[k] * 0.25), end);
    drawLock(p, {s, width * 0.42, width * 0.5, 0, hairColor(colour + k)});
  }
}

// --- bows and beads

void drawBowPart(const Pen& p, Point c, double size, Color col, BowPart part, double angleDeg) {
  const Pen q = p.at(c.x, c.y).rotated(angleDeg).scaled(size);
  // The pen is scaled by size, so line widths are divided by it first: at size 40 a width of 3 is
  // given as 0.075 and drawn as 3 again. The size must not be zero.
  const double s = 1.0 / size;  // outline widths stay constant
  const eng::Stroke line = {palette::ink, 3 * s};
  // m is -1 for the left and 1 for the right; it multiplies the x values only, so one outline
  // serves as both mirrored halves.
  auto loop = [&](double m) {
    const Path shape = blob({{0, 0}, {m * 0.22, -0.26}, {m * 0.48, -0.22}, {m * 0.53, 0.06}, {m * 0.34, 0.2}});
    q.fill(shape, Paint::radial({m * 0.3, -0.1}, 0, {m * 0.3, 0}, 0.36,
                                {{0, lighter(col, 0.55)}, {0.6, col}, {1, deeper(col, 0.22)}}),
           line);
    q.stroke(Path().moveTo(m * 0.08, -0.02).quadTo(m * 0.24, -0.06, m * 0.36, 0.04),
             {withAlpha(deeper(col, 0.35), 0.8), 2.5 * s});
    q.stroke(Path().moveTo(m * 0.2, -0.18).quadTo(m * 0.34, -0.22, m * 0.44, -0.15), {withAlpha(palette::white, 0.8), 2.5 * s});
  };
  auto tail = [&](double m) {
    Path t;
    t.moveTo(m * 0.02, 0.04)
        .cubicTo(m * 0.1, 0.18, m * 0.16, 0.34, m * 0.26, 0.52)
        .lineTo(m * 0.18, 0.47)
        .lineTo(m * 0.12, 0.56)
        .cubicTo(m * 0.06, 0.38, m * 0.0, 0.24, -m * 0.06, 0.08)
        .close();
    q.fill(t, shaded(col, {0, 0}, {m * 0.2, 0.5}, 0.3, 0.25), line);
  };
  switch (part) {
    case BowPart::LeftLoop: loop(-1); break;
    case BowPart::RightLoop: loop(1); break;
    case BowPart::LeftTail: tail(-1); break;
    case BowPart::RightTail: tail(1); break;
    case BowPart::Knot:
      q.fill(Path().ellipse(0, 0, 0.11, 0.13), glossy(col, {-0.03, -0.05}, 0.14, 0.5, 0.25), line);
      break;
  }
}

// Tails first, then loops, then the knot, which hides where they all meet. Code that draws the
// parts one at a time needs the same order for the same look.
void drawBow(const Pen& p, Point c, double size, Color col, double angleDeg) {
  for (BowPart part : {BowPart::LeftTail, BowPart::RightTail, BowPart::LeftLoop, BowPart::RightLoop, BowPart::Knot})
    drawBowPart(p, c, size, col, part, angleDeg);
}

void drawBead(const Pen& p, Point c, double r, Color col) {
  p.fill(Path().circle(c.x, c.y, r), glossy(col, {c.x - r * 0.35, c.y - r * 0.4}, r * 1.3, 0.6, 0.25), hairInk());
  p.fill(Path().circle(c.x - r * 0.35, c.y - r * 0.38, r * 0.26), Paint::solid(withAlpha(palette::white, 0.9)));
}

void drawTwinkle(const Pen& p, Point c, double r, Color col) {
  Path s;
  // The curves' control points lie only 0.16 of r from the centre on each axis, which pulls the
  // sides in and leaves four thin points.
  const double k = 0.16 * r;
  s.moveTo(c.x, c.y - r)
      .quadTo(c.x + k, c.y - k, c.x + r, c.y)
      .quadTo(c.x + k, c.y + k, c.x, c.y + r)
      .quadTo(c.x - k, c.y + k, c.x - r, c.y)
      .quadTo(c.x - k, c.y - k, c.x, c.y - r)
      .close();
  p.fill(s, Paint::radial(c, r, {{0, palette::white}, {0.35, lighter(col, 0.3)}, {1, col}}));
}

}  // namespace art::unicorn
