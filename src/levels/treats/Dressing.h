// Dressing the unicorn and her background as the decoration finish captured them: each layer
// at the frame its condition holds, the mane and tail at the recorded styles.
#pragma once

#include "shell/MakeoverState.h"

namespace eng {
class Clip;
}

namespace game::treats {

// Sends every layer under `root` to its captured frame. A condition of 0 (a decoration visit
// left by its menu) shows the layer undecorated, at its "end" frame; the mane and tail
// decorations at their first frame. A group with no style recorded stays as authored.
void dress(eng::Clip& root, const MakeoverState& s);

}  // namespace game::treats
