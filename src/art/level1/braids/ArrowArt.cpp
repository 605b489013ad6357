/*
 * Paints an arrow in layers, back to front: glow, shadow, body, chevrons, head, start dot and
 * twinkle. The input line is first measured by arc length, so each part can ask for a position or
 * direction at a distance from the start, however unevenly the points are spaced. The total length
 * then sets the sizes, and the same outline builders serve both the shadow and the golden shapes,
 * which keeps the two in step.
 */
#include "art/level1/braids/ArrowArt.h"

#include <algorithm>
#include <cmath>

#include "art/style/Palette.h"
#include "art/unicorn/Hair.h"
#include "art/unicorn/Pen.h"
#include "art/unicorn/Shapes.h"

namespace art::level1::braids {

namespace {

namespace pal = palette;
namespace u = art::unicorn;
using eng::Paint;
using eng::Path;
using eng::Point;
using u::operator+;
using u::operator-;
using u::operator*;

// The parts' sizes for an arrow of length L: full size from about 105 units, smaller on
// short strokes so that a body still shows between the dot and the head.
struct Sizes {
  // The order matters: members are initialised as declared, and headHalf and bodyEnd are computed
  // from head. For L = 120 the head is 40, its half width 27.2, the body's end 13 and the dot 17;
  // for L = 60 they are 27, 18.36, 10 and 13.
  double head, headHalf, bodyStart, bodyEnd, dot;  // body: half widths
  explicit Sizes(double L)
      : head(std::clamp(L * 0.38, 27.0, 40.0)),
        headHalf(head * 0.68),
        bodyStart(7),
        bodyEnd(std::clamp(head * 0.33, 10.0, 13.0)),
        dot(std::clamp(L * 0.19, 13.0, 17.0)) {}
};
constexpr eng::Color kGlow = eng::Color::hex(0xfffbe2);

double len(Point p) { return std::hypot(p.x, p.y); }
// A vector of no length gives (1, 0) instead of a division by zero, so coincident points still
// yield a usable direction.
Point unit(Point p) { const double l = len(p); return l > 1e-9 ? p * (1 / l) : Point{1, 0}; }
Point perp(Point p) { return {-p.y, p.x}; }

// A line with positions by arc length.
struct Walk {
  std::vector<Point> pts;
  // Runs parallel to pts: at[i] is the distance from the start to pts[i], so it begins with 0 and
  // never falls.
  std::vector<double> at;
  explicit Walk(const std::vector<Point>& p) : pts(p) {
    at.push_back(0);
    for (size_t i = 1; i < pts.size(); ++i) at.push_back(at.back() + len(pts[i] - pts[i - 1]));
  }
  double length() const { return at.back(); }
  // Takes the first segment that ends at or past d; the last one takes anything beyond. With at =
  // {0, 10, 30}, d = 15 lies a quarter of the way along the second segment. Distances outside the
  // line land on its ends.
  Point point(double d) const {
    for (size_t i = 1; i < pts.size(); ++i)
      if (d <= at[i] || i + 1 == pts.size()) {
        // Repeated points make a segment of no length; k = 0 then avoids dividing by zero.
        const double seg = at[i] - at[i - 1], k = seg > 1e-9 ? std::clamp((d - at[i - 1]) / seg, 0.0, 1.0) : 0;
        return u::lerp(pts[i - 1], pts[i], k);
      }
    return pts.back();
  }
  // Looks 2 units to each side, which softens corners; at the ends the span is cut to the line and
  // becomes one-sided.
  Point tangent(double d) const { return unit(point(std::min(d + 2, length())) - point(std::max(d - 2, 0.0))); }
};

Path polyline(const Walk& w, double from, double to, int n = 24) {
  Path p;
  for (int i = 0; i <= n; ++i) {
    const Point q = w.point(from + (to - from) * i / n);
    i ? p.lineTo(q.x, q.y) : p.moveTo(q.x, q.y);
  }
  return p;
}

// The body: a strip widening from the start to the head.
Path body(const Walk& w, const Sizes& z, double end, int n = 32) {
  std::vector<Point> left, right;
  for (int i = 0; i <= n; ++i) {
    const double d = end * i / n, k = double(i) / n;
    // Half the width goes to each side of the line: with 7 at the start and 13 at the end, it is
    // 10 half way.
    const Point c = w.point(d), nrm = perp(w.tangent(d)) * (z.bodyStart + (z.bodyEnd - z.bodyStart) * k);
    left.push_back(c + nrm);
    right.push_back(c - nrm);
  }
  Path p;
  p.moveTo(left[0].x, left[0].y);
  for (size_t i = 1; i < left.size(); ++i) p.lineTo(left[i].x, left[i].y);
  // Back along the other side in reverse, so the outline doesn't cross itself. The test comes
  // before the decrement takes effect in the body, which lets an unsigned index reach 0 and stop.
  for (size_t i = right.size(); i-- > 0;) p.lineTo(right[i].x, right[i].y);
  return p.close();
}

Path head(const Sizes& z, Point tip, Point dir) {
  // Needs a unit dir, as the sizes are multiplied straight into it.
  const Point base = tip - dir * z.head, side = perp(dir) * z.headHalf;
  // The control point lies 6 ahead of the base, so the curved back edge dips 3 at its middle.
  const Point l = base + side, r = base - side, notch = base + dir * 6;
  Path p;
  p.moveTo(tip.x, tip.y).lineTo(l.x, l.y).quadTo(notch.x, notch.y, r.x, r.y).close();
  return p;
}

Path chevron(Point c, Point dir, double size) {
  // At size 8 the arms reach 5.6 to each side, within the body's least half width of 7.
  const Point back = c - dir * size * 0.5, side = perp(dir) * size * 0.7, front = c + dir * size * 0.5;
  Path p;
  p.moveTo(back.x + side.x, back.y + side.y).lineTo(front.x, front.y).lineTo(back.x - side.x, back.y - side.y);
  return p;
}

}  // namespace

eng::DrawingPtr arrowPicture(const std::vector<Point>& line) {
  auto d = eng::Drawing::make();
  // A single point has no direction, so the caller gets an empty drawing rather than null.
  if (line.size() < 2) return d;
  const u::Pen pen(*d);
  const Walk w(line);
  const double L = w.length();
  const Sizes z(L);
  // The body runs 4 past the head's base, enough to fill the 3-unit dip in its back edge. On very
  // short lines it keeps at least 40% of the length: for L = 30, 12 instead of 7.
  const double bodyEnd = std::max(L - z.head + 4, L * 0.4);
  // the head points from where the line enters it, so its base sits on the line
  const Point tip = line.back(), dir = unit(tip - w.point(L - z.head)), start = line.front();
  const Point drop{0, 4};

  // the glow and the drop shadow: drawn, never counted in the box
  pen.ghost();
  const Point headMid = tip - dir * (z.head * 0.45);
  // Widest and faintest first: with a body half width of 13 the strokes are 52, 44 and 36 wide,
  // and their overlap brightens towards the line.
  for (int i = 0; i < 3; ++i)
    pen.stroke(polyline(w, 0, L - z.head * 0.6), {u::withAlpha(kGlow, 0.14 + 0.07 * i), 2 * z.bodyEnd + 26 - 8 * i});
  for (Point c : {headMid, start}) {
    const double r = c.x == start.x && c.y == start.y ? z.dot + 18 : z.head * 1.05;
    pen.fill(eng::Path().circle(c.x, c.y, r), Paint::radial(c, r, {{0, u::withAlpha(kGlow, 0.85)}, {0.6, u::withAlpha(kGlow, 0.5)},
                                                                  {1, u::withAlpha(kGlow, 0)}}));
  }
  const u::Pen shadow = pen.with(eng::Affine::translate(drop.x, drop.y));
  // The shadow repeats the three shapes 4 lower and is painted before them, so they cover all but
  // its lower rim.
  shadow.fill(body(w, z, bodyEnd), Paint::solid(pal::shadow));
  shadow.fill(head(z, tip, dir), Paint::solid(pal::shadow));
  shadow.fill(eng::Path().circle(start.x, start.y, z.dot), Paint::solid(pal::shadow));
  pen.ghost(false);

  // the body and its chevrons
  const Paint gold = Paint::linear(start, tip, {{0, u::lighter(pal::gold, 0.45)}, {1, pal::gold}});
  pen.fill(body(w, z, bodyEnd), gold, u::ink(3.5));
  pen.stroke(polyline(w, z.dot, bodyEnd - 4, 16), u::shine(2.5, 0.5));
  const double room = bodyEnd - z.dot;
  // For L = 120 the room is 84 - 17 = 67, so one chevron sits at 52.5; for L = 200 it is 147 and
  // two split it into thirds.
  const int chevrons = room > 80 ? 2 : room > 40 ? 1 : 0;
  for (int i = 0; i < chevrons; ++i) {
    const double at = z.dot + 4 + (room - 4) * (i + 1) / (chevrons + 1);
    pen.stroke(chevron(w.point(at), w.tangent(at), 8), {pal::white, 3});
  }
  // the head
  const Point mid = tip - dir * (z.head * 0.55);
  pen.fill(head(z, tip, dir), Paint::radial(mid + perp(dir) * 6, z.head,
                                         {{0, u::lighter(pal::gold, 0.55)}, {0.6, pal::gold}, {1, pal::goldDeep}}),
           u::ink(4));
  // the start dot: green for go, glossy
  pen.fill(eng::Path().circle(start.x, start.y, z.dot),
           u::glossy(pal::go, start + Point{-5, -6}, z.dot * 1.3), u::ink(4));
  // The arc runs through the upper left of the dot, the same side as the offset of its glossy
  // fill.
  pen.stroke(eng::Path().arc(start.x, start.y, z.dot - 5, M_PI * 1.05, M_PI * 1.45), u::shine(3, 0.9));
  pen.fill(eng::Path().circle(start.x, start.y, 4), Paint::solid(pal::white));
  // a twinkle by the head
  u::drawTwinkle(pen, tip + perp(dir) * (z.headHalf + 4) - dir * 10, 8, pal::maneD);
  return d;
}

}  // namespace art::level1::braids
