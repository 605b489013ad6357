/*
 * Builds the geometry and paints that the other drawing code combines: point and colour
 * arithmetic, sampled curves, and closed or open paths. A Spine flattens its cubics into points
 * with a running length beside each, so every position lookup goes through segmentAt and is spaced
 * by distance, not by curve parameter. Ribbons walk a spine and step sideways along its normal by
 * half of a width profile. Almonds are laid out in a local frame and then turned into place, while
 * blob and curve pass smoothly through given points.
 */
#include "art/unicorn/Shapes.h"

#include <algorithm>
#include <cmath>

#include "art/style/Palette.h"

namespace art::unicorn {

Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
Point operator*(Point a, double k) { return {a.x * k, a.y * k}; }
Point lerp(Point a, Point b, double t) { return a + (b - a) * t; }
Point polar(double angleDeg, double r) {
  const double a = angleDeg * M_PI / 180.0;
  return {std::cos(a) * r, std::sin(a) * r};
}

Color mix(Color a, Color b, double t) {
  // Keep t within 0..1: the rounded result is cast to uint8_t, so a value beyond 255 would wrap.
  // From 200 to 100 at t = 0.25 gives 175.
  auto m = [t](uint8_t x, uint8_t y) { return uint8_t(std::lround(x + (y - x) * t)); };
  return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Color deeper(Color c, double t) {
  // The target colour carries c's own alpha, so mixing shifts the hue and leaves the opacity
  // alone.
  return mix(c, Color::hex(0x6a2f86, c.a / 255.0), t);
}

eng::Stroke ink(double width) { return {palette::ink, width}; }
eng::Stroke hairInk() { return {palette::ink, 3}; }
eng::Stroke shine(double width, double alpha) { return {withAlpha(palette::white, alpha), width}; }

// --- spine

Spine& Spine::to(Point c1, Point c2, Point end) {
  // The spine must already have a start point, because the last point and last length are read
  // straight away.
  const Point p0 = pts_.back();
  constexpr int kSteps = 24;
  // Starts at 1 because p0 is already stored. Each step adds to both pts_ and len_, which must
  // stay the same size for segmentAt to index them together.
  for (int i = 1; i <= kSteps; ++i) {
    const double t = double(i) / kSteps, u = 1 - t;
    const Point p = p0 * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + end * (t * t * t);
    len_.push_back(len_.back() + std::hypot(p.x - pts_.back().x, p.y - pts_.back().y));
    pts_.push_back(p);
  }
  return *this;
}

Spine& Spine::line(Point end) {
  const Point p0 = pts_.back();
  // Control points at the thirds make the cubic a straight line with evenly spaced samples.
  return to(lerp(p0, end, 1.0 / 3), lerp(p0, end, 2.0 / 3), end);
}

// Finds the segment holding the distance t * length() and how far along it that lies. With lengths
// 0, 10, 30 and t = 0.5, d is 15, the segment is 1 to 2 and local is 0.25. Needs at least two
// points, which callers check first.
size_t Spine::segmentAt(double t, double& local) const {
  const double d = std::clamp(t, 0.0, 1.0) * length();
  size_t i = size_t(std::upper_bound(len_.begin(), len_.end(), d) - len_.begin());
  // At t = 1 upper_bound runs off the end, so the index is pulled back to the last segment.
  i = std::clamp<size_t>(i, 1, pts_.size() - 1);
  const double span = len_[i] - len_[i - 1];
  local = span > 0 ? (d - len_[i - 1]) / span : 0;
  return i;
}

Point Spine::at(double t) const {
  if (pts_.size() < 2) return pts_.empty() ? Point{} : pts_[0];
  double k;
  const size_t i = segmentAt(t, k);
  return lerp(pts_[i - 1], pts_[i], k);
}

// The direction is that of the straight segment at t, so it changes in small steps from one sample
// to the next. A spine too short or of no length answers {1, 0}, which keeps ribbons and angles
// defined.
Point Spine::tangent(double t) const {
  if (pts_.size() < 2) return {1, 0};
  double k;
  const size_t i = segmentAt(t, k);
  const Point d = pts_[i] - pts_[i - 1];
  const double n = std::hypot(d.x, d.y);
  return n > 0 ? d * (1 / n) : Point{1, 0};
}

Point Spine::normal(double t) const {
  const Point d = tangent(t);
  return {-d.y, d.x};
}

double Spine::angleDeg(double t) const {
  const Point d = tangent(t);
  return std::atan2(d.y, d.x) * 180.0 / M_PI;
}

// Resamples evenly by distance instead of copying points, so the new lengths are measured along
// the new chords and t runs 0..1 over the part.
Spine Spine::sub(double t0, double t1, int samples) const {
  Spine out(at(t0));
  for (int i = 1; i <= samples; ++i) {
    const Point q = at(t0 + (t1 - t0) * i / samples);
    out.len_.push_back(out.len_.back() + std::hypot(q.x - out.pts_.back().x, q.y - out.pts_.back().y));
    out.pts_.push_back(q);
  }
  return out;
}

// --- ribbons

namespace {

// The parabola through w0 at t = 0, wMid at 0.5 and w1 at 1. It can swell past its inputs: 24, 26,
// 0 gives 28.5 at t = 0.25. It can also dip below zero, as 40, 5, 0 does at 0.75, hence the floor.
double profile(double t, double w0, double wMid, double w1) {
  const double w = w0 * 2 * (t - 0.5) * (t - 1) - wMid * 4 * t * (t - 1) + w1 * 2 * t * (t - 0.5);
  return std::max(0.0, w);
}

}  // namespace

eng::Path ribbon(const Spine& s, double w0, double wMid, double w1, int samples) {
  std::vector<Point> left, right;
  for (int i = 0; i <= samples; ++i) {
    const double t = double(i) / samples;
    const Point c = s.at(t), n = s.normal(t);
    const double h = profile(t, w0, wMid, w1) / 2;
    left.push_back(c + n * h);
    right.push_back(c - n * h);
  }
  eng::Path p;
  p.moveTo(left[0].x, left[0].y);
  for (size_t i = 1; i < left.size(); ++i) p.lineTo(left[i].x, left[i].y);
  // The control points sit ahead of both corners, so the cap bulges by three quarters of d. A tip
  // of 2 or less is closed by a straight line.
  if (w1 > 2) {  // rounded tip
    const Point d = s.tangent(1) * (w1 / 2 * 0.55);
    const Point a = left.back() + d, b = right.back() + d;
    p.cubicTo(a.x, a.y, b.x, b.y, right.back().x, right.back().y);
  }
  for (size_t i = right.size(); i-- > 0;) p.lineTo(right[i].x, right[i].y);
  if (w0 > 2) {  // rounded root
    const Point d = s.tangent(0) * (-w0 / 2 * 0.55);
    const Point a = right[0] + d, b = left[0] + d;
    p.cubicTo(a.x, a.y, b.x, b.y, left[0].x, left[0].y);
  }
  p.close();
  return p;
}

// Pass the same three widths as to ribbon(), or the line drifts off the lock. A side of 1 or -1
// lands on an edge.
eng::Path ribbonLine(const Spine& s, double w0, double wMid, double w1, double side, double t0,
                     double t1, int samples) {
  eng::Path p;
  for (int i = 0; i <= samples; ++i) {
    const double t = t0 + (t1 - t0) * i / samples;
    const Point q = s.at(t) + s.normal(t) * (profile(t, w0, wMid, w1) / 2 * side);
    if (i == 0) p.moveTo(q.x, q.y); else p.lineTo(q.x, q.y);
  }
  return p;
}

// --- strands

namespace {

// Local almond point (x along the axis, y across) to drawing units.
struct Frame {
  Point c, u, v;
  Point operator()(double x, double y) const { return c + u * x + v * y; }
};

Frame frameOf(Point c, double angleDeg) {
  const Point u = polar(angleDeg, 1);
  // The second axis is the first turned by 90 degrees, so at angle 0 local y points down the
  // screen.
  return {c, u, {-u.y, u.x}};
}

}  // namespace

eng::Path almond(Point c, double angleDeg, double length, double width) {
  const Frame f = frameOf(c, angleDeg);
  const double h = length / 2, w = width / 2;
  eng::Path p;
  auto M = [&](double x, double y) { const Point q = f(x, y); p.moveTo(q.x, q.y); };
  auto C = [&](double x1, double y1, double x2, double y2, double x, double y) {
    const Point a = f(x1, y1), b = f(x2, y2), e = f(x, y);
    p.cubicTo(a.x, a.y, b.x, b.y, e.x, e.y);
  };
  M(-h, 0);
  C(-h * 0.94, -w * 0.5, -h * 0.55, -w, 0, -w);
  C(h * 0.55, -w, h * 0.94, -w * 0.5, h, 0);
  C(h * 0.94, w * 0.5, h * 0.55, w, 0, w);
  C(-h * 0.55, w, -h * 0.94, w * 0.5, -h, 0);
  p.close();
  return p;
}

eng::Path almondShine(Point c, double angleDeg, double length, double width) {
  const Frame f = frameOf(c, angleDeg);
  const double h = length / 2, w = width / 2;
  const Point a = f(-h * 0.45, -w * 0.35), b = f(-h * 0.1, -w * 0.62), e = f(h * 0.3, -w * 0.5);
  eng::Path p;
  p.moveTo(a.x, a.y).quadTo(b.x, b.y, e.x, e.y);
  return p;
}

// Each piece takes its tangents from the neighbours of its two ends, with indices wrapping round
// to close the loop. Adding n before subtracting 1 keeps the unsigned index from underflowing.
// Fewer than three points give an empty path.
eng::Path blob(const std::vector<Point>& pts) {
  eng::Path p;
  const size_t n = pts.size();
  if (n < 3) return p;
  p.moveTo(pts[0].x, pts[0].y);
  for (size_t i = 0; i < n; ++i) {
    const Point p0 = pts[(i + n - 1) % n], p1 = pts[i], p2 = pts[(i + 1) % n], p3 = pts[(i + 2) % n];
    const Point c1 = p1 + (p2 - p0) * (1.0 / 6), c2 = p2 - (p3 - p1) * (1.0 / 6);
    p.cubicTo(c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
  }
  p.close();
  return p;
}

// Building the vector explicitly selects the other overload; passing pts on would call this one
// again.
eng::Path blob(std::initializer_list<Point> pts) { return blob(std::vector<Point>(pts)); }

void append(eng::Path& to, const eng::Path& more) {
  for (const eng::PathCmd& c : more.cmds()) {
    switch (c.op) {
      case eng::PathCmd::Op::Move: to.moveTo(c.p[0].x, c.p[0].y); break;
      case eng::PathCmd::Op::Line: to.lineTo(c.p[0].x, c.p[0].y); break;
      case eng::PathCmd::Op::Cubic: to.cubicTo(c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y); break;
      case eng::PathCmd::Op::Close: to.close(); break;
    }
  }
}

eng::Path curve(std::initializer_list<Point> list) {
  const std::vector<Point> pts(list);
  eng::Path p;
  const size_t n = pts.size();
  if (n < 2) return p;
  p.moveTo(pts[0].x, pts[0].y);
  for (size_t i = 0; i + 1 < n; ++i) {
    // An open curve has no neighbour beyond its ends, so the end point stands in for it.
    const Point p0 = pts[i == 0 ? 0 : i - 1], p1 = pts[i], p2 = pts[i + 1],
                p3 = pts[i + 2 < n ? i + 2 : n - 1];
    const Point c1 = p1 + (p2 - p0) * (1.0 / 6), c2 = p2 - (p3 - p1) * (1.0 / 6);
    p.cubicTo(c1.x, c1.y, c2.x, c2.y, p2.x, p2.y);
  }
  return p;
}

eng::Paint shaded(Color base, Point lit, Point dark, double light, double shade) {
  return eng::Paint::linear(lit, dark, {{0, lighter(base, light)}, {0.5, base}, {1, deeper(base, shade)}});
}

eng::Paint glossy(Color base, Point hi, double radius, double light, double shade) {
  return eng::Paint::radial(hi, radius, {{0, lighter(base, light)}, {0.55, base}, {1, deeper(base, shade)}});
}

}  // namespace art::unicorn
