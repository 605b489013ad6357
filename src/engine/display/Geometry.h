// Points, boxes and affine transforms in stage units.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

struct Point {
  double x = 0, y = 0;
};

// Axis-aligned box; empty() when it holds nothing.
struct Rect {
  double x0 = std::numeric_limits<double>::infinity();
  double y0 = std::numeric_limits<double>::infinity();
  double x1 = -std::numeric_limits<double>::infinity();
  double y1 = -std::numeric_limits<double>::infinity();

  static Rect of(double x, double y, double w, double h) { return {x, y, x + w, y + h}; }
  bool empty() const { return !(x1 >= x0 && y1 >= y0); }
  double width() const { return empty() ? 0 : x1 - x0; }
  double height() const { return empty() ? 0 : y1 - y0; }
  Point centre() const { return {(x0 + x1) / 2, (y0 + y1) / 2}; }
  void add(Point p) {
    x0 = std::min(x0, p.x); y0 = std::min(y0, p.y);
    x1 = std::max(x1, p.x); y1 = std::max(y1, p.y);
  }
  void add(const Rect& r) {
    if (r.empty()) return;
    add(Point{r.x0, r.y0});
    add(Point{r.x1, r.y1});
  }
  bool contains(Point p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
  // Overlap means an intersection of positive area.
  bool overlaps(const Rect& o) const {
    if (empty() || o.empty()) return false;
    return std::min(x1, o.x1) > std::max(x0, o.x0) && std::min(y1, o.y1) > std::max(y0, o.y0);
  }
  // The part both hold; empty when they do not meet.
  Rect meet(const Rect& o) const {
    const Rect m{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return m.empty() ? Rect{} : m;
  }
  Rect inflated(double d) const { return empty() ? *this : Rect{x0 - d, y0 - d, x1 + d, y1 + d}; }
};

// x' = a*x + c*y + tx ; y' = b*x + d*y + ty
struct Affine {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  static Affine translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
  static Affine scale(double sx, double sy) { return {sx, 0, 0, sy, 0, 0}; }
  static Affine rotateDeg(double deg) {
    const double r = deg * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
    return {cs, sn, -sn, cs, 0, 0};
  }
  // Translate, then rotate, then scale: the order of a clip's own properties.
  static Affine fromProps(double x, double y, double sx, double sy, double rotDeg) {
    if (rotDeg == 0) return {sx, 0, 0, sy, x, y};
    const double r = rotDeg * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
    return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
  }
  // (*this) * o : apply o first, then this.
  Affine operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  double det() const { return a * d - b * c; }
  bool invertible() const { return std::abs(det()) > 1e-12; }
  Affine inverse() const {
    const double k = det();
    if (std::abs(k) < 1e-12) return {0, 0, 0, 0, 0, 0};
    const double ia = d / k, ib = -b / k, ic = -c / k, id = a / k;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
  }
  Rect apply(const Rect& r) const {
    Rect out;
    if (r.empty()) return out;
    out.add(apply(Point{r.x0, r.y0}));
    out.add(apply(Point{r.x1, r.y0}));
    out.add(apply(Point{r.x0, r.y1}));
    out.add(apply(Point{r.x1, r.y1}));
    return out;
  }
  bool operator==(const Affine&) const = default;
};

// The larger of the transform's two axis scales: how many units a local unit spans.
inline double axisScale(const Affine& m) { return std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)); }

// Additive colour offset per channel, in 0..255 units (the photo flash's brightness).
struct ColorOffset {
  double r = 0, g = 0, b = 0;
  bool zero() const { return r == 0 && g == 0 && b == 0; }
  ColorOffset operator+(const ColorOffset& o) const { return {r + o.r, g + o.g, b + o.b}; }
  bool operator==(const ColorOffset&) const = default;
};

}  // namespace eng
