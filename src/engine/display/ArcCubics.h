// Elliptical arcs as cubic Béziers, at most a quarter turn per segment.
#pragma once

#include <cmath>

#include "engine/display/Geometry.h"

namespace eng {

// Calls cubic(c1, c2, end) for each segment of the arc of the ellipse centred on `c` with
// radii rx, ry and x axis turned by `phi`, from parameter angle t0 through the signed sweep dt
// (radians, positive clockwise on screen).
template <class F>
void arcCubics(Point c, double rx, double ry, double phi, double t0, double dt, F&& cubic) {
  const int n = std::max(1, int(std::ceil(std::abs(dt) / (M_PI / 2) - 1e-9)));
  const double step = dt / n;
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  const double cp = std::cos(phi), sp = std::sin(phi);
  auto map = [&](double ux, double uy) {
    const double x = rx * ux, y = ry * uy;
    return Point{c.x + cp * x - sp * y, c.y + sp * x + cp * y};
  };
  double t = t0;
  for (int i = 0; i < n; ++i) {
    const double t1 = t + step;
    const double c0 = std::cos(t), s0 = std::sin(t), c1 = std::cos(t1), s1 = std::sin(t1);
    cubic(map(c0 - k * s0, s0 + k * c0), map(c1 + k * s1, s1 - k * c1), map(c1, s1));
    t = t1;
  }
}

}  // namespace eng
