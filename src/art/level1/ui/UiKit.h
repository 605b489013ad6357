// Drawing helpers of the first activity's controls: shapes that share one plum outline,
// capsules, rings, drops and puffs, drawn through a pen so a picture authored once can be
// placed at any size and angle.
#pragma once

#include <vector>

#include "art/style/Palette.h"
#include "art/ui/ButtonKit.h"
#include "art/unicorn/Pen.h"
#include "engine/display/Drawing.h"

namespace art::level1::ui {

using art::unicorn::Pen;
using eng::Color;
using eng::Paint;
using eng::Path;
using eng::Point;

// Outline of the level's pictures, in drawing units whatever the pen's scale.
inline constexpr double kLine = 3.5;

// Parts that read as one shape: every outline lies beneath every fill.
class Sketch {
 public:
  explicit Sketch(const Pen& p, double line = kLine) : pen_(p), line_(line) {}
  Sketch& shape(Path path, Paint fill);
  // A thick line `width` pen units wide with round ends.
  Sketch& tube(Path path, double width, Color c);
  // No outline: shines, holes, marks; drawn in order with the fills.
  Sketch& detail(Path path, Paint fill);
  Sketch& line(Path path, double width, Color c);
  // A plum line of the outline's width, over the fills (an edge between two parts).
  Sketch& inkLine(Path path);
  void draw() const;

 private:
  struct Part {
    Path path;
    Paint fill;
    double width = 0;  // > 0: stroked
    bool outlined = true;
    bool inkWidth = false;
  };
  Pen pen_;
  double line_;
  std::vector<Part> parts_;
};

// A stadium from a to b, w across.
Path capsule(Point a, Point b, double w);
// A ring between radii r0 < r1 (the hole stays empty).
Path ring(double cx, double cy, double r1, double r0);
// A water drop, round bottom at (cx, cy + r), tip r * 1.9 above the centre.
Path drop(double cx, double cy, double r);
// A soft cloud of `n` bumps across w x h centred on (cx, cy).
Path puff(double cx, double cy, double w, double h, int n = 5);

Paint vertical(double y0, double y1, Color top, Color bottom);
Paint along(Point a, Point b, Color c0, Color c1);
// A glossy fill: light at the top left, deeper at the rim.
Paint glossy(Point centre, double r, Color c);

inline Color lighten(Color c, double t) { return art::ui::lighten(c, t); }
inline Color mix(Color a, Color b, double t) { return art::ui::mix(a, b, t); }
inline Color withAlpha(Color c, double a) { return art::ui::withAlpha(c, a); }

// A white glossy arc on the top left of a round thing of radius r.
void gloss(const Pen& p, double cx, double cy, double r, double width);
// A four-point twinkle.
void twinkle(const Pen& p, double cx, double cy, double r, Color c, bool outlined = false);
// A five-point gold star with its outline and shine.
void goldStar(const Pen& p, double cx, double cy, double r);
// A little green germ with a face and spikes, at alpha a.
void germ(const Pen& p, double x, double y, double r, double a = 1);
// A glossy pink heart with its outline.
void glossyHeart(const Pen& p, double cx, double cy, double size, Color c = palette::action);

// `src` cut to the disc of radius r about c: fills keep what lies inside, lines are cut
// where they leave it. For round portraits whose rim is drawn over the cut.
eng::DrawingPtr clippedToDisc(const eng::Drawing& src, Point c, double r);

}  // namespace art::level1::ui
