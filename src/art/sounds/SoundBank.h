// The game's sounds, synthesized at start-up and filed under their linkage names.
#pragma once

#include "engine/audio/Sound.h"

namespace art {

void buildSoundBank(eng::SoundLibrary& lib);

}  // namespace art
