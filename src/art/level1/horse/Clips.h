// Builders of the clips under horseMc1, one file per group. The named clips return their
// symbol made once (the same pointer on every call), with their frame scripts; the wash
// clips are made from one builder each, for the body and for the tail.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "art/level1/horse/Regions.h"
#include "art/unicorn/Hair.h"
#include "engine/display/Drawing.h"
#include "engine/display/Symbol.h"

namespace art::level1::horse {

// Germs.cpp: design 0..3 (A..D); frame 1 still, 2 marked, then the removal ending on "end".
eng::SymbolPtr germ(int design);
// Sprays.cpp: a muddy spot; frame 1 still, 2 marked, 19 frames ending on "end".
eng::SymbolPtr spraySpot();
// Dust.cpp: dustM1, 380 frames, with its child dustq1 (the clippings on the floor).
eng::SymbolPtr dust();
// CutPieces.cpp: extra1..4 (n = 1..4), each with its child hit and its falling clip.
eng::SymbolPtr cutPiece(int n);

// Comb.cpp: 200 frames of tangles combed out of `locks`; frame 200 calls `hook`.
eng::SymbolPtr combClip(std::string className, const std::vector<art::unicorn::Lock>& locks, eng::Rect area,
                        const char* hook, int seed);
eng::SymbolPtr maneComb();  // combhair
// Water.cpp: 800 frames in four stages (shower, lather, rinse, towel); the last frame of
// each stage holds and calls its hook (null: holds only).
eng::SymbolPtr waterClip(std::string className, const Washable& w, std::array<const char*, 4> hooks);
eng::SymbolPtr bodyWater();  // waterMc
// Shampoo.cpp: 75 frames; the drop falls onto `spot` (2..38, sounds on the two frames),
// 38 holds and calls `hook`, then it spreads to 75.
eng::SymbolPtr shampooClip(std::string className, eng::Point spot, std::array<int, 2> sounds, const char* hook);
eng::SymbolPtr bodyShampoo();  // shampooM
// Lather.cpp: 400 frames, foaming up to 200 (holds and calls `hook`), rinsed away to 400.
eng::SymbolPtr latherClip(std::string className, const Washable& w, const char* hook);
eng::SymbolPtr bodyLather();  // bubbleMc
// Dryer.cpp: dryerMc, 400 frames; and the warm air, frame 1 idle, frame 2 working.
eng::SymbolPtr bodyDryer();
eng::SymbolPtr airClip(std::string className, eng::Point at, double size);
eng::SymbolPtr bodyAir();  // dryerS
// TailClips.cpp: waterr, shampooM1, bubb, dus, dryerS1, hrrk.
eng::SymbolPtr tailWater();
eng::SymbolPtr tailShampoo();
eng::SymbolPtr tailLather();
eng::SymbolPtr tailDrips();
eng::SymbolPtr tailAir();
eng::SymbolPtr tailComb();
// HairSlots.cpp: the mane hairM and the tail tailMc, unbraided on frame 1.
eng::SymbolPtr maneSlot();
eng::SymbolPtr tailSlot();

}  // namespace art::level1::horse
