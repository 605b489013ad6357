// The main timeline: the logo on frame 1 and the six scenes on frames 2 to 7, with the clips
// that live across several scenes as one object each.
#pragma once

#include "engine/display/Symbol.h"

namespace art {

// Scene labels by frame: 2 "startPage", 3 "selectPage", 4 "level1", 5 "level2", 6 "level3",
// 7 "finalPage". Frame f's script asks the game for its set-up "frame<f>".
eng::SymbolPtr mainTimeline();

}  // namespace art
