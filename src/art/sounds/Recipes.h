// The effect recipes, one function a sound (named for its linkage name).
#pragma once

#include "art/sounds/Synth.h"

namespace art::snd {

// Interface and reward sounds (UiSounds.cpp).
Track rollOverClick();   // "btn"
Track pressPop();        // "btns"
Track correctChime();    // "correct"
Track wrongOops();       // "wrong"
Track dressUpTwinkle();  // "dreeupsud1"
Track introTaDa();       // "introsud"
Track panelSwoosh();     // "panel2"
Track levelUpFanfare();  // "levelup"
Track giftSparkle();     // "gift"
Track cameraShutter();   // "shutter"

// Sounds of the care activities (CareSounds.cpp).
Track stirBubbles();  // "mix"
Track sprayHiss();    // "spray1"
Track munch();        // "eat"
Track showerLoop();   // "shower", loops
Track dryerLoop();    // "dryer", loops
Track clockTicks();   // "timer1", loops

}  // namespace art::snd
