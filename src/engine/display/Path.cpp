// Path builders and flattening.
#include <algorithm>
#include <cmath>

#include "engine/display/ArcCubics.h"
#include "engine/display/Drawing.h"
#include "engine/display/Flatten.h"

namespace eng {

namespace {

bool near(Point a, Point b) { return std::abs(a.x - b.x) < 1e-9 && std::abs(a.y - b.y) < 1e-9; }

}  // namespace

Path& Path::moveTo(double x, double y) {
  PathCmd c;
  c.op = PathCmd::Op::Move;
  c.p[0] = {x, y};
  cmds_.push_back(c);
  start_ = cur_ = {x, y};
  return *this;
}

Path& Path::lineTo(double x, double y) {
  if (cmds_.empty()) return moveTo(x, y);
  PathCmd c;
  c.op = PathCmd::Op::Line;
  c.p[0] = {x, y};
  cmds_.push_back(c);
  cur_ = {x, y};
  return *this;
}

Path& Path::cubicTo(double x1, double y1, double x2, double y2, double x, double y) {
  if (cmds_.empty()) moveTo(x1, y1);
  PathCmd c;
  c.op = PathCmd::Op::Cubic;
  c.p[0] = {x1, y1};
  c.p[1] = {x2, y2};
  c.p[2] = {x, y};
  cmds_.push_back(c);
  cur_ = {x, y};
  return *this;
}

Path& Path::quadTo(double cx, double cy, double x, double y) {
  if (cmds_.empty()) moveTo(cx, cy);
  const Point p0 = cur_;
  return cubicTo(p0.x + 2.0 / 3.0 * (cx - p0.x), p0.y + 2.0 / 3.0 * (cy - p0.y),
                 x + 2.0 / 3.0 * (cx - x), y + 2.0 / 3.0 * (cy - y), x, y);
}

Path& Path::close() {
  if (cmds_.empty() || cmds_.back().op == PathCmd::Op::Close) return *this;
  PathCmd c;
  c.op = PathCmd::Op::Close;
  cmds_.push_back(c);
  cur_ = start_;
  return *this;
}

Path& Path::rect(double x, double y, double w, double h) {
  return moveTo(x, y).lineTo(x + w, y).lineTo(x + w, y + h).lineTo(x, y + h).close();
}

Path& Path::roundRect(double x, double y, double w, double h, double r) {
  if (w < 0) { x += w; w = -w; }
  if (h < 0) { y += h; h = -h; }
  r = std::min({r, w / 2, h / 2});
  if (r <= 0) return rect(x, y, w, h);
  moveTo(x + r, y);
  arc(x + w - r, y + r, r, -M_PI / 2, 0);
  arc(x + w - r, y + h - r, r, 0, M_PI / 2);
  arc(x + r, y + h - r, r, M_PI / 2, M_PI);
  arc(x + r, y + r, r, M_PI, 1.5 * M_PI);
  return close();
}

namespace {

// The whole unit circle's quarters, as unitArcCubics makes them, made once: the washing
// clips draw thousands of ellipses a second.
struct UnitCircle {
  Point q[4][3];
};
const UnitCircle& unitCircle() {
  static const UnitCircle c = [] {
    UnitCircle u{};
    int i = 0;
    unitArcCubics(0, 2 * M_PI, [&](Point a, Point b, Point e) {
      if (i < 4) u.q[i][0] = a, u.q[i][1] = b, u.q[i][2] = e;
      ++i;
    });
    return u;
  }();
  return c;
}

}  // namespace

Path& Path::ellipse(double cx, double cy, double rx, double ry) {
  if (cmds_.empty()) cmds_.reserve(6);  // a move, four quarters and the close
  moveTo(cx + rx, cy);
  const Point c{cx, cy};
  const double cp = std::cos(0.0), sp = std::sin(0.0);
  for (const auto& q : unitCircle().q) {
    const Point a = onEllipse(q[0], c, rx, ry, cp, sp), b = onEllipse(q[1], c, rx, ry, cp, sp),
                e = onEllipse(q[2], c, rx, ry, cp, sp);
    cubicTo(a.x, a.y, b.x, b.y, e.x, e.y);
  }
  return close();
}

Path& Path::star(double cx, double cy, double outer, double inner, int points) {
  points = std::max(points, 2);
  for (int i = 0; i < 2 * points; ++i) {
    const double t = -M_PI / 2 + i * M_PI / points;
    const double r = i % 2 == 0 ? outer : inner;
    const double x = cx + r * std::cos(t), y = cy + r * std::sin(t);
    if (i == 0) moveTo(x, y); else lineTo(x, y);
  }
  return close();
}

Path& Path::heart(double cx, double cy, double size) {
  // Drawn in a unit box 2 wide, from the dip between the lobes round the left lobe, down to
  // the tip and back up the right; shifted so the box is centred on (cx, cy).
  const double s = size, oy = cy - 0.07 * size;
  auto X = [&](double u) { return cx + u * s; };
  auto Y = [&](double v) { return oy + v * s; };
  moveTo(X(0), Y(-0.45));
  cubicTo(X(-0.15), Y(-0.95), X(-1), Y(-0.95), X(-1), Y(-0.3));
  cubicTo(X(-1), Y(0.25), X(-0.4), Y(0.5), X(0), Y(0.95));
  cubicTo(X(0.4), Y(0.5), X(1), Y(0.25), X(1), Y(-0.3));
  cubicTo(X(1), Y(-0.95), X(0.15), Y(-0.95), X(0), Y(-0.45));
  return close();
}

// The sweep follows a1 - a0: positive turns clockwise on screen, negative the other way.
Path& Path::arc(double cx, double cy, double r, double a0, double a1) {
  const Point s{cx + r * std::cos(a0), cy + r * std::sin(a0)};
  if (cmds_.empty() || cmds_.back().op == PathCmd::Op::Close) moveTo(s.x, s.y);
  else if (!near(cur_, s)) lineTo(s.x, s.y);
  if (a1 == a0) return *this;
  arcCubics({cx, cy}, r, r, 0, a0, a1 - a0, [this](Point a, Point b, Point e) {
    cubicTo(a.x, a.y, b.x, b.y, e.x, e.y);
  });
  return *this;
}

std::vector<std::vector<Point>> Path::flatten(double tolerance) const {
  std::vector<Point> pts;
  std::vector<FlatPoly> polys;
  flattenCmds(cmds_, tolerance, pts, polys);
  std::vector<std::vector<Point>> out;
  out.reserve(polys.size());
  for (const FlatPoly& p : polys) out.emplace_back(pts.begin() + p.begin, pts.begin() + p.end);
  return out;
}

void flattenCmds(std::span<const PathCmd> cmds, double tolerance, std::vector<Point>& pts,
                 std::vector<FlatPoly>& polys) {
  tolerance = std::max(tolerance, 1e-4);
  Point start, cur;
  bool open = false;      // a polygon is being built
  bool drawn = false;     // it has a segment (a bare move makes none)
  uint32_t begin = 0;
  auto finish = [&](bool closed) {
    if (open && drawn) polys.push_back({begin, uint32_t(pts.size()), closed});
    else if (open) pts.resize(begin);
    open = drawn = false;
  };
  auto ensureOpen = [&] {
    if (open) return;
    begin = uint32_t(pts.size());
    pts.push_back(cur);
    open = true;
  };
  for (const PathCmd& c : cmds) {
    switch (c.op) {
      case PathCmd::Op::Move:
        finish(false);
        start = cur = c.p[0];
        ensureOpen();
        break;
      case PathCmd::Op::Line:
        ensureOpen();
        pts.push_back(c.p[0]);
        cur = c.p[0];
        drawn = true;
        break;
      case PathCmd::Op::Cubic: {
        ensureOpen();
        const Point p0 = cur, p1 = c.p[0], p2 = c.p[1], p3 = c.p[2];
        // Uniform steps; the error of n chords is at most 3/4 * |second difference| / n^2.
        const double dx = std::max(std::abs(p0.x - 2 * p1.x + p2.x), std::abs(p1.x - 2 * p2.x + p3.x));
        const double dy = std::max(std::abs(p0.y - 2 * p1.y + p2.y), std::abs(p1.y - 2 * p2.y + p3.y));
        const double dd = std::sqrt(dx * dx + dy * dy);
        // Bounded before it becomes an int: a huge curve takes the most chords, one whose
        // coordinates overflowed (NaN) a single one.
        const double steps = std::ceil(std::sqrt(0.75 * dd / tolerance));
        const int n = steps >= 64 ? 64 : steps >= 1 ? int(steps) : 1;
        for (int i = 1; i <= n; ++i) {
          const double t = double(i) / n, u = 1 - t;
          const double b0 = u * u * u, b1 = 3 * u * u * t, b2 = 3 * u * t * t, b3 = t * t * t;
          pts.push_back({b0 * p0.x + b1 * p1.x + b2 * p2.x + b3 * p3.x,
                         b0 * p0.y + b1 * p1.y + b2 * p2.y + b3 * p3.y});
        }
        cur = p3;
        drawn = true;
        break;
      }
      case PathCmd::Op::Close:
        if (open) drawn = true;  // "M x y Z" strokes as a dot with round caps
        finish(true);
        cur = start;
        break;
    }
  }
  finish(false);
}

}  // namespace eng
