// Pieces of the indoor scenes (salon bathroom, dressing room): walls, tiles, floors seen
// in perspective, rugs, drapes, shelves, mirrors and pot plants.
#pragma once

#include "art/scenes/Canvas.h"

namespace art::scenes::indoors {

inline Stroke softInk() { return {fade(palette::ink, 0.55), 3}; }

// Soft vertical stripes from y0 to y1.
void stripes(Drawing& d, double y0, double y1, Color a, Color b, double width = 44);
// Rounded square tiles filling the box, alternating two colours.
void tiles(Drawing& d, double x0, double y0, double x1, double y1, double size, Color a, Color b);
// A chequered floor from the horizon line y0 down to the stage bottom, seen from the middle.
void floor(Drawing& d, double y0, Color a, Color b);
// A wooden-board floor from y0 down.
void boards(Drawing& d, double y0, Color wood);
// A skirting board along the foot of the wall.
void skirting(Drawing& d, double y, Color c);
// An oval rug on the floor.
void rug(Drawing& d, double cx, double cy, double rx, double ry, Color c, Color edge);
// A swagged drape hanging from the top corner on the left (or right), reaching down to y.
void drape(Drawing& d, bool left, double width, double bottom, Color c);
// A round mirror with a gold frame.
void roundMirror(Drawing& d, double cx, double cy, double r);
// A shelf board from x0 to x1 at y.
void shelf(Drawing& d, double x0, double x1, double y);
// A pot plant standing at (x, y).
void potPlant(Drawing& d, double x, double y, double s = 1);

}  // namespace art::scenes::indoors
