// Pieces of the outdoor scenes (title, chooser, garden): sky, sun, hills, the fairy castle,
// trees, bushes, grass tufts and flower beds, drawn straight into a backdrop.
#pragma once

#include "art/scenes/SceneKit.h"

namespace art::scenes::outdoors {

// The soft outline of things far away: lighter and thinner than the plum of the foreground.
inline Stroke farInk() { return {fade(palette::ink, 0.42), 3}; }
inline Stroke nearInk() { return {fade(palette::ink, 0.7), 3.5}; }

// Sky from the top of the stage down to `horizon`, pale blue into pale pink.
void sky(Drawing& d, double horizon = 470);
// A smiling pastel sun with soft rays.
void sun(Drawing& d, double cx, double cy, double r);
// A rolling band of hill whose top passes through the points (x from 0 to 800), filled down
// to the bottom of the stage.
void hill(Drawing& d, const std::vector<Point>& top, Color crest, Color foot, Stroke outline);
// The little pink castle, its gate's foot at (x, y), `s` times its size (about 150 wide).
void castle(Drawing& d, double x, double y, double s);
// A round tree: trunk foot at (x, y), crown of radius r.
void tree(Drawing& d, double x, double y, double r, Color leaf = palette::grass);
// A bush of three puffs on the ground at (x, y), w wide.
void bush(Drawing& d, double x, double y, double w, Color leaf = palette::grassDeep);
// A grass tuft at (x, y).
void tuft(Drawing& d, double x, double y, double s = 1);
// A scatter of little flowers along the ground.
void flowers(Drawing& d, const std::vector<Point>& spots, double r = 9);

}  // namespace art::scenes::outdoors
