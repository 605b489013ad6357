// The treats activity's art: the unicorn served at her mouth, the wish bubble, the eating
// clips, the things panel, the cut panel with its board and knife, the hit targets and
// stroke arrows, the intro and closing panels, and the treats and knife in the hand.
#pragma once

#include "engine/display/Symbol.h"

namespace art::level3 {

// Model1: the dressable unicorn (body Model11, mane deco1, tail deco2) with `foodMc` at her
// mouth: frame 1 nothing, frames 2..11 the served treat of a wish, eaten in four bites.
eng::SymbolPtr treatsModel();

// Places the activity's own clips on frame 6 of the main timeline, bottom first: ldS,
// drmSc, thingsPanel, screen2, txtPanelS, cutPanel, arrMs, dragarr2, starMc, finaltxtS1.
void placeLevel3(eng::Symbol& mainTimeline);

// Gives the tool cursor its pictures for frames 158..172: the treats carried (158..161,
// 167..172), the carrots and their coins (162, 164..166) and the knife (163).
void addLevel3CursorFrames(eng::Symbol& cursor);

}  // namespace art::level3
