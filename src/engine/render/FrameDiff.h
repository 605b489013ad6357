// What changed on screen from one display list to the next: the union of the boxes of the
// items whose drawing, transform, alpha or colour differ, old place and new, in stage units.
// Items are matched in list order, the front by position and the rest from the end, so an
// inserted or removed item damages its own box only; two such changes far apart in the list
// damage the items between them: never too little, sometimes more than needed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/display/Geometry.h"
#include "engine/render/DisplayList.h"

namespace eng {

struct Damage {
  bool changed = false;  // anything at all
  bool full = false;     // everything (first frame, or after reset())
  Rect box;              // stage units; meaningful when changed and not full
};

class FrameDiff {
 public:
  // Compares `list` with the list of the previous call and remembers it.
  Damage update(const DisplayList& list);
  // The next update reports everything as changed.
  void reset() { fresh_ = true; }

 private:
  struct Entry {
    uint64_t drawing = 0;
    Affine matrix;
    double alpha = 1;
    ColorOffset color;
    Rect box;
    bool sameLook(const Entry& o) const {
      return drawing == o.drawing && matrix == o.matrix && alpha == o.alpha && color == o.color;
    }
  };
  std::vector<Entry> prev_, cur_;
  bool fresh_ = true;
};

}  // namespace eng
