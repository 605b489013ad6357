// The icons of the button family, each in the +-50 icon box (see Icon.h).
#pragma once

#include "art/ui/Icon.h"

namespace art::ui::icons {

Icon play();
Icon arrow(bool right);
Icon replay();
Icon house();
Icon cross();
Icon check();
Icon power();
Icon note();
Icon speaker(bool waves);
Icon tiles();     // a 2x2 grid of little game tiles
Icon gamepad();
Icon question();
Icon star();
Icon camera();  // a little photo camera with its lens and flash
// The red bar laid over an icon that is switched off.
Icon slash();

// An ellipse turned by `deg` degrees, for note heads and the like.
eng::Path tiltedEllipse(double cx, double cy, double rx, double ry, double deg);

}  // namespace art::ui::icons
