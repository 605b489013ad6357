// The unicorn's drawing pieces, shared by every scene that shows her: the dressable model,
// the title picture and the wash level's horse are all built from these.
//
// Coordinates ("model units"): the standing unicorn faces right, her origin is the middle
// of her feet line (she stands on y = 0, y grows downwards), about 350 tall from hoof to
// horn tip and 390 wide from tail tip to muzzle at scale 1. Every part draws itself in these
// model units unless its comment says otherwise, so parts drawn with the same pen line up.
#pragma once

#include <vector>

#include "art/unicorn/Hair.h"
#include "art/unicorn/Pen.h"
#include "engine/display/Geometry.h"

namespace art::unicorn {

// Where things sit on the standing unicorn, in model units.
namespace anchor {
using eng::Point;
inline constexpr Point hornBase{108, -284};   // the horn grows from here...
inline constexpr double hornTilt = 22;        // ...leaning this many degrees forward
inline constexpr double hornLength = 64;
inline constexpr Point eye{121, -238};        // centre of the eye
inline constexpr Point mouth{160, -186};      // the smile (treats are served here)
inline constexpr Point chest{74, -146};       // front of the chest, below the chin
inline constexpr Point withers{-4, -194};     // top of the back behind the mane: wing roots
inline constexpr Point flank{-100, -118};     // the hip, where a tattoo goes
inline constexpr Point saddle{-24, -166};     // middle of the back, where guards sit
inline constexpr Point cheek{94, -206};        // below the eye, where face jewels go
inline constexpr Point poll{60, -290};        // top of the head, where the mane starts
inline constexpr Point tailRoot{-112, -162};  // the tail grows from the rump here

// The four legs: leg 1 near front, 2 near back, 3 far front, 4 far back. A leg's own
// origin is its top joint (hidden inside the body); it reaches down to the ground.
struct LegSpot {
  double x, top, length;
  bool far;
};
inline constexpr LegSpot legs[4] = {
    {44, -108, 108, false}, {-76, -106, 106, false}, {64, -114, 108, true}, {-48, -106, 100, true}};
inline constexpr double hoofHeight = 24;
}  // namespace anchor

// --- body, drawn in model units
void drawGroundShadow(const Pen& p, double width = 300);
void drawTorso(const Pen& p);  // body and neck
void drawHead(const Pen& p, bool beaming = false);  // head, ears, eye and face; not the horn
void drawEye(const Pen& p, bool sparkle = true);
void drawFace(const Pen& p, bool beaming = false);  // blush, nostril and smile (open when beaming)
void drawHornInPlace(const Pen& p);  // the horn at its place on the head

// --- pieces in their own units
// The golden spiral horn, base at (0, 0), pointing up (-y), `length` tall.
void drawHorn(const Pen& p, double length = anchor::hornLength);
// A leg from its top joint (0, 0) down to the ground at (0, length), hoof included.
void drawLeg(const Pen& p, double length, bool far);
// The same leg bent at the knee by kneeDeg (positive folds the hoof back under).
void drawBentLeg(const Pen& p, double length, bool far, double kneeDeg);
// The lilac hoof, its ground line at (0, 0), centred.
void drawHoof(const Pen& p, bool far);

// --- hair as it grows, unbraided (the wash level starts from these; the title picture too)
void drawNaturalMane(const Pen& p);  // base, locks and forelock
void drawNaturalTail(const Pen& p);
std::vector<Lock> naturalManeLocks();  // back to front; the last hugs the back of the head
std::vector<Lock> naturalTailLocks();
// The forelock alone, which lies on the forehead beside the horn.
void drawForelock(const Pen& p);
// The deeper hair under the locks along the crest, so no neck shows between them.
void drawManeBase(const Pen& p);

}  // namespace art::unicorn
