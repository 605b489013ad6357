/*
 * Sleeps off the lead that game time gains over the wall clock, measured from the first step at
 * which the fetching callback returned true.
 */
#include "app/FetchPacer.h"

#include <thread>

namespace app {

FetchPacer::FetchPacer(std::function<bool()> fetching, WallClock wall, Sleep sleep)
    : fetching_(std::move(fetching)), wall_(std::move(wall)), sleep_(std::move(sleep)) {
  if (!wall_) wall_ = [] { return std::chrono::steady_clock::now(); };
  if (!sleep_) sleep_ = [](std::chrono::microseconds d) { std::this_thread::sleep_for(d); };
}

void FetchPacer::step(eng::Micros gameNow) {
  if (!fetching_ || !fetching_()) {
    // Dropping the anchor makes the next fetch measure afresh.
    anchored_ = false;
    return;
  }
  const auto wall = wall_();
  if (!anchored_) {
    anchored_ = true;
    gameAnchor_ = gameNow;
    wallAnchor_ = wall;
    return;
  }
  const auto real = std::chrono::duration_cast<std::chrono::microseconds>(wall - wallAnchor_);
  // Game time 50 ms on after 20 ms of wall time sleeps 30 ms.
  const std::chrono::microseconds ahead(gameNow - gameAnchor_ - real.count());
  if (ahead.count() > 0) sleep_(ahead);
}

}  // namespace app
