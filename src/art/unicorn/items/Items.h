// The painters of each decoration category, in their layers' units (see DecoItems.h).
#pragma once

#include "art/unicorn/Pen.h"

namespace art::unicorn::items {

inline constexpr int kHorns = 7, kWings = 10, kEyes = 5, kHooves = 8, kTattoos = 8, kChests = 8, kGuards = 8,
                     kFaceJewels = 9;

void horn(const Pen& p, int k);
void wings(const Pen& p, int k);
void eyes(const Pen& p, int k);
void hoof(const Pen& p, int k);
void tattoo(const Pen& p, int k);
void chest(const Pen& p, int k);
void guards(const Pen& p, int k);
// The mane decoration's body layer: little jewels on the cheek, matching the mane's.
void faceJewels(const Pen& p, int k);
// The mane and tail trinkets (k 2..9) at the style's spots, relative to its anchor.
void maneTrinkets(const Pen& p, int style, int k);
// Three of item k's trinkets (2..9) in a little bunch round the origin, as a hand holds them.
void trinketPosy(const Pen& p, int k);
void tailTrinkets(const Pen& p, int style, int k);

}  // namespace art::unicorn::items
