// The third activity, "level3": the unicorn as the child washed, braided and decorated her
// wishes for ten treats one after the other; the child takes each from the things panel and
// gives it at her mouth, and cuts one with the knife first. The shell runs the arrival and
// the menu button; this is the rest.
#pragma once

#include <array>

#include "levels/treats/Cutting.h"
#include "levels/treats/Tray.h"
#include "shell/activity/Activity.h"

namespace game {
class ActivityContext;
}

namespace game::treats {

class TreatsLevel final : public Activity {
 public:
  explicit TreatsLevel(ActivityContext& m);
  TreatsLevel(const TreatsLevel&) = delete;
  TreatsLevel& operator=(const TreatsLevel&) = delete;

  const ActivityInfo& info() const override;
  void setup() override;
  bool press(const eng::PointerEvent& e) override;    // downfunS2
  void release(const eng::PointerEvent& e) override;  // upfunS2
  void move(const eng::PointerEvent& e) override;     // moveFun3

 private:
  void introNext(eng::Clip& b);
  void finish(eng::Clip& b);
  ActivityContext& m_;
  int starthit2_ = 0;
  bool drawing2_ = false;
  Tray tray_;
  Cutting cutting_;
  // Whatever is in hand belongs to one of these; presses and releases ask them in this order.
  std::array<Carried*, 2> carried_{&tray_, &cutting_};
};

}  // namespace game::treats
