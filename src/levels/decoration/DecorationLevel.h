// The second activity, "level2": the child dresses the unicorn she washed and braided, from
// the category panel and the item panel, and the finish captures the result for the treats
// scene. The shell runs the arrival and the menu button; this is the rest.
#pragma once

#include "levels/decoration/Panels.h"
#include "shell/activity/Activity.h"

namespace game {
class ActivityContext;
}

namespace game::deco {

class DecorationLevel final : public Activity {
 public:
  explicit DecorationLevel(ActivityContext& m);
  DecorationLevel(const DecorationLevel&) = delete;
  DecorationLevel& operator=(const DecorationLevel&) = delete;

  const ActivityInfo& info() const override;
  // The scene's own set-up, right after the shell's arrival.
  void setup() override;
  bool press(const eng::PointerEvent& e) override;    // downfunS1
  void release(const eng::PointerEvent& e) override;  // upfunS1

 private:
  // The finish button: the capture, then on to the chooser (through the overlay).
  void finish();
  ActivityContext& m_;
  Panels panels_;
};

}  // namespace game::deco
