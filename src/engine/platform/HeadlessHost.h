// The host without a window or an audio device: nothing to pump or draw, and the clock
// moves only as a replay drives it.
#pragma once

#include "engine/platform/Host.h"

namespace eng {

class HeadlessHost : public Host {
 public:
  void pump() override {}
  void present() override {}
  bool quitRequested() const override { return false; }
  // There is no real time without a window: says so and returns 0.
  int runRealTime() override;
};

}  // namespace eng
