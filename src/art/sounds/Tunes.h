// The two music loops, composed as score tables and rendered onto looped tracks.
#pragma once

#include "art/sounds/Synth.h"

namespace art::snd {

Track titleTune();     // "bg1": cheerful marimba tune for the title, chooser and closing screens
Track activityTune();  // "bg2": gentle music-box waltz under the activities

}  // namespace art::snd
