// Game time. Nothing in the engine or the game reads the wall clock: the host advances this.
#pragma once

#include <cstdint>

namespace eng {

using Micros = int64_t;

inline constexpr Micros msToMicros(double ms) { return Micros(ms * 1000.0 + (ms >= 0 ? 0.5 : -0.5)); }
inline constexpr double microsToMs(Micros us) { return double(us) / 1000.0; }

class Clock {
 public:
  Micros now() const { return now_; }
  double nowMs() const { return microsToMs(now_); }
  // Time only moves forward.
  void advanceTo(Micros t) {
    if (t > now_) now_ = t;
  }

 private:
  Micros now_ = 0;
};

}  // namespace eng
