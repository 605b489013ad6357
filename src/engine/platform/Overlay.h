// What the platform shows above the game, as a phone's ad network does: a banner strip at
// the top and full-screen views. It works in window points. While it reserves a strip, the
// hosts letterbox the stage in the rest of the window (stage units stay as they are), and
// every pointer event goes to the overlay first: what it takes, the game never sees.
#pragma once

#include "engine/display/Events.h"
#include "engine/render/DisplayList.h"

namespace eng {

class Overlay {
 public:
  virtual ~Overlay() = default;
  // Height of the strip at the top of a w x h window that the stage leaves free.
  virtual double reservedTop(double w, double h) const = 0;
  // What shows over a w x h window, in window points, into `out` (cleared first).
  virtual void build(double w, double h, DisplayList& out) = 0;
  // A press, move or release at (x, y) in a w x h window: true when the overlay takes it.
  virtual bool pointer(PointerType type, double x, double y, double w, double h) = 0;
  // A device key: true when the overlay takes it, as a full-screen view on a phone does.
  virtual bool key(int code) {
    (void)code;
    return false;
  }
};

}  // namespace eng
