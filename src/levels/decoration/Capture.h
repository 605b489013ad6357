// The decoration capture at the finish: the frame each decoration layer shows, copied into
// the makeover record in the record's layer order, for the treats scene to dress its own copy.
#pragma once

#include "shell/MakeoverState.h"

namespace eng {
class Clip;
}

namespace game::deco {

// Fills the capture fields of `s` from the layers under `root`. The mane and tail are first
// sent to the recorded style's frame; with none recorded their field stays 0.
void capture(eng::Clip& root, MakeoverState& s);

}  // namespace game::deco
