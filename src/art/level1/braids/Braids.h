// The braids of the first activity: the stroke arrows `dragarr1`, one frame per braid stroke
// (frame 1 none), each a big glowing arrow over the place where that stroke's braid piece
// appears on the screen, with its start zone `arrowhit1` and end zone `arrowhit4`. It lives
// on the main timeline in stage units at (0, 0); made once, the same symbol on every call.
#pragma once

#include "engine/display/Symbol.h"

namespace art::level1 {

eng::SymbolPtr braidArrows();

}  // namespace art::level1
