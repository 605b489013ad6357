/*
 * Turns piece outlines into the line a finger should follow. A single piece gets a curve fitted
 * along its long axis, or an arc round its middle when its shape is Round; a braid stretch gets
 * its share of one smooth line drawn through the middles of all stretches, so neighbouring arrows
 * follow the same course. Axis and braid lines are lengthened when too short and then bowed if
 * nearly straight. Results have 29 evenly stepped samples, or none when the outline has under
 * three points.
 */
#include "art/level1/braids/ArrowFit.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "art/unicorn/Shapes.h"

namespace art::level1::braids {

namespace {

using eng::Point;
using eng::Rect;

constexpr int kSamples = 28;
constexpr double kInset = 0.1;     // of the piece's length, at each end
constexpr double kMinBend = 0.07;  // the least bow of the arrow, of its length: it reads as a stroke

using unicorn::operator+;
using unicorn::operator-;
using unicorn::operator*;

// The average of the outline's points, not of its area, so closely spaced points pull it their
// way. Needs at least one point, as it divides by the count.
Point mean(const std::vector<Point>& pts) {
  Point m;
  for (Point p : pts) m = {m.x + p.x, m.y + p.y};
  return {m.x / double(pts.size()), m.y / double(pts.size())};
}

double dist(Point a, Point b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Least squares t = c0 + c1 s + c2 s^2.
std::array<double, 3> fitQuadratic(const std::vector<double>& s, const std::vector<double>& t) {
  // The normal equations: the first three columns hold sums of products of 1, s and s^2, the
  // fourth their sums with t.
  double a[3][4] = {};
  for (size_t i = 0; i < s.size(); ++i) {
    const double p[3] = {1, s[i], s[i] * s[i]};
    for (int r = 0; r < 3; ++r) {
      for (int c = 0; c < 3; ++c) a[r][c] += p[r] * p[c];
      a[r][3] += p[r] * t[i];
    }
  }
  for (int c = 0; c < 3; ++c) {  // Gauss-Jordan with partial pivoting
    int best = c;
    for (int r = c + 1; r < 3; ++r)
      if (std::abs(a[r][c]) > std::abs(a[best][c])) best = r;
    std::swap(a[c], a[best]);
    // Fewer than three distinct s values can't fix a parabola. All zeros mean t = 0, which for the
    // caller is a straight line along the axis.
    if (std::abs(a[c][c]) < 1e-9) return {0, 0, 0};
    for (int r = 0; r < 3; ++r) {
      if (r == c) continue;
      const double k = a[r][c] / a[c][c];
      // Starts at column c because the columns to its left are already cleared.
      for (int j = c; j < 4; ++j) a[r][j] -= k * a[c][j];
    }
  }
  return {a[0][3] / a[0][0], a[1][3] / a[1][1], a[2][3] / a[2][2]};
}

// A nearly straight line still gets a gentle bow (upwards on the screen): it reads as a
// stroke to make, not a pointer.
void bow(std::vector<Point>& pts) {
  const Point a = pts.front(), b = pts.back();
  const double chord = dist(a, b);
  // Ends that coincide give no chord to bow away from, and the next step would divide by zero.
  if (chord < 1e-6) return;
  const Point n{-(b.y - a.y) / chord, (b.x - a.x) / chord};
  const Point mid = pts[pts.size() / 2];
  // The middle sample's signed distance from the chord; the sign tells which side of it the line
  // leans to.
  const double dev = (mid.x - a.x) * n.x + (mid.y - a.y) * n.y;
  if (std::abs(dev) >= kMinBend * chord) return;
  // A lean of more than 0.5 keeps its side; otherwise the side with negative y, up on the screen,
  // is taken. For a flat chord of 120 from left to right, n is (0, 1), so the middle moves up by
  // 8.4.
  const double sign = std::abs(dev) > 0.5 ? (dev > 0 ? 1 : -1) : (n.y < 0 ? 1 : -1);
  const double extra = sign * kMinBend * chord - dev;
  for (size_t i = 0; i < pts.size(); ++i) {
    // The weight is 0 at both ends and 1 in the middle, so the ends stay put and the middle lands
    // exactly on the least bow.
    const double k = double(i) / double(pts.size() - 1), w = 4 * k * (1 - k);
    pts[i] = {pts[i].x + n.x * extra * w, pts[i].y + n.y * extra * w};
  }
}

std::vector<Point> along(const std::vector<Point>& pts, Point from) {
  const Point m = mean(pts);
  double sxx = 0, sxy = 0, syy = 0;
  for (Point p : pts) {
    sxx += (p.x - m.x) * (p.x - m.x);
    sxy += (p.x - m.x) * (p.y - m.y);
    syy += (p.y - m.y) * (p.y - m.y);
  }
  // The direction in which the points spread most, from their second moments. It may point either
  // way along the piece, hence the check against `from` at the end.
  const double th = 0.5 * std::atan2(2 * sxy, sxx - syy);
  const Point u{std::cos(th), std::sin(th)}, v{-u.y, u.x};
  std::vector<double> s, t;
  for (Point p : pts) {
    // From here on s runs along the axis and t across it, both measured from the mean.
    s.push_back((p.x - m.x) * u.x + (p.y - m.y) * u.y);
    t.push_back((p.x - m.x) * v.x + (p.y - m.y) * v.y);
  }
  auto c = fitQuadratic(s, t);
  std::vector<double> sorted = s;
  std::sort(sorted.begin(), sorted.end());
  // Drops about 2% at each end so that a few stray points don't set the length: of 200 values it
  // takes the 5th and the 196th. Below 50 points nothing is dropped.
  const double lo = sorted[sorted.size() / 50], hi = sorted[sorted.size() - 1 - sorted.size() / 50];
  const double len = hi - lo;
  double s0 = lo + kInset * len, s1 = hi - kInset * len;
  if (s1 - s0 < kMinStroke) {
    // A piece 100 long would leave 80 after the insets, so it gets 120, passing each end by 10.
    // One 80 long may pass each end by 16 at most and stays at 112, short of the wanted length.
    const double mid = (lo + hi) / 2, half = std::min(kMinStroke, len + 2 * kReach) / 2;
    s0 = std::max(mid - half, lo - kReach);
    s1 = std::min(mid + half, hi + kReach);
  }
  std::vector<Point> out;
  for (int i = 0; i <= kSamples; ++i) {
    const double si = s0 + (s1 - s0) * i / kSamples;
    // Past the piece's own ends this simply continues the fitted parabola.
    const double ti = c[0] + c[1] * si + c[2] * si * si;
    out.push_back({m.x + si * u.x + ti * v.x, m.y + si * u.y + ti * v.y});
  }
  bow(out);
  if (dist(out.back(), from) < dist(out.front(), from)) std::reverse(out.begin(), out.end());
  return out;
}

std::vector<Point> coil(const std::vector<Point>& pts, Point from) {
  const Point c = mean(pts);
  std::vector<double> d;
  for (Point p : pts) d.push_back(dist(p, c));
  // Only the median is needed, so a partial ordering does; the rest of d stays unsorted.
  std::nth_element(d.begin(), d.begin() + long(d.size() / 2), d.end());
  // The median ignores odd far points, and 0.85 of it keeps the arc inside the rim. A median of 80
  // gives 68; one of 40 gives the floor of 50, whose arc is still about 209 long.
  const double r = std::max(d[d.size() / 2] * 0.85, 50.0);
  // The arc begins on the side facing `from`, as seen from the middle.
  const double a0 = std::atan2(from.y - c.y, from.x - c.x), sweep = 240 * M_PI / 180;
  std::vector<Point> out;
  for (int i = 0; i <= kSamples; ++i) {
    const double a = a0 + sweep * i / kSamples;  // clockwise on the screen
    out.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return out;
}

Rect boxOf(const std::vector<Point>& pts) {
  Rect r;
  for (Point p : pts) r.add(p);
  return r;
}

// A Catmull-Rom line through `knots`, sampled finely, with the arc length of each knot.
struct Line {
  std::vector<Point> pts;
  std::vector<double> at;
  // Lets a caller turn a knot's index into a distance along the line.
  std::vector<double> knotAt;
  Point point(double d) const {
    d = std::clamp(d, 0.0, at.back());
    // Finds the first sample beyond d, so d lies between it and the one before. At the full length
    // there is none, and the last point is returned.
    const size_t i = size_t(std::upper_bound(at.begin(), at.end(), d) - at.begin());
    if (i == 0) return pts.front();
    if (i >= pts.size()) return pts.back();
    const double seg = at[i] - at[i - 1], k = seg > 1e-9 ? (d - at[i - 1]) / seg : 0;
    return {pts[i - 1].x + (pts[i].x - pts[i - 1].x) * k, pts[i - 1].y + (pts[i].y - pts[i - 1].y) * k};
  }
};

Line through(const std::vector<Point>& k) {
  Line l;
  // Indexes past either end repeat the end knot, since the first and last spans have no outer
  // neighbour.
  auto knot = [&](long i) { return k[size_t(std::clamp(i, 0L, long(k.size()) - 1))]; };
  constexpr int kPer = 24;
  for (long i = 0; i + 1 < long(k.size()); ++i) {
    const Point p0 = knot(i - 1), p1 = knot(i), p2 = knot(i + 1), p3 = knot(i + 2);
    for (int j = 0; j < kPer; ++j) {
      const double t = double(j) / kPer, t2 = t * t, t3 = t2 * t;
      auto cr = [&](double a, double b, double c, double d) {
        return 0.5 * (2 * b + (-a + c) * t + (2 * a - 5 * b + 4 * c - d) * t2 + (-a + 3 * b - 3 * c + d) * t3);
      };
      l.pts.push_back({cr(p0.x, p1.x, p2.x, p3.x), cr(p0.y, p1.y, p2.y, p3.y)});
    }
  }
  // Each span leaves out its own end, which the next one supplies; the last knot has to be added
  // by hand.
  l.pts.push_back(k.back());
  l.at.push_back(0);
  for (size_t i = 1; i < l.pts.size(); ++i) l.at.push_back(l.at.back() + dist(l.pts[i], l.pts[i - 1]));
  // With 24 samples a span and t = 0 falling on the knot itself, knot i is sample 24 * i; five
  // knots make 97 samples, the last knot at index 96.
  for (size_t i = 0; i < k.size(); ++i) l.knotAt.push_back(l.at[std::min(i * kPer, l.at.size() - 1)]);
  return l;
}

}  // namespace

std::vector<Point> fitBraidArrow(const std::vector<std::vector<Point>>& stretches, size_t k) {
  if (k >= stretches.size() || stretches[k].size() < 3) return {};
  // A lone stretch has no neighbour to give a direction, so it is fitted as a single piece
  // starting near its first outline point.
  if (stretches.size() < 2) return along(stretches[k], stretches[k].front());
  // The braid's line: the stretches' middles, and room to go on past both ends.
  std::vector<Point> knots;
  for (const auto& s : stretches) knots.push_back(mean(s));
  const size_t n = knots.size();
  const Point first = knots[0], second = knots[1], last = knots[n - 1], before = knots[n - 2];
  // Each extra knot lies three steps out: middles at 0, 100 and 200 gain knots at -300 and 500.
  // This one also shifts the indexes, so stretch k's middle becomes knot k + 1.
  knots.insert(knots.begin(), first + (first - second) * 3);
  knots.push_back(last + (last - before) * 3);
  const Line line = through(knots);
  // Stretch k (knot k + 1) runs from half way from the stretch before to half way to the
  // next; the ends as far past their middles as the way to their one neighbour.
  const auto& at = line.knotAt;
  const double c = at[k + 1];
  // With middles at 300, 400 and 500 along the line, the second stretch runs from 350 to 450. The
  // first has no stretch before it and mirrors its far half, giving 250 to 350.
  double a0 = k > 0 ? (at[k] + c) / 2 : c - (at[k + 2] - c) / 2;
  double a1 = k + 1 < n ? (c + at[k + 2]) / 2 : c + (c - at[k]) / 2;
  // The loops below go one unit at a time and stop at this box, so a small stretch may still end
  // up under the wanted length.
  const Rect room = boxOf(stretches[k]).inflated(kReach);
  // Too short for a finger: on into where the braid goes next, then back if need be.
  while (a1 - a0 < kMinStroke && a1 + 1 < line.at.back() && room.contains(line.point(a1 + 1))) a1 += 1;
  while (a1 - a0 < kMinStroke && a0 > 1 && room.contains(line.point(a0 - 1))) a0 -= 1;
  std::vector<Point> out;
  // Samples run from the root towards the loose end, so no turning round is needed.
  for (int i = 0; i <= kSamples; ++i) out.push_back(line.point(a0 + (a1 - a0) * i / kSamples));
  bow(out);
  return out;
}

std::vector<Point> fitArrow(const std::vector<Point>& outline, Shape shape, Point from) {
  if (outline.size() < 3) return {};
  // Any shape but Round is fitted along its axis, Braid included.
  return shape == Shape::Round ? coil(outline, from) : along(outline, from);
}

}  // namespace art::level1::braids
