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

namespace eng {
struct PointerEvent;
}

namespace game {
class MainClass;
}

namespace game::wash {

class WashBraidLevel {
 public:
  explicit WashBraidLevel(MainClass& m);
  WashBraidLevel(const WashBraidLevel&) = delete;
  WashBraidLevel& operator=(const WashBraidLevel&) = delete;

  // The scene's own set-up, right after the shell's arrival.
  void setup();
  bool downfun1(const eng::PointerEvent& e);
  void upfun1(const eng::PointerEvent& e);
  // Runs on every pointer move; allocates nothing.
  void moveFun1(const eng::PointerEvent& e);

  SceneFields& fields() { return fields_; }
  StrokeSeam& stroke() { return stroke_; }

 private:
  MainClass& m_;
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
