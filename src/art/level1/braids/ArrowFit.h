// The line a stroke arrow follows, fitted to its piece as it lies on the screen: along the
// piece's long axis, bending with it, from the side nearer `from`; or round a coil. Long
// enough for a child's finger, and with both ends on the piece.
#pragma once

#include <vector>

#include "art/level1/braids/ArrowPaths.h"
#include "engine/display/Geometry.h"

namespace art::level1::braids {

inline constexpr double kMinStroke = 120;  // stage units between the start and the end
inline constexpr double kReach = 16;      // how far an end may pass the piece's box

// Start to end, in stage units; `outline` and `from` too. Empty when there is no outline.
std::vector<eng::Point> fitArrow(const std::vector<eng::Point>& outline, Shape shape, eng::Point from);
// Down stretch `k` of a braid given as the outlines of its stretches from the root: along
// the braid's line through the stretches' middles, over stretch k's part of it.
std::vector<eng::Point> fitBraidArrow(const std::vector<std::vector<eng::Point>>& stretches, size_t k);

}  // namespace art::level1::braids
