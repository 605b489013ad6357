// Easing curves: progress in 0..1 for time in 0..1.
#pragma once

namespace eng {

enum class Ease { Linear, StrongOut, QuadOut };

inline double ease(Ease e, double t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const double u = 1 - t;
  switch (e) {
    case Ease::StrongOut: return 1 - u * u * u * u * u;
    case Ease::QuadOut: return 1 - u * u;
    case Ease::Linear: break;
  }
  return t;
}

}  // namespace eng
