// Display items with the look a render test needs.
#pragma once

#include <utility>

#include "engine/render/DisplayList.h"

namespace eng::testing {

inline DisplayItem item(DrawingPtr d, Affine m, double alpha = 1, ColorOffset color = {}) {
  DisplayItem it;
  it.drawing = std::move(d);
  it.matrix = m;
  it.alpha = alpha;
  it.color = color;
  return it;
}

}  // namespace eng::testing
