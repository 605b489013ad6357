// The tool cursor `dragMc` on the root: its frame tells which tool or item is in hand; its
// child `hitMc` is the hot spot of every overlap test; it follows the pointer or stays.
#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/display/Stage.h"

namespace game {

class ToolCursor {
 public:
  explicit ToolCursor(eng::Stage& stage) : stage_(stage) {}

  static constexpr double kParkFar = 2800;  // the steps of every chain

  eng::Clip* clip() const;
  eng::Clip* hotSpot() const;
  int frame() const;

  // Hide the system pointer (not for the braiding stroke cursor, frame 15), follow the
  // pointer with the cursor's origin on it, show `frame`.
  void take(int frame);
  // Show the system pointer, stop following, frame 1, park at x = `parkX`.
  void putAway(double parkX);
  // The hot spot overlaps `path`'s box (visibility ignored).
  bool hotOver(const eng::Clip& target) const;

  // `mmove_Fun`: on a scene whose activity asks for it, the cursor gives way to the system
  // pointer over the toggles, the more-games button and that scene's `menu` button (null:
  // nothing to do).
  void mmoveFun(const char* menu);

  static constexpr int kStrokeFrame = 15;

 private:
  eng::Stage& stage_;
};

}  // namespace game
