// Where a braid piece lies on the screen while it is braided: its stage transform, found by
// following the placements from horseMc at the braid pose down to the piece, and the outline
// of its drawing sampled into stage points.
#pragma once

#include <string>
#include <vector>

#include "art/level1/braids/ArrowPaths.h"
#include "engine/display/Drawing.h"
#include "engine/display/Geometry.h"

namespace art::level1::braids {

struct PiecePlace {
  eng::Affine container;  // the style container's units (the unicorn's model units) to stage
  eng::Affine piece;      // the piece's own units to stage
  eng::DrawingPtr drawing;
};

// Piece `piece` (1..) of style `style` of the mane or tail; false when any step is missing.
bool placePiece(Hair hair, int style, int piece, PiecePlace& out);

// The outline of every shape of `d`, about one point per `step` local units, through `m`.
std::vector<eng::Point> outlinePoints(const eng::Drawing& d, const eng::Affine& m, double step = 2);

}  // namespace art::level1::braids
