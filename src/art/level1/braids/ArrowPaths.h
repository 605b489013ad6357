// Which braid piece each stroke arrow runs along, and how: the eight styles' strokes as data.
// Frames follow the styles' order; the frames between two styles show nothing.
#pragma once

#include <span>
#include <vector>

#include "engine/display/Geometry.h"

namespace art::level1::braids {

inline constexpr int kArrowFrames = 70;

enum class Hair { Mane, Tail };

// Where horseMc stands while that hair is braided: the mane zoomed in, the tail at home
// scale a little to the right.
struct Pose {
  double x, y, scale;
};
inline constexpr Pose kManePose{318, 390, 1.7};
inline constexpr Pose kTailPose{396, 282, 1.0};
inline constexpr Pose poseOf(Hair h) { return h == Hair::Mane ? kManePose : kTailPose; }

enum class Shape {
  Braid,  // down one stretch of a braid, following the whole braid's line from its root
  Along,  // along the piece, from the end nearer `from` to the other
  Round,  // round a coil (a bun), starting on the side of `from`, clockwise
};

struct ArrowPath {
  int frame;                 // of dragarr1
  Hair hair;
  int style;                 // 1..4: the container hr<style> / tr<style>
  std::vector<int> follow;   // the pieces it runs over (hd<i> / td<i>)
  Shape shape;
  eng::Point from;           // Along, Round: model units, the stroke starts on this side
  // Braid: every stretch of the braid from its root, one per stroke (`follow` is one of them).
  std::vector<std::vector<int>> braid;
};

std::span<const ArrowPath> arrowPaths();

}  // namespace art::level1::braids
