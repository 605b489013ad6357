// An activity scene with nothing of its own to play yet: the shell's arrival, its stage
// handlers and its menu button back to the chooser.
#pragma once

#include "shell/activity/Activity.h"

namespace game {

class BareActivity final : public Activity {
 public:
  explicit BareActivity(const ActivityInfo& info) : info_(info) {}
  const ActivityInfo& info() const override { return info_; }
  void setup() override {}
  bool press(const eng::PointerEvent&) override { return false; }

 private:
  ActivityInfo info_;
};

}  // namespace game
