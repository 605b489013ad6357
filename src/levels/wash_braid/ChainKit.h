// The operations that the first activity's chain shares: readying and putting away tool
// buttons, the hint and meter sliding out, the bubble, the step cards and the zoom of the
// unicorn. Every motion here uses the strong ease-out.
#pragma once

#include <string_view>

#include "shell/activity/ActivityForward.h"

namespace game::wash {

struct SceneFields;

class ChainKit {
 public:
  ChainKit(ActivityContext& m, SceneFields& f) : m_(m), f_(f) {}

  // The tool button `name` in the toolbox (logged when missing).
  eng::Clip* tool(std::string_view name);
  // correctsound; the button shows `frame` and becomes a live button.
  void ready(std::string_view toolName, int frame);
  // ready() with the button and ready frame of tool use `n` (1..20).
  void readyUse(int n);
  // The cursor goes away at the far parking place; the button shows frame 1.
  void putAway(std::string_view toolName);
  // The button shows frame 1 (its use is over; the cursor is not touched).
  void idle(std::string_view toolName);
  // The hint card to x = -700 and the meter to x = -500, over 1 s.
  void out();
  // Slides one property of the clip at `p` to `to` over 1 s.
  void slideX(std::string_view p, double to);

  // Frame 1 of the bubble with a zoom entrance of 1 s.
  void bubbleIn();
  // A zoom exit of 1 s on the bubble.
  void hideBubble();
  // The bubble shows its empty frame 2.
  void emptyBubble();
  // iconsound [the bubble out at the same moment]; the backdrop's frame 2 fades in over
  // 0.5 s; card frame `frame` zooms in over 1 s.
  void showCard(int frame, bool bubbleOut = false);
  // dressupsound; the backdrop in; style page `frame` shown with a zoom entrance of 1 s.
  void showStylePage(int frame);
  // A press on a card's next button: rollsound, dressupsound, the button disabled, the card
  // zooms out over 1 s, the backdrop clears at once, `next` after 300 ms.
  void closeCard(eng::Clip& button, const char* next);

  // The unicorn to (318, 390) at scale 1.7, over 1 s.
  void zoomIn();
  // The unicorn back to its home pose, over 1 s.
  void zoomBack();

  // Runs the operation `op` after `ms` (a null op schedules nothing).
  void then(const char* op, double ms);

 private:
  void backdropIn();
  void pose(double x, double y, double sx, double sy);
  ActivityContext& m_;
  SceneFields& f_;
};

}  // namespace game::wash
