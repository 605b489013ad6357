// The braids of the mane and the tail: eight styles as rows of data and one interpreter.
// A braid is built stroke by stroke. Each stroke step puts the stroke cursor (frame 15) in
// hand and shows one arrow frame of `dragarr1`; a completed stroke along it plays the click,
// puts the mane or tail on the style's frame (its container hides the pieces as it first
// shows), flashes in the stroke's pieces, clears the arrow and the cursor and, 600 ms later,
// runs the step of the next arrow, or FinalFunS / FinalMc after the last one. The arrow's
// frame is the only record of the current stroke.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "levels/wash_braid/ScenePaths.h"
#include "shell/kit/StrokeGesture.h"

namespace eng {
class Clip;
}

namespace game {
class ActivityContext;
class Operations;
class ToolCursor;
struct MakeoverState;
}  // namespace game

namespace game::wash {

enum class BraidPart { Mane, Tail };

// One stroke: the pieces its completion shows (unused slots null) and the step after it.
struct BraidStroke {
  std::array<const char*, 5> pieces;
  const char* next;
};

struct BraidStyle {
  BraidPart part;
  int flag;               // chosen when hairselect<flag> (mane) or tailselect<flag> (tail) is 1
  int firstArrow;         // the arrow frame of the first stroke; the others follow in order
  int frame;              // the frame of hairM or tailMc that shows the style
  const char* container;  // the piece container on that frame
  const char* firstStep;  // the stroke step that shows the first arrow (tail: funAA88 does)
  std::span<const BraidStroke> strokes;

  int lastArrow() const { return firstArrow + int(strokes.size()) - 1; }
};

std::span<const BraidStyle> braidStyles();
// hairM or tailMc, by path from the root.
const char* braidClipPath(BraidPart part);

// What the braids need of the controller; the activity context in the game, a fixture in tests.
class BraidStage {
 public:
  virtual ~BraidStage() = default;
  // A clip by dotted path from the root (a missing one is logged and null).
  virtual eng::Clip* find(std::string_view path) = 0;
  // The style choices (hairselect1..4, tailselect1..4).
  virtual const MakeoverState& choices() = 0;
  virtual void play(std::string_view sound) = 0;
  virtual void photoIn(eng::Clip& c, double seconds) = 0;
  virtual ToolCursor& cursor() = 0;
  // A step by name, at once or after `ms` (each runs only in its own scene).
  virtual void run(std::string_view step) = 0;
  virtual void after(double ms, std::string_view step) = 0;
};

class ContextBraidStage final : public BraidStage {
 public:
  explicit ContextBraidStage(ActivityContext& m) : m_(m) {}
  eng::Clip* find(std::string_view path) override;
  const MakeoverState& choices() override;
  void play(std::string_view sound) override;
  void photoIn(eng::Clip& c, double seconds) override;
  ToolCursor& cursor() override;
  void run(std::string_view step) override;
  void after(double ms, std::string_view step) override;

 private:
  ActivityContext& m_;
};

class BraidStyles {
 public:
  // `progress` and `armed` are the braid stroke's fields (starthit1, drawing1).
  BraidStyles(BraidStage& stage, int& progress, bool& armed);

  // funAA37: the first stroke step of the mane style chosen (flags tested 1 to 4), at once.
  void startMane();
  // funAA88: the first arrow of the tail style chosen (flags tested 1 to 4); no step runs.
  void startTail();
  // A stroke step: the stroke cursor in hand (the system pointer stays), arrow `frame` shown.
  void showArrow(int frame);
  // The completion row of arrow `frame` (a frame without a row is logged and ignored).
  void complete(int arrowFrame);

  // The stroke gesture's binding for the braids: cursor frame 15, dragarr1 with its zones
  // arrowhit1 and arrowhit4, the two fields above and these rows.
  StrokeBinding strokeBinding();

  static constexpr const char* kArrow = path::arrow;
  static constexpr double kPieceFlash = 1.2;  // seconds
  static constexpr double kNextDelay = 600;   // ms

 private:
  const BraidStyle* chosen(BraidPart part);
  BraidStage& stage_;
  int& progress_;
  bool& armed_;
};

// Registers every stroke step the styles name (funAA38..funAA71, funAA422, funAA89..funAA111)
// as a step of "level1" showing its arrow.
void registerBraidSteps(Operations& ops, BraidStyles& braids);
void registerBraidSteps(ActivityContext& m, BraidStyles& braids);

// The braids as the first activity wires them: the context's side, the styles and the
// stroke gesture bound to them; constructing it registers the stroke steps. `arrive()` at
// each arrival on the scene.
struct Braiding {
  Braiding(ActivityContext& m, int& starthit1, bool& drawing1);
  void arrive() { stroke.arrive(); }

  ContextBraidStage stage;
  BraidStyles styles;
  StrokeGesture stroke;
};

}  // namespace game::wash
