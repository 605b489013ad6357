// A picture the next frames are expected to draw, as the window would draw it: for the
// texture cache to paint ahead of need.
#pragma once

#include "engine/display/Drawing.h"
#include "engine/display/Geometry.h"

namespace eng {

struct Upcoming {
  DrawingPtr drawing;  // kept alive while it is painted
  Affine matrix;       // local to stage units
  int scene = 0;       // the scene (main timeline frame) it is expected in
  // That scene follows this one under a cover (the loading sheet): what the cover only hides
  // now will not show again, and may make room for it.
  bool afterCover = false;
  // Hidden in the frame just drawn under an opaque cover of this scene and under no opaque
  // picture (the entry under the reveal's closed cloth): no guess, it shows the moment the
  // cover goes. Painted first, within the budget alone, and kept like a picture in use.
  bool hidden = false;
};

}  // namespace eng
