// Drawing helpers shared by the scene pictures: colour mixing, soft shadows, puffy clouds,
// rainbow arcs, sparkles and merged outlines, in the one style of the game (pastel fills,
// deep plum outlines, rounded shapes).
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "art/style/Palette.h"
#include "engine/display/Drawing.h"
#include "engine/display/Symbol.h"

namespace art::scenes {

using eng::Color;
using eng::Drawing;
using eng::DrawingPtr;
using eng::Paint;
using eng::Path;
using eng::Point;
using eng::Stroke;

inline constexpr double kW = 800, kH = 600;  // the stage

double rad(double deg);
Color mix(Color a, Color b, double t);
inline Color lighten(Color c, double t) { return mix(c, palette::white, t); }
inline Color deepen(Color c, double t) { return mix(c, palette::ink, t); }
inline Color fade(Color c, double a) { c.a = uint8_t(a * 255 + 0.5); return c; }

inline Stroke ink(double w = palette::outline) { return {palette::ink, w}; }
inline Paint solid(Color c) { return Paint::solid(c); }
Paint vertical(double y0, double y1, Color top, Color bottom);
Paint vertical(double y0, double y1, std::vector<eng::GradientStop> stops);
// A round thing lit from its top-left.
Paint glow(double cx, double cy, double r, Color c);

// The rainbow's bands from the outside in.
const std::array<Color, 6>& rainbowBands();

// A soft ground shadow (a ghost: no bounds, no pointer).
void groundShadow(Drawing& d, double cx, double cy, double rx, double ry, double alpha = 0.16);
// The white glossy arc on the top-left of a round thing of radius r.
void gloss(Drawing& d, double cx, double cy, double r, double alpha = 0.75);

// Shapes whose outlines merge into one: every outline first, then every fill.
struct Blob {
  Path path;
  Paint fill;
};
void merged(Drawing& d, const std::vector<Blob>& parts, Stroke outline);

// A puffy cloud `w` wide whose flat bottom sits on y = cy.
void cloud(Drawing& d, double cx, double cy, double w, Stroke outline, Color top = palette::white,
           Color bottom = Color::hex(0xf1e6ff));
// Rainbow bands of width `band` from radius r inwards, from angle a0 to a1 (degrees, 180..360
// is the upper half).
void rainbow(Drawing& d, double cx, double cy, double r, double band, double a0 = 180, double a1 = 360,
             double alpha = 1);
// A four-pointed twinkle of radius r.
Path twinkle(double cx, double cy, double r, double waist = 0.28);
void sparkle(Drawing& d, double cx, double cy, double r, Color c = palette::white, bool outlined = true);
// A five-pointed star with rounded tips (a small ink outline).
void roundStar(Drawing& d, double cx, double cy, double r, Color c, double outline = palette::outline);
// A little flower: `n` round petals about a golden heart.
void flower(Drawing& d, double cx, double cy, double r, Color petal, int n = 5, double outline = 3);
// `p` carried through `m` (curves stay curves).
Path mapped(const Path& p, const eng::Affine& m);
// The affine that turns by `deg` about (cx, cy) after scaling by s about it.
eng::Affine turn(double cx, double cy, double deg, double s = 1);

// A smooth closed curve through the points (Catmull-Rom turned into cubics).
Path smooth(const std::vector<Point>& pts, bool closed = true);

// A symbol whose own picture on frame f is built when it is shown, hit or measured, and
// kept under the shared frame budget (eng::FrameStore); from frame `settle` on (when given)
// every frame shows settle's picture. `build` may return null for a frame that shows nothing.
std::shared_ptr<eng::Symbol> animated(std::string className, int frames, std::function<DrawingPtr(int frame)> build,
                                      int settle = 0);
// A one-picture symbol that never takes the pointer.
std::shared_ptr<eng::Symbol> picture(std::string className, DrawingPtr d);

// Easings for hand-made animation: 0..1 in, 0..1 out.
double clamp01(double t);
double easeOut(double t);           // quadratic
double backOut(double t, double s = 1.7);  // overshoots, then settles
double smoothstep(double t);
// Progress of frame f through the span [f0, f1] (0 before, 1 after).
double span(int f, int f0, int f1);

}  // namespace art::scenes
