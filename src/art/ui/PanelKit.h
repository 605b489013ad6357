// The shared look of the panels that come over a scene: a dim veil and a chunky card.
#pragma once

#include "engine/display/Drawing.h"

namespace art::ui {

// Dims the whole stage (and takes the presses that land on it).
void veil(eng::Drawing& d);
// A veil that is a new picture on every frame (a flash fading out): `paint` over the stage and
// a little past it, painted soft (coarse, smoothed up as it is drawn) by the window, since it
// has no edge on the stage to keep crisp. A veil that stays is better crisp: it is painted once
// and blended faster.
void flashVeil(eng::Drawing& d, eng::Paint paint);
// A rounded card with a soft shadow, a pearly face and a stitched inner border.
void card(eng::Drawing& d, double x, double y, double w, double h, double r);
// Little twinkling decorations: a four-point sparkle.
eng::Path sparkle(double cx, double cy, double r);

}  // namespace art::ui
