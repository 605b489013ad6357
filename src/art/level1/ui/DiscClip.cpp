// Cutting a drawing to a disc: polygons by Sutherland-Hodgman against a fine regular
// polygon, lines segment by segment.
#include <cmath>

#include "art/level1/ui/UiKit.h"
#include "engine/display/Flatten.h"

namespace art::level1::ui {

namespace {

constexpr int kSides = 120;
constexpr double kTolerance = 0.3;

struct Disc {
  Point c;
  double r;
  std::vector<Point> poly;  // clockwise on screen
  explicit Disc(Point centre, double radius) : c(centre), r(radius) {
    // circumscribed, so the cut lies on or just outside the circle
    const double R = radius / std::cos(M_PI / kSides);
    for (int i = 0; i < kSides; ++i) {
      const double a = 2 * M_PI * i / kSides;
      poly.push_back({c.x + R * std::cos(a), c.y + R * std::sin(a)});
    }
  }
};

// Which side of edge a->b (towards the centre is inside).
double side(Point a, Point b, Point p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

Point cut(Point p, Point q, Point a, Point b) {
  const double sp = side(a, b, p), sq = side(a, b, q);
  const double t = sp / (sp - sq);
  return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t};
}

// A point no farther from the centre than the radius is inside every edge of the
// circumscribed polygon, and a pass that finds every point inside its edge gives back what it
// was given: such passes are skipped, and a polygon wholly inside the circle is kept as it is.
bool wellInside(const std::vector<Point>& pts, const Disc& d) {
  const double r2 = d.r * d.r * (1 - 1e-9);
  for (const Point& p : pts)
    if ((p.x - d.c.x) * (p.x - d.c.x) + (p.y - d.c.y) * (p.y - d.c.y) > r2) return false;
  return true;
}

std::vector<Point> clipPolygon(std::vector<Point> in, const Disc& d) {
  if (wellInside(in, d)) return in;
  const double inward = side(d.poly[0], d.poly[1], d.c) > 0 ? 1 : -1;
  std::vector<Point> out;
  for (size_t e = 0; e < d.poly.size() && !in.empty(); ++e) {
    const Point a = d.poly[e], b = d.poly[(e + 1) % d.poly.size()];
    bool allIn = true;
    for (const Point& p : in)
      if (!(side(a, b, p) * inward >= 0)) {
        allIn = false;
        break;
      }
    if (allIn) continue;
    out.clear();
    out.reserve(in.size() + 4);
    for (size_t i = 0; i < in.size(); ++i) {
      const Point p = in[i], q = in[(i + 1) % in.size()];
      const bool pin = side(a, b, p) * inward >= 0, qin = side(a, b, q) * inward >= 0;
      if (pin) out.push_back(p);
      if (pin != qin) out.push_back(cut(p, q, a, b));
    }
    std::swap(in, out);
  }
  return in;
}

// The parts of segment p->q inside the circle, as parameters [t0, t1].
bool segmentInside(Point p, Point q, const Disc& d, double& t0, double& t1) {
  const double dx = q.x - p.x, dy = q.y - p.y, fx = p.x - d.c.x, fy = p.y - d.c.y;
  const double A = dx * dx + dy * dy, B = 2 * (fx * dx + fy * dy), C = fx * fx + fy * fy - d.r * d.r;
  if (A < 1e-12) {
    t0 = 0, t1 = 1;
    return C <= 0;
  }
  const double disc = B * B - 4 * A * C;
  if (disc <= 0) return false;
  const double s = std::sqrt(disc);
  t0 = std::max(0.0, (-B - s) / (2 * A));
  t1 = std::min(1.0, (-B + s) / (2 * A));
  return t1 > t0;
}

void clipLines(const std::vector<Point>& pts, bool closed, const Disc& d, Path& out) {
  const size_t n = pts.size(), segs = closed ? n : n - 1;
  bool drawing = false;
  for (size_t i = 0; i < segs; ++i) {
    const Point p = pts[i], q = pts[(i + 1) % n];
    double t0, t1;
    if (!segmentInside(p, q, d, t0, t1)) {
      drawing = false;
      continue;
    }
    const Point a{p.x + (q.x - p.x) * t0, p.y + (q.y - p.y) * t0};
    const Point b{p.x + (q.x - p.x) * t1, p.y + (q.y - p.y) * t1};
    if (!drawing || t0 > 0) out.moveTo(a.x, a.y);
    out.lineTo(b.x, b.y);
    drawing = t1 >= 1;
  }
}

}  // namespace

eng::DrawingPtr clippedToDisc(const eng::Drawing& src, Point c, double r) {
  const Disc disc(c, r);
  auto out = eng::Drawing::make();
  std::vector<Point> pts;
  std::vector<eng::FlatPoly> polys;
  for (const eng::Element& e : src.elements()) {
    const auto* sh = std::get_if<eng::ShapeEl>(&e);
    if (!sh) continue;
    pts.clear();
    polys.clear();
    eng::flattenCmds(sh->path.cmds(), kTolerance, pts, polys);
    if (sh->fill.visible()) {
      Path clipped;
      for (const eng::FlatPoly& fp : polys) {
        auto poly = clipPolygon({pts.begin() + fp.begin, pts.begin() + fp.end}, disc);
        if (poly.size() < 3) continue;
        clipped.moveTo(poly[0].x, poly[0].y);
        for (size_t i = 1; i < poly.size(); ++i) clipped.lineTo(poly[i].x, poly[i].y);
        clipped.close();
      }
      if (clipped.empty()) continue;
      if (sh->evenOdd) out->fillEvenOdd(std::move(clipped), sh->fill, sh->stroke);
      else out->fill(std::move(clipped), sh->fill, sh->stroke);
    } else if (sh->stroke.visible()) {
      Path lines;
      for (const eng::FlatPoly& fp : polys) clipLines({pts.begin() + fp.begin, pts.begin() + fp.end}, fp.closed, disc, lines);
      if (!lines.empty()) out->stroke(std::move(lines), sh->stroke);
    }
  }
  return out;
}

}  // namespace art::level1::ui
