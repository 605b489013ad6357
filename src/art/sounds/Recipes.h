// The effect recipes, one function a sound (named for its linkage name). Each fills a track
// of the length and kind the sound bank files it with.
#pragma once

#include "art/sounds/Synth.h"

namespace art::snd {

// Interface and reward sounds (UiSounds.cpp).
void rollOverClick(Track& t);   // "btn"
void pressPop(Track& t);        // "btns"
void correctChime(Track& t);    // "correct"
void wrongOops(Track& t);       // "wrong"
void dressUpTwinkle(Track& t);  // "dreeupsud1"
void introTaDa(Track& t);       // "introsud"
void panelSwoosh(Track& t);     // "panel2"
void levelUpFanfare(Track& t);  // "levelup"
void giftSparkle(Track& t);     // "gift"
void cameraShutter(Track& t);   // "shutter"

// Sounds of the care activities (CareSounds.cpp).
void stirBubbles(Track& t);  // "mix"
void sprayHiss(Track& t);    // "spray1"
void munch(Track& t);        // "eat"
void showerLoop(Track& t);   // "shower", loops
void dryerLoop(Track& t);    // "dryer", loops
void clockTicks(Track& t);   // "timer1", loops

}  // namespace art::snd
