// Shared kit of the wash horse's clips: frame scripts that call the level, hidden touch
// areas, an even scatter of spots over a region, and the little pictures every overlay is
// made of (drops, foam, sparkles, dashed rings).
//
// Every clip under horseMc1 works in the unicorn's model units (Parts.h): origin in the
// middle of her feet line, y up is negative.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "art/unicorn/Pen.h"
#include "art/unicorn/Shapes.h"
#include "engine/display/Drawing.h"
#include "engine/display/Symbol.h"

namespace art::level1::horse {

using art::unicorn::Pen;
using art::unicorn::operator+;
using art::unicorn::operator-;
using art::unicorn::operator*;
using art::unicorn::lerp;
using art::unicorn::mix;
using art::unicorn::withAlpha;
using eng::Color;
using eng::Point;
using eng::Rect;

inline constexpr const char* kScene = "level1";

// --- frame scripts (every call is made only while the level is on)
// A guarded call into the level on reaching `frame`.
void callAt(eng::Symbol& s, int frame, const char* op);
// Holds on `frame` and makes the guarded call.
void stopAndCall(eng::Symbol& s, int frame, const char* op);

// --- pictures (a clip's picture per frame is painted on demand: Symbol::drawBy)
// A drawing made by one painter call.
eng::DrawingPtr paint(const std::function<void(eng::Drawing&)>& f);

// A clip that shows one drawing and holds.
eng::SymbolPtr still(std::string className, eng::DrawingPtr d);

// The area a tool must touch: an invisible box, to be placed hidden (boxes count hidden
// clips, the pointer never hits them).
eng::SymbolPtr touchArea(std::string className, Rect box);

// --- where things go
// Stable noise in 0..1 for (seed, i).
double noise(int seed, int i);
// n spots inside `region` (a drawing whose fill geometry is the region) and outside every
// drawing of `avoid`, spread evenly, each at least `margin` inside; always the same for the
// same seed.
std::vector<Point> scatter(const eng::Drawing& region, int n, int seed, double margin = 6,
                           const std::vector<const eng::Drawing*>& avoid = {});
// Smooth 0..1 ramp of t over [a, b].
double ramp(double t, double a, double b);

// Appends every subpath of `from`, mapped by m, to `to` (many small shapes as one).
void append(eng::Path& to, const eng::Path& from, const eng::Affine& m);
// Appends every subpath as it stands (a piece made once, reused on many frames).
using art::unicorn::append;

// --- little pictures, drawn with a pen in its own units
// Many drops as one shape: add each to `drops` (and its glint to `glints`), then draw the
// set at once.
void addDrop(eng::Path& drops, eng::Path& glints, Point c, double size);
void drawDrops(const Pen& p, const eng::Path& drops, const eng::Path& glints, double alpha);
// Many trickles as one shape: add each, then draw the set.
void addTrickle(eng::Path& path, Point top, double length, int seed);
void drawTrickles(const Pen& p, const eng::Path& path, double alpha);
// Many clumps of foam as one shape: add each, then draw the set (one outline round the
// whole, little bubbles inside).
struct FoamSet {
  eng::Path rim, foam, glints, rings;  // rim: the bubbles a little bigger, drawn beneath
};
void addFoam(FoamSet& set, Point c, double r, int seed);
// Appends a clump made once (addFoam into its own set).
void addFoam(FoamSet& set, const FoamSet& clump);
void drawFoams(const Pen& p, const FoamSet& set, double alpha);
// One soap bubble with its rainbow rim and a highlight.
void drawSoapBubble(const Pen& p, Point c, double r, double alpha);
// A four-point sparkle.
void drawSparkle(const Pen& p, Point c, double r, double alpha, Color col);
// A dashed ring: the sign that a tool will act there.
void drawDashedRing(const Pen& p, Point c, double rx, double ry, Color col, double width = 5);
// A soft puff of cloud (a poof, a spray mist), alpha scales it; `outlined` rims it in plum.
void drawPuff(const Pen& p, Point c, double r, double alpha, Color col, bool outlined = false);

}  // namespace art::level1::horse
