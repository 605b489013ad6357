// Shape helpers of the unicorn's drawing: colour mixing, curved spines with arc-length
// positions, tapered hair ribbons and almond-shaped braid strands.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/display/Drawing.h"
#include "engine/display/Geometry.h"

namespace art::unicorn {

using eng::Color;
using eng::Point;

// t = 0 gives a, t = 1 gives b (alpha mixed too).
Color mix(Color a, Color b, double t);
inline Color lighter(Color c, double t) { return mix(c, Color::hex(0xffffff, c.a / 255.0), t); }
Color deeper(Color c, double t);  // towards a plum-tinted dark, not grey
inline Color withAlpha(Color c, double a) { c.a = uint8_t(a * 255 + 0.5); return c; }

// The plum outline of silhouettes and the thinner one of inner hair detail.
eng::Stroke ink(double width = 4);
eng::Stroke hairInk();
// A soft white highlight line.
eng::Stroke shine(double width = 3, double alpha = 0.75);

// A chain of cubic curves, sampled, with positions by arc length t in 0..1.
class Spine {
 public:
  Spine() = default;
  explicit Spine(Point start) { pts_.push_back(start); len_.push_back(0); }
  Spine& to(Point c1, Point c2, Point end);
  Spine& line(Point end);

  double length() const { return len_.empty() ? 0 : len_.back(); }
  Point at(double t) const;
  Point tangent(double t) const;  // unit
  Point normal(double t) const;   // unit, tangent turned clockwise on screen
  double angleDeg(double t) const;  // of the tangent
  const std::vector<Point>& points() const { return pts_; }
  // The part between t0 and t1, as its own spine.
  Spine sub(double t0, double t1, int samples = 32) const;

 private:
  size_t segmentAt(double t, double& local) const;
  std::vector<Point> pts_;
  std::vector<double> len_;
};

// One curve from a to b through c1 and c2: the first piece of a spine, chained on with to().
inline Spine sp(Point a, Point c1, Point c2, Point b) { return Spine(a).to(c1, c2, b); }

// A hair lock around a spine: width goes w0 -> wMid -> w1 (smoothly), tip rounded when
// w1 is small. Left side forwards, right side back.
eng::Path ribbon(const Spine& s, double w0, double wMid, double w1, int samples = 48);
// The strip's centre line offset to one side by `side` (-1..1) of its half width, as a
// path for highlight strokes between t0 and t1.
eng::Path ribbonLine(const Spine& s, double w0, double wMid, double w1, double side, double t0,
                     double t1, int samples = 24);

// An almond strand (a braid lobe): centred on c, long axis at angle deg, pointed ends
// softly rounded.
eng::Path almond(Point c, double angleDeg, double length, double width);
// A highlight arc inside an almond, towards its upper side.
eng::Path almondShine(Point c, double angleDeg, double length, double width);

// A smooth closed blob through points (Catmull-Rom to cubic).
eng::Path blob(std::initializer_list<Point> pts);
eng::Path blob(const std::vector<Point>& pts);
// Adds every subpath of `more` to `to`.
void append(eng::Path& to, const eng::Path& more);
// An open smooth curve through points.
eng::Path curve(std::initializer_list<Point> pts);

// Three-stop gradient from a lit side to a shaded side of a shape.
eng::Paint shaded(Color base, Point lit, Point dark, double light = 0.45, double shade = 0.18);
// A radial glow from a highlight point.
eng::Paint glossy(Color base, Point hi, double radius, double light = 0.55, double shade = 0.2);

Point operator+(Point a, Point b);
Point operator-(Point a, Point b);
Point operator*(Point a, double k);
Point lerp(Point a, Point b, double t);
Point polar(double angleDeg, double r);

}  // namespace art::unicorn
