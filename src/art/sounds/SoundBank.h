// The game's sounds, synthesized by code and filed under their linkage names.
#pragma once

#include "engine/audio/Sound.h"

namespace art {

// Makes every sound on this thread, ready when it returns.
void buildSoundBank(eng::SoundLibrary& lib);

}  // namespace art
