// The art library's entry point: the game reaches the art only through this header.
#pragma once

#include "engine/audio/Sound.h"
#include "engine/display/Symbol.h"

namespace art {

// Every symbol of the game by linkage name; "MainTimeline" is the root.
const eng::SymbolLibrary& symbols();
// Synthesizes every sound of the game into `lib`.
void loadSounds(eng::SoundLibrary& lib);

}  // namespace art
