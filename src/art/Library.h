// The art library's entry point: the game reaches the art only through this header.
#pragma once

#include "engine/audio/Sound.h"
#include "engine/display/Symbol.h"

namespace art {

// Every symbol of the game by linkage name; "MainTimeline" is the root.
const eng::SymbolLibrary& symbols();
// Files every sound of the game in `lib` at once and synthesizes them on threads of their
// own, the title's first; each becomes ready as it is made. Again on the same library: nothing.
void loadSounds(eng::SoundLibrary& lib);

}  // namespace art
