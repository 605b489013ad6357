// The seven treats of the things panel, drawn about 100 units across and centred on the
// pen's origin: 1 apple, 2 cupcake, 3 strawberry, 4 star cookie, 5 rainbow lollipop,
// 6 carrots (cut before serving), 7 ice cream. Item k of the panel is treat k.
#pragma once

#include "art/unicorn/Pen.h"

namespace art::level3 {

using unicorn::Pen;

inline constexpr int kTreats = 7;
inline constexpr int kCarrots = 6;

// Treat `k` whole; for the carrots, the bowl of cut carrot coins that is served.
void drawTreat(const Pen& p, int k);

// A carrot lying along x, leaves at the left, about 170 long: `piece` 1 or 2 (two carrots
// of one bunch, a little different), `cuts` 0..3 of the cuts made, the slices set apart.
void drawCarrot(const Pen& p, int piece, int cuts);
// A cut carrot gathered up: a little heap of coins with its leaves, about 110 across.
void drawCarrotCoins(const Pen& p, int piece);

// A round plate `r` in radius, seen a little from above, that a treat sits on.
void drawPlate(const Pen& p, double r);

}  // namespace art::level3
