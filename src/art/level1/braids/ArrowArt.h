// The picture of one stroke arrow along a line in stage units: a soft glow, a fat golden
// body that widens towards a big rounded arrowhead, little chevrons showing the way, and a
// green start dot where the finger goes down.
#pragma once

#include <vector>

#include "engine/display/Drawing.h"
#include "engine/display/Geometry.h"

namespace art::level1::braids {

eng::DrawingPtr arrowPicture(const std::vector<eng::Point>& line);

}  // namespace art::level1::braids
