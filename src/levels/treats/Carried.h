// What the child carries in the tool cursor's hand in the treats scene (a treat from the
// tray, a piece or the knife of the cut panel): taken by a press on one of its own targets,
// tested by the release, put back when the scene is left with it still in hand.
#pragma once

#include "shell/activity/ActivityForward.h"

namespace game::treats {

class Carried {
 public:
  virtual ~Carried() = default;
  // A press on `target` (true when the target is one of this holder's).
  virtual bool take(eng::Clip& target) = 0;
  // The release (true when one of this holder's things was in hand).
  virtual bool drop() = 0;
  // Back where it was taken from, silently.
  virtual void putBack() = 0;
};

}  // namespace game::treats
