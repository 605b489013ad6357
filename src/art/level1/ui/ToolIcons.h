// The eleven tools of the wash-and-braid activity, one picture each, drawn upright in their
// own box of +-50 units so the button, the cursor, the hint and the step cards share them.
#pragma once

#include "art/unicorn/Pen.h"
#include "engine/display/Drawing.h"

namespace art::level1::ui {

enum class Tool {
  Magnifier,  // toolsMc1: shows the hidden germs
  Tweezers,   // toolsMc2: takes the germs away
  DustBrush,  // toolsMc3
  Spray,      // toolsMc4
  Comb,       // toolsMc5
  Scissors,   // toolsMc6
  Shower,     // toolsMc7
  Shampoo,    // toolsMc8
  Sponge,     // toolsMc9: the lather
  Towel,      // toolsMc10: dries the last water off
  Dryer,      // toolsMc11
};
inline constexpr int kTools = 11;

// The tool on button toolsMc<n>, n = 1..11.
Tool toolOfButton(int n);

// The tool upright about the pen's origin, within +-50 of its units.
void drawTool(const art::unicorn::Pen& p, Tool t);
// Where the tool does its work, in its own units.
eng::Point toolTip(Tool t);

// The scissors in two halves for the snip: pivot at the origin, blade up (-y). The first
// half has its blade on the left of the pair and its ring on the right.
void drawScissorHalf(const art::unicorn::Pen& p, bool first);
void drawScissorPivot(const art::unicorn::Pen& p);
// Where the pivot lies in the upright tool's box, and how far each blade stands open.
inline constexpr double kScissorPivotY = 10;
inline constexpr double kScissorOpenDeg = 13;

// Work effects drawn at a tool's tip: mist, water, air.
void drawMist(const art::unicorn::Pen& p);
void drawShowerWater(const art::unicorn::Pen& p);
void drawAirPuffs(const art::unicorn::Pen& p);

// The tool held as a cursor: `scale` times its box, turned by `deg` about its tip, the tip
// on the origin.
art::unicorn::Pen heldPen(const art::unicorn::Pen& p, Tool t, double scale, double deg);

}  // namespace art::level1::ui
