// The decoration capture at the finish: the frame each decoration layer shows, copied into
// the makeover record in the record's layer order, for the treats scene to dress its own copy.
#pragma once

#include <string>

#include "levels/decoration/ScenePaths.h"
#include "shell/MakeoverState.h"

namespace eng {
class Clip;
}

namespace game::deco {

// Where this scene's unicorn and background hold the decoration layers.
inline constexpr LayerHolders kLayerHolders{path::body, path::background, path::mane, path::tail};

inline std::string layerPath(const DecorationLayer& l) { return kLayerHolders.pathOf(l); }

// Fills the capture fields of `s` from the layers under `root`. The mane and tail are first
// sent to the recorded style's frame; with none recorded their field stays 0.
void capture(eng::Clip& root, MakeoverState& s);

}  // namespace game::deco
