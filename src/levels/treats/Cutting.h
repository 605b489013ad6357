// The cut panel: the treat's two pieces carried to the board one after the other, each cut
// with three knife strokes along an arrow and carried back. Its presses, drops, strokes and
// steps are rows of tables here, with one interpreter each.
#pragma once

#include <span>

#include "levels/treats/Carried.h"
#include "shell/kit/StrokeGesture.h"

namespace game::treats {

inline constexpr int kKnifeFrame = 163;  // the tool cursor frame of the knife

// A frame to show on a clip of the cut panel.
struct Show {
  const char* path = nullptr;
  int frame = 0;
};

// A press on a target of arrMs: what comes into hand and what the panel shows then.
struct CutTake {
  const char* target;  // hitAcN on arrMs
  int cursor;          // tool cursor frame
  Show also;
  bool knife;          // the knife leaves the panel; the arrow shows `arrow`
  int arrow;           // dragarr2 frame (knife only)
  int targetsThen;     // arrMs frame
};

// A release with a piece in hand.
struct CutDrop {
  int cursor;
  const char* target;  // the drop target on arrMs
  Show good[2];
  const char* next;    // after 500 ms
  int missFrame;       // arrMs frame, its press target enabled again
  const char* missTarget;
  Show missBack;       // the piece back where it was taken from
};

// A completed stroke, by the arrow frame it followed.
struct CutStroke {
  int arrow;
  int board;       // cutS frame
  Show piece;      // the piece after the cut
  bool knifeDown;  // the third cut of a piece puts the knife away
  const char* next;  // after 600 ms
};

// A step of the cutting: the panel shows the next target, arrow or knife.
struct CutStep {
  const char* name;
  int targets = 0;             // arrMs frame (0: unchanged)
  const char* enable = nullptr;  // its press target
  int arrow = 0;               // dragarr2 frame (0: unchanged)
  bool knifeBack = false;
};

std::span<const CutTake> cutTakes();
std::span<const CutDrop> cutDrops();
std::span<const CutStroke> cutStrokes();
std::span<const CutStep> cutSteps();

class Cutting final : public Carried {
 public:
  Cutting(ActivityContext& m, int& progress, bool& armed);

  // Each arrival: the stroke finds this visit's arrow, knife and pen.
  void arrive() { stroke_.arrive(); }
  // A press on the whole treat in the strip: the cut panel opens (not while it is open).
  bool open();
  // A press on a target of arrMs (true when `target` is one of the cut panel's).
  bool take(eng::Clip& target) override;
  // A release: a carried piece tested against its target (true when one was in hand).
  bool drop() override;
  // Puts the knife or a piece back in the panel (leaving the scene with it in hand).
  void putBack() override;

  void arm() { stroke_.arm(); }      // first of all on every press
  void reset() { stroke_.reset(); }  // first of all on every release
  void step() { stroke_.step(); }    // every move; allocates nothing

 private:
  void complete(int arrowFrame);
  void close();
  void showTargets(int frame, const char* enable);
  ActivityContext& m_;
  StrokeGesture stroke_;
};

}  // namespace game::treats
