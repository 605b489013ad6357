// The twenty tool uses of the first activity and their pick-up: which button on which
// ready frame, the cursor frame in hand, the kind of work, the pick-up sounds, the hint
// card and meter that slide in, the zoom, and the clips primed on frame 2.
#pragma once

#include <span>

#include "shell/activity/ActivityForward.h"

namespace game::wash {

class ChainKit;
class ScrubRows;

enum class UseKind { Reveal, Release, Scrub, Cut };

struct ToolUse {
  const char* button;  // in the toolbox
  int readyFrame;
  int cursorFrame;
  UseKind kind;
  const char* sounds[2];  // after rollsound
  int hint;               // frame of hintMc, 0: none
  int meter;              // frame of loaderClip (meter ldM<meter-1>), 0: none
  bool zoom;
  std::span<const char* const> primed;  // sent to frame 2
};

// Use n is element n - 1.
std::span<const ToolUse> toolUses();

class ToolUses {
 public:
  ToolUses(ActivityContext& m, ChainKit& kit, ScrubRows& scrub) : m_(m), kit_(kit), scrub_(scrub) {}
  // A press on `button` showing the ready frame of use `n` (1..20).
  void pickUp(int n, eng::Clip& button);

 private:
  ActivityContext& m_;
  ChainKit& kit_;
  ScrubRows& scrub_;
};

}  // namespace game::wash
