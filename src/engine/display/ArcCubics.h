// Elliptical arcs as cubic Béziers, at most a quarter turn per segment.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/display/Geometry.h"

namespace eng {

// Calls unit(c1, c2, end) for each segment of the arc of the unit circle from parameter angle
// t0 through the signed sweep dt (radians, positive clockwise on screen).
template <class F>
void unitArcCubics(double t0, double dt, F&& unit) {
  // Counted in double first: a sweep that overflowed (NaN) takes one segment, whose points
  // the caller then sees are not finite.
  const double quarters = std::ceil(std::abs(dt) / (M_PI / 2) - 1e-9);
  const int n = quarters >= 1 ? int(std::min(quarters, 4096.0)) : 1;
  const double step = dt / n;
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  double t = t0;
  for (int i = 0; i < n; ++i) {
    const double t1 = t + step;
    const double c0 = std::cos(t), s0 = std::sin(t), c1 = std::cos(t1), s1 = std::sin(t1);
    unit(Point{c0 - k * s0, s0 + k * c0}, Point{c1 + k * s1, s1 - k * c1}, Point{c1, s1});
    t = t1;
  }
}

// Maps a point of the unit circle's arc onto the ellipse centred on `c` with radii rx, ry
// and x axis turned by `phi` (cp, sp: its cosine and sine).
inline Point onEllipse(Point u, Point c, double rx, double ry, double cp, double sp) {
  const double x = rx * u.x, y = ry * u.y;
  return Point{c.x + cp * x - sp * y, c.y + sp * x + cp * y};
}

// Calls cubic(c1, c2, end) for each segment of the arc of the ellipse centred on `c` with
// radii rx, ry and x axis turned by `phi`, from parameter angle t0 through the signed sweep dt
// (radians, positive clockwise on screen).
template <class F>
void arcCubics(Point c, double rx, double ry, double phi, double t0, double dt, F&& cubic) {
  const double cp = std::cos(phi), sp = std::sin(phi);
  unitArcCubics(t0, dt, [&](Point a, Point b, Point e) {
    cubic(onEllipse(a, c, rx, ry, cp, sp), onEllipse(b, c, rx, ry, cp, sp), onEllipse(e, c, rx, ry, cp, sp));
  });
}

}  // namespace eng
