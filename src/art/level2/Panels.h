// The two panels of the activity, both standing in the column at the right edge.
#pragma once

#include "engine/display/Symbol.h"

namespace art::level2 {

// `iconMc`: the strip `Mcc` of the ten category buttons butMc1..butMc10, its forward arrow
// `Noo1` (below the window) and back arrow `boo1` (above it). On its first frame the back
// arrow shows its inactive frame 2, disabled, and the forward arrow becomes a live button;
// the strip makes its buttons live.
eng::SymbolPtr categoryPanel();

// `SubPanel`: frame N (1..16) holds the strip MkN of its category's item buttons with its
// arrows NoN and boN; every frame holds `clrbtn` and `clsbtn`. Entering frame N disables
// boN on its frame 2 and makes NoN live; frame 1 also holds the timeline and makes clrbtn
// and clsbtn live.
eng::SymbolPtr itemPanel();

}  // namespace art::level2
