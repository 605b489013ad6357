/*
 * Fills the caller's sound library by passing it to the sound bank builder.
 */
#include "art/Library.h"
#include "art/sounds/SoundBank.h"

namespace art {

void loadSounds(eng::SoundLibrary& lib) { buildSoundBank(lib); }

}  // namespace art
