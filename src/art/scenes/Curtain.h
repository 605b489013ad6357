// The pastel curtain between scenes: the logo fades into it and the scene-entry reveal opens
// a heart-shaped window in it, so one flows into the other.
#pragma once

#include <array>
#include <vector>

#include "art/scenes/SceneKit.h"

namespace art::scenes {

// The curtain over the whole stage at opacity `alpha`; with a window, a heart of half-width
// `hole` centred on (hx, hy) is cut out of it and rimmed in white.
void curtain(Drawing& d, double alpha, double hole = 0, double hx = 400, double hy = 320);

// Where the cloth may be cut into pieces: lines that run between its little hearts, from the
// cloth's outer edge (beyond the stage) to the other.
inline constexpr std::array<double, 11> kCurtainCols = {-60, 72.5, 162.5, 252.5, 342.5, 432.5,
                                                        522.5, 612.5, 702.5, 792.5, 860};
inline constexpr std::array<double, 8> kCurtainRows = {-60, 85, 175, 265, 355, 445, 535, 660};

// A box on the stage, from its top left corner (x0, y0) to its bottom right (x1, y1).
struct Area {
  double x0, y0, x1, y1;
};

// The opaque cloth within `area` (grown by `bleed` so that neighbouring pieces meet without a
// seam), with the little heart whose centre lies in it unless `plain`; a window, when given,
// must lie inside.
void curtainPiece(Drawing& d, Area area, double bleed, double hole = 0, double hx = 400, double hy = 320,
                  bool plain = false);

// One cell of the cloth, `cell` (within the piece `piece`), as the whole curtain shows it
// there: the cloth with the window of half-width `hole` cut out (none at 0), the piece's
// little heart unless `heart` is false or the window has thinned it, and the window's rim;
// all cut to the cell on whole pixels, so cells that meet join without a seam.
void curtainCell(Drawing& d, Area cell, Area piece, double hole, bool heart = true, double hx = 400,
                 double hy = 320);

// The whole cloth's box, beyond the stage on every side.
Area clothBox();

// One of the cloth's soft little hearts, centred on (x, y), at the cloth's opacity `alpha`.
void clothHeartAt(Drawing& d, double x, double y, double alpha = 1);

// The centres of all the cloth's little hearts.
std::vector<Point> clothHeartCentres();

// Whether a little heart of the cloth has its centre in `area`, and where.
bool clothHeart(Area area, double& x, double& y);

}  // namespace art::scenes
