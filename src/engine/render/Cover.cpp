/*
 * Subtracts the opaque boxes from the queried box one after another, keeping what still shows as
 * separate rectangles; the box is hidden once none remain.
 */
#include "engine/render/Cover.h"

#include <algorithm>

namespace eng {

void Cover::add(const soft::PixelBox& opaque) {
  if (!opaque.empty()) boxes_.push_back(opaque);
}

bool Cover::hides(const soft::PixelBox& box) {
  if (box.empty()) return true;
  if (boxes_.empty()) return false;
  left_.clear();
  left_.push_back(box);
  // Each box cuts what is left into at most four pieces around it.
  for (const soft::PixelBox& o : boxes_) {
    next_.clear();
    for (const soft::PixelBox& b : left_) {
      const soft::PixelBox in = b.meet(o);
      if (in.empty()) {
        next_.push_back(b);
        continue;
      }
      // The strips above and below take b's full width, the side pieces only the overlap's rows,
      // so no pieces overlap. A 10x10 box cut by 4..6 both ways leaves two 10x4 strips and two 4x2
      // sides.
      const soft::PixelBox parts[] = {{b.x0, b.y0, b.x1, in.y0},
                                      {b.x0, in.y1, b.x1, b.y1},
                                      {b.x0, in.y0, in.x0, in.y1},
                                      {in.x1, in.y0, b.x1, in.y1}};
      for (const soft::PixelBox& p : parts)
        if (!p.empty()) next_.push_back(p);
    }
    std::swap(left_, next_);
    if (left_.empty()) return true;
  }
  return false;
}

}  // namespace eng
