// Headless replays run as fast as they can, except while a fetch is in flight: then game time
// advances no faster than real time, so that waiting for a feed behaves as in the window and
// network timeouts mean what they say.
#pragma once

#include <chrono>
#include <functional>

#include "engine/core/Clock.h"

namespace app {

class FetchPacer {
 public:
  using WallClock = std::function<std::chrono::steady_clock::time_point()>;
  using Sleep = std::function<void(std::chrono::microseconds)>;
  explicit FetchPacer(std::function<bool()> fetching, WallClock wall = {}, Sleep sleep = {});

  // After every frame: sleeps while game time since the fetch began runs ahead of the wall.
  void step(eng::Micros gameNow);

 private:
  std::function<bool()> fetching_;
  WallClock wall_;
  Sleep sleep_;
  bool anchored_ = false;
  eng::Micros gameAnchor_ = 0;
  std::chrono::steady_clock::time_point wallAnchor_;
};

}  // namespace app
