// One stroke along an arrow drawn on the screen: a press arms it, the pen passes over the
// arrow's start zone and then reaches its end zone. Only the two zones count; the path
// between them is free. One recogniser serves every use (the braids, the knife): a use binds
// it to its cursor frame, its pen, its arrow clip and zones, its two controller fields and
// its table of what a completed stroke does for each arrow frame.
//
// Progress: 0 idle, 1 the start seen while armed, 2 the end reached after the start, 3 while
// the completion row runs (the row returns it to 0). A stroke needs the pen over the end zone
// on two moves after the start: the move that first finds it there, then a later one.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace eng {
class Clip;
class Stage;
}  // namespace eng

namespace game {

struct StrokeBinding {
  int strokeFrame;                     // the tool cursor frame in which strokes count
  std::function<eng::Clip*()> cursor;  // the tool cursor, whose frame tells what is in hand
  std::function<eng::Clip*()> pen;     // the box tested against the zones (the hot spot)
  std::string arrow;                   // the arrow clip, by path from the root
  std::string startZone;               // children of the arrow on each arrow frame
  std::string endZone;
  int& progress;                       // a controller field: 0..3
  bool& armed;                         // a controller field
  std::function<void(int arrowFrame)> complete;  // the use's row for the arrow's frame
};

class StrokeGesture {
 public:
  StrokeGesture(eng::Stage& stage, StrokeBinding binding);

  // The cursor, the pen and the arrow, at each arrival on the scene. A handle found gone
  // later is looked up again on the next call (looking up allocates nothing).
  void arrive();

  // First of all on every press: with the stroke cursor in hand and no completion running,
  // the stroke is armed.
  void arm();
  // First of all on every release: with the stroke cursor in hand, the progress goes back
  // to 0. The armed flag survives.
  void reset();
  // On every pointer move. Allocates nothing up to the completion row.
  void step();

  const StrokeBinding& binding() const { return b_; }

 private:
  std::shared_ptr<eng::Clip> cursor();
  std::shared_ptr<eng::Clip> pen();
  std::shared_ptr<eng::Clip> arrow();
  bool strokeInHand();
  // The zones of the arrow frame now shown, looked up again when a handle has gone.
  void zonesOf(eng::Clip& arrow);

  eng::Stage& stage_;
  StrokeBinding b_;
  std::weak_ptr<eng::Clip> cursor_, pen_, arrow_, start_, end_;
  const eng::Clip* zonesArrow_ = nullptr;  // the arrow the zones belong to
};

}  // namespace game
