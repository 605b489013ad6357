// The art library's entry point: the game reaches the art only through this header.
#pragma once

#include "engine/audio/Sound.h"
#include "engine/display/Symbol.h"

namespace art {

// Every symbol of the game by linkage name; "MainTimeline" is the root.
const eng::SymbolLibrary& symbols();
// The main timeline's first frame as a timeline of its own (the studio logo, placed as there),
// built alone and without the rest of the library: the window paints its pictures while it
// opens.
eng::SymbolPtr openingFrame();
// Files every sound of the game in `lib` at once, each with its length. With samples, they
// are synthesized on threads of their own, the title's first, and each becomes ready as it
// is made; without (for a mixer that is not heard), nothing is synthesized. Again on the same
// library: nothing.
void loadSounds(eng::SoundLibrary& lib, bool withSamples = true);

}  // namespace art
