// downfun1: every press runs these tests in this order. A test matches when the pressed
// clip has the test's instance name and is enabled, and, for a tool, shows the use's ready
// frame; each action changes what its own test reads, so one press acts once. The menu
// button is the shell's (any press on it leaves the scene).
#pragma once

#include <span>

namespace eng {
class Clip;
struct PointerEvent;
}  // namespace eng

namespace game {
class ActivityContext;
}

namespace game::wash {

class ChainKit;
class StrokeSeam;
class StyleChoice;
class ToolUses;

enum class PressAct { ManeStyle, ManeNext, TailStyle, TailNext, CloseCard, PickUp, Finish };

struct PressTest {
  PressAct act;
  const char* name = nullptr;  // PickUp: taken from the use
  int arg = 0;                 // style option 1..4, or tool use 1..20
  const char* next = nullptr;  // CloseCard: the step after the card closes
};

std::span<const PressTest> pressTests();

class PressHandler {
 public:
  PressHandler(ActivityContext& m, ChainKit& kit, StrokeSeam& stroke, StyleChoice& styles, ToolUses& uses)
      : m_(m), kit_(kit), stroke_(stroke), styles_(styles), uses_(uses) {}
  // Returns whether a test acted.
  bool press(const eng::PointerEvent& e);

  // The instance name and ready frame (0: none) a test asks for.
  static const char* nameOf(const PressTest& t);
  static int readyFrameOf(const PressTest& t);

 private:
  void act(const PressTest& t, eng::Clip& target);
  ActivityContext& m_;
  ChainKit& kit_;
  StrokeSeam& stroke_;
  StyleChoice& styles_;
  ToolUses& uses_;
};

}  // namespace game::wash
