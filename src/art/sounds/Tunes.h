// The two music loops, composed as score tables and rendered onto looped tracks of their
// forms' lengths.
#pragma once

#include "art/sounds/Synth.h"

namespace art::snd {

// A tune's tempo and its length in beats: the loop is that long.
struct Form {
  double bpm;
  int beats;
  constexpr double seconds() const { return beats * 60.0 / bpm; }
};
constexpr Form kTitleForm{105, 8 * 4};      // 8 bars of 4/4
constexpr Form kActivityForm{120, 16 * 3};  // 16 bars of 3/4

void titleTune(Track& t);     // "bg1": cheerful marimba tune for the title, chooser and closing screens
void activityTune(Track& t);  // "bg2": gentle music-box waltz under the activities

}  // namespace art::snd
