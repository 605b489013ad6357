// Hair vocabulary of the mane and tail: flowing locks, three-strand and fishtail braids,
// bubble sections, curls, ties, tufts, bows and beads, all in the pastel rainbow.
#pragma once

#include <vector>

#include "art/unicorn/Pen.h"
#include "art/unicorn/Shapes.h"

namespace art::unicorn {

// The rainbow of the hair, in order: pink, lilac, sky, butter. Index wraps.
Color hairColor(int i);

struct Lock {
  Spine spine;          // root to tip
  double w0, wMid, w1;  // widths at root, middle, tip
  Color color;
};
// A flowing lock: gradient along it, plum outline, shine and a strand line.
void drawLock(const Pen& p, const Lock& l);
void drawLocks(const Pen& p, const std::vector<Lock>& locks);

// A three-strand braid along a spine: `lobes` slanted strands alternating sides, widths
// from w0 at the root to w1 at the end, colours cycling from `colour`. Only strands
// first..last-1 are drawn (a braid built piece by piece); last -1 means to the end.
struct Braid {
  Spine spine;
  int lobes = 8;
  double w0 = 30, w1 = 22;
  int colour = 0;
  double slant = 40;  // degrees each strand leans off the spine
  bool oneColour = false;  // strands in light and deep turns of `colour` only
};
void drawBraid(const Pen& p, const Braid& b, int first = 0, int last = -1);
// A fishtail braid: many narrow steep strands, two colours.
void drawFishtail(const Pen& p, const Braid& b, int first = 0, int last = -1);
// A twisted ringlet: strands all leaning the same way, in light and deep turns of one colour.
void drawTwist(const Pen& p, const Braid& b, int first = 0, int last = -1);
// Point and direction at the end of strand `i` of a braid (where a tie can go).
double braidT(const Braid& b, int i);

// Bubble braid: section i of n bulges between ties.
void drawBubble(const Pen& p, const Spine& s, int i, int n, double width, Color c);

// A band round the hair at c, across direction angleDeg.
void drawTie(const Pen& p, Point c, double angleDeg, double width, Color c1);
// The loose end of a braid: a little fan of locks from c towards angleDeg.
void drawTuft(const Pen& p, Point c, double angleDeg, double length, double width, int colour);

// A ribbon bow centred on c; parts may be drawn one at a time (a bow tied piece by piece).
enum class BowPart { LeftLoop, RightLoop, Knot, LeftTail, RightTail };
void drawBowPart(const Pen& p, Point c, double size, Color col, BowPart part, double angleDeg = 0);
void drawBow(const Pen& p, Point c, double size, Color col, double angleDeg = 0);

void drawBead(const Pen& p, Point c, double r, Color col);
// A four-point twinkle.
void drawTwinkle(const Pen& p, Point c, double r, Color col);

}  // namespace art::unicorn
