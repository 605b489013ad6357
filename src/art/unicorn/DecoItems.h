// The item drawings of the unicorn's decoration layers, each built the first time a layer,
// a panel button or the hand asks for it. Each drawing is authored in its layer's own
// units: the origin is the layer's anchor (see Unicorn.h), and the horn layer is turned
// with the horn, so a horn item points straight up from its base at (0, 0).
#pragma once

#include "art/unicorn/Pen.h"
#include "engine/display/Drawing.h"

namespace art::unicorn {

// The body's decoration layers, in the order of their item tables.
enum class Deco { Horn, Wings, Eyes, Hooves, Tattoo, Chest, Guards, ManeBody };

// How many items a body layer, a mane or tail layer, and the background have.
int itemCount(Deco d);
inline constexpr int kHairItems = 9;   // item 1 is the bare hair
inline constexpr int kThemes = 9;
inline constexpr int kThemeParts = 5;  // deco10..deco14, back to front

// Paints item k (1-based) of a body layer with `p` in the layer's units.
void paintBodyItem(const Pen& p, Deco d, int k);
// The mane's (tail's) aa1 item k (2..kHairItems) on style n (1..4), in aa1's units.
void paintManeItem(const Pen& p, int style, int k);
void paintTailItem(const Pen& p, int style, int k);
// Hair item k (2..kHairItems) off the hair: three of its trinkets in a bunch.
void paintTrinketPosy(const Pen& p, int k);
// Part i (0..4) of background theme k (1..9), in stage units of the 800 x 600 view.
void paintThemePart(const Pen& p, int theme, int part);

}  // namespace art::unicorn
