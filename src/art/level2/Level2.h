// The decoration activity's art: the unicorn on her stage, the category panel, the item
// panel with its sixteen frames, the finish button and the held items of the tool cursor.
#pragma once

#include "engine/display/Symbol.h"

namespace art::level2 {

// Places the activity's instances on frame 5 of the main timeline, bottom first: bgM (her
// background, clear until one is chosen), Model (her feet at x = 88 + 250 * 1.08 once the
// intro has brought her in), iconMc and SubPanel (both waiting at x = 1000) and showbut.
void placeLevel2(eng::Symbol& mainTimeline);

// Gives the tool cursor its pictures for frames 23..148: frame base + k holds item k of a
// category (Horn 22, Eyes 29, Chest 34, Wings 42, Tattoo 52, Guards 60, Hooves 68, Tail
// styles 1-4 76/85/94/103, Mane styles 1-4 112/121/130/139), centred on the hot spot.
void addLevel2CursorFrames(eng::Symbol& cursor);

}  // namespace art::level2
