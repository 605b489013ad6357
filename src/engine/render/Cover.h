// The opaque boxes of the items drawn above, gathered from the top of a frame's list down, and
// whether they hide a box of pixels entirely: an item they hide need not be drawn (a curtain of
// opaque pieces hides the scene behind it). Whole output pixels; allocation-free once warm.
#pragma once

#include <vector>

#include "engine/render/SoftCompositor.h"

namespace eng {

class Cover {
 public:
  void clear() { boxes_.clear(); }
  // Pixels the item above paints opaque (nothing when empty).
  void add(const soft::PixelBox& opaque);
  // Whether every pixel of `box` lies in some box added.
  bool hides(const soft::PixelBox& box);

 private:
  std::vector<soft::PixelBox> boxes_;
  std::vector<soft::PixelBox> left_, next_;  // the parts of the box not hidden yet
};

}  // namespace eng
