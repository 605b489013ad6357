// The first activity's controls, cards and panels, and the tools in the cursor's hand.
#pragma once

#include "engine/display/Symbol.h"

namespace art::level1::ui {

// Places every instance of the activity on frame 4 of the main timeline, bottom first:
// horseMc, toolbox, hintMc, loaderClip, clockMc, drmMc, screen1, stepPanel, selectPanel,
// finaltxtS, starMc.
void placeLevel1(eng::Symbol& mainTimeline);

// Gives the tool cursor its pictures for frames 2..22 (the tools held, frame 15 the stroke
// cursor) and the clips the game drives there: `kk` on 6, 14 and 22 (frame 1 idle, 2
// working), `dragani3` on 4 (the dust brush, resting on frame 1) and `sciM` on 7 (the snip,
// resting on frame 1). Other frames keep what the cursor showed before.
void addLevel1CursorFrames(eng::Symbol& cursor);

}  // namespace art::level1::ui
