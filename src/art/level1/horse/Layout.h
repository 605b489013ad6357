// Where the wash horse and the things the tools work on sit.
//
// horseMc keeps the unicorn's feet at kFeet, scaled by kScale, so that at home (365, 282)
// at scale 1 she stands whole between the hint column and the toolbox, and at the zoom
// (318, 390) at scale 1.7 her body fills the middle of the stage. Everything below is in
// her model units (Parts.h): the clips under horseMc1 share them.
#pragma once

#include "engine/display/Geometry.h"

namespace art::level1::horse::layout {

using eng::Point;
using eng::Rect;

inline constexpr Point kFeet{52, 124};  // horseMc1's origin inside horseMc
inline constexpr double kScale = 1.0;

// Boxes a tool must touch to count.
inline constexpr Rect kBodyArea{-132, -206, 108, -66};
inline constexpr Rect kManeArea{-64, -318, 116, -100};
inline constexpr Rect kTailArea{-204, -200, -98, -44};

// Six germs; germ i uses design kGermDesign[i] (0..3 = A..D).
inline constexpr Point kGerms[6] = {{-94, -168}, {-100, -108}, {-30, -90}, {18, -92}, {72, -158}, {68, -108}};
inline constexpr int kGermDesign[6] = {0, 1, 2, 3, 0, 1};
inline constexpr double kGermSize = 24;  // radius

// Three muddy spots for the spray: on the near legs and the rump.
inline constexpr Point kSpots[3] = {{-76, -50}, {44, -52}, {-112, -128}};
inline constexpr double kSpotSize = 17;

// Four messy tufts of overgrown mane to cut: where each grows from, which way it sticks
// out (degrees, 0 = right, 90 = down) and how long it is.
struct Tuft {
  Point root;
  double angle, length;
};
inline constexpr Tuft kTufts[4] = {
    {{14, -298}, -118, 54},   // frizz standing up out of the top of the mane
    {{22, -186}, 84, 52},     // a straggly lock hanging down the chest
    {{-30, -202}, -150, 46},  // frayed hair sticking out low on the back of the mane
    {{-12, -268}, -170, 44},  // a tuft sticking out high on the back of the mane
};

// The shampoo dollops, and how far above them the drop starts.
inline constexpr Point kShampooBody{-62, -200};
inline constexpr Point kShampooTail{-166, -164};
inline constexpr double kShampooFall = 58;

// Where the dryers' warm air blows.
inline constexpr Point kDryerBody{-10, -150};
inline constexpr Point kDryerTail{-160, -120};

// Where the hair clippings land on the floor.
inline constexpr Point kClippings{-10, -4};

}  // namespace art::level1::horse::layout
