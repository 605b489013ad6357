// The first activity, "level1": washing, drying and combing the unicorn, then braiding its
// mane and tail. Registers its steps and hooks by name, does the scene's set-up after the
// shell's arrival, and answers the stage's press, release and move on that scene.
#pragma once

#include "levels/wash_braid/ChainKit.h"
#include "levels/wash_braid/GermReveal.h"
#include "levels/wash_braid/PressHandler.h"
#include "levels/wash_braid/ReleaseRows.h"
#include "levels/wash_braid/SceneFields.h"
#include "levels/wash_braid/ScrubRows.h"
#include "levels/wash_braid/StrokeSeam.h"
#include "levels/wash_braid/StyleChoice.h"
#include "levels/wash_braid/ToolUses.h"
#include "shell/activity/Activity.h"

namespace game {
class ActivityContext;
}

namespace game::wash {

class WashBraidLevel final : public Activity {
 public:
  explicit WashBraidLevel(ActivityContext& m);
  WashBraidLevel(const WashBraidLevel&) = delete;
  WashBraidLevel& operator=(const WashBraidLevel&) = delete;

  const ActivityInfo& info() const override;
  // The scene's own set-up, right after the shell's arrival.
  void setup() override;
  bool press(const eng::PointerEvent& e) override;  // downfun1
  void release(const eng::PointerEvent& e) override;  // upfun1
  // moveFun1: runs on every pointer move; allocates nothing.
  void move(const eng::PointerEvent& e) override;

  SceneFields& fields() { return fields_; }
  StrokeSeam& stroke() { return stroke_; }

 private:
  ActivityContext& m_;
  SceneFields fields_;
  ChainKit kit_;
  StrokeSeam stroke_;
  GermReveal reveal_;
  ScrubRows scrub_;
  ReleaseRows release_;
  StyleChoice styles_;
  ToolUses uses_;
  PressHandler press_;
  std::weak_ptr<eng::Clip> cursor_;  // dragMc, resolved at each arrival
};

}  // namespace game::wash
