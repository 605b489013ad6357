/*
 * Each function paints one piece of scenery into the Drawing it is given and keeps nothing between
 * calls, so the order of calls decides what covers what. The sky fills the whole stage and has to
 * come first, with hills and standing pieces after it. Tree, bush, tuft and castle take the point
 * where they meet the ground and build upward from it, towards smaller y. Their shapes scale with
 * one size argument, while some outlines keep a fixed width.
 */
#include "art/scenes/Outdoors.h"

#include <cmath>

namespace art::scenes::outdoors {

// The fill covers the full stage although the gradient ends at the horizon, so no bare strip can
// show between the horizon and the hill tops. With the default 470 the middle colour stop falls at
// y = 282.
void sky(Drawing& d, double horizon) {
  d.fill(Path().rect(0, 0, kW, kH),
         vertical(0, horizon, {{0, palette::skyTop}, {0.6, mix(palette::skyTop, palette::skyBottom, 0.55)},
                               {1, palette::skyBottom}}));
}

void sun(Drawing& d, double cx, double cy, double r) {
  d.ghost(true);
  d.fill(Path().circle(cx, cy, r * 2.3), Paint::radial({cx, cy}, r * 2.3, {{0, fade(palette::maneD, 0.55)},
                                                                           {0.5, fade(palette::maneD, 0.18)},
                                                                           {1, fade(palette::maneD, 0)}}));
  d.ghost(false);
  // Ten rays stand 36 degrees apart; starting at 18 puts one straight down (i = 2, 90 degrees) and
  // one straight up (i = 7, 270). They run from 1.3r to 1.6r, clear of the disc and within the
  // 2.3r halo.
  for (int i = 0; i < 10; ++i) {
    const double a = rad(i * 36 + 18), c = std::cos(a), s = std::sin(a);
    d.stroke(Path().moveTo(cx + c * r * 1.3, cy + s * r * 1.3).lineTo(cx + c * r * 1.6, cy + s * r * 1.6),
             {fade(palette::goldDeep, 0.55), r * 0.16});
  }
  d.fill(Path().circle(cx, cy, r), glow(cx, cy, r, palette::maneD), {fade(palette::goldDeep, 0.8), 3});
  // A sleepy smile and rosy cheeks.
  d.stroke(Path().arc(cx - r * 0.3, cy - r * 0.08, r * 0.13, rad(200), rad(340)), {fade(palette::ink, 0.7), 3});
  d.stroke(Path().arc(cx + r * 0.3, cy - r * 0.08, r * 0.13, rad(200), rad(340)), {fade(palette::ink, 0.7), 3});
  // With y pointing down, 25 to 155 degrees passes through the bottom of the circle and bows as a
  // smile; the eyes' 200 to 340 passes over the top and arches.
  d.stroke(Path().arc(cx, cy + r * 0.1, r * 0.32, rad(25), rad(155)), {fade(palette::ink, 0.7), 3});
  d.fill(Path().ellipse(cx - r * 0.55, cy + r * 0.22, r * 0.16, r * 0.1), solid(fade(palette::blush, 0.8)));
  d.fill(Path().ellipse(cx + r * 0.55, cy + r * 0.22, r * 0.16, r * 0.1), solid(fade(palette::blush, 0.8)));
  gloss(d, cx, cy, r, 0.6);
}

// The points must run in order along x, because the sides drop straight down from the first and
// the last one. An empty list draws nothing, which also guards the front() and back() calls.
void hill(Drawing& d, const std::vector<Point>& top, Color crest, Color foot, Stroke outline) {
  if (top.empty()) return;
  Path p = smooth(top, false);
  // Closing 10 below the stage keeps the bottom edge's outline out of sight.
  p.lineTo(top.back().x, kH + 10).lineTo(top.front().x, kH + 10).close();
  // The smallest y is the highest point, so the crest colour starts there: tops at 420, 380 and
  // 400 give 380.
  double y0 = top.front().y;
  for (const Point& q : top) y0 = std::min(y0, q.y);
  d.fill(p, vertical(y0, kH, crest, foot), outline);
}

// X and Y turn castle units, with the origin at the gate's foot and negative v upward, into stage
// positions. Plain lengths don't go through them and need their own factor s.
void castle(Drawing& d, double x, double y, double s) {
  auto X = [&](double u) { return x + u * s; };
  auto Y = [&](double v) { return y + v * s; };
  const Color wall = Color::hex(0xffd3ea), wallDeep = Color::hex(0xf5a9d0);
  const Color roof = palette::maneB, roofDeep = Color::hex(0x8e6ad8);
  const Stroke o = {fade(palette::ink, 0.6), 3 * s};
  const Paint wallPaint = vertical(Y(-150), Y(0), lighten(wall, 0.3), wallDeep);
  // All parts share one gradient fixed to the castle's height, so shades agree where walls meet.
  // The keep is 84 wide, exactly filled by the four scallops of radius 10.5 drawn later.
  const std::vector<Blob> body = {
      {Path().rect(X(-42), Y(-100), 84 * s, 100 * s), wallPaint},
      {Path().roundRect(X(-76), Y(-128), 34 * s, 128 * s, 6 * s), wallPaint},
      {Path().roundRect(X(42), Y(-128), 34 * s, 128 * s, 6 * s), wallPaint},
      {Path().roundRect(X(-20), Y(-150), 40 * s, 60 * s, 6 * s), wallPaint},
  };
  merged(d, body, o);
  // Control points at 0.3 of the half width, inside the straight slope, make the sides curve
  // inward.
  auto cone = [&](double cx, double base, double half, double h) {
    Path p;
    p.moveTo(X(cx - half), Y(base)).quadTo(X(cx - half * 0.3), Y(base - h * 0.5), X(cx), Y(base - h))
        .quadTo(X(cx + half * 0.3), Y(base - h * 0.5), X(cx + half), Y(base)).close();
    d.fill(p, Paint::linear({X(cx - half), 0}, {X(cx + half), 0}, {{0, lighten(roof, 0.35)}, {1, roofDeep}}), o);
    // A little gold flag.
    d.stroke(Path().moveTo(X(cx), Y(base - h)).lineTo(X(cx), Y(base - h - 16)), {fade(palette::ink, 0.6), 2 * s});
    d.fill(Path().moveTo(X(cx), Y(base - h - 16)).lineTo(X(cx + 13), Y(base - h - 12)).lineTo(X(cx), Y(base - h - 8)).close(),
           solid(palette::maneA), {fade(palette::ink, 0.6), 1.5 * s});
  };
  // Each roof starts 2 units below its tower's top, hiding that edge, and overhangs the walls:
  // half width 24 against the tower's 17.
  cone(-59, -126, 24, 48);
  cone(59, -126, 24, 48);
  cone(0, -148, 28, 56);
  // Battlement scallops along the keep.
  for (int i = 0; i < 4; ++i)
    d.fill(Path().arc(X(-31.5 + i * 21), Y(-100), 10.5 * s, rad(180), rad(360)).close(), wallPaint, o);
  // Gate and windows.
  Path gate;
  gate.moveTo(X(-18), Y(0)).lineTo(X(-18), Y(-30)).arc(X(0), Y(-30), 18 * s, rad(180), rad(360)).lineTo(X(18), Y(0)).close();
  d.fill(gate, vertical(Y(-48), Y(0), Color::hex(0xb58ad8), Color::hex(0x8a5fb8)), o);
  d.stroke(Path().moveTo(X(0), Y(-46)).lineTo(X(0), Y(0)), {fade(palette::ink, 0.35), 2 * s});
  // Here cy is the line where the arch begins, not the middle: the window spans cy - 6 to cy + 8.
  auto window = [&](double cx, double cy) {
    Path w;
    w.moveTo(X(cx - 6), Y(cy + 8)).lineTo(X(cx - 6), Y(cy)).arc(X(cx), Y(cy), 6 * s, rad(180), rad(360)).lineTo(X(cx + 6), Y(cy + 8)).close();
    d.fill(w, solid(Color::hex(0xfff2a8)), o);
  };
  window(-59, -92);
  window(59, -92);
  window(0, -128);
  d.fill(Path().heart(X(-22), Y(-66), 6 * s), solid(palette::maneA));
  d.fill(Path().heart(X(22), Y(-66), 6 * s), solid(palette::maneA));
}

// The trunk rises to 1.1r and is painted before the crown, whose lowest puff ends at 0.7r, so its
// top is hidden. With r = 40 the tree stands about 99 tall.
void tree(Drawing& d, double x, double y, double r, Color leaf) {
  groundShadow(d, x, y, r * 0.9, r * 0.2);
  const Stroke o = nearInk();
  Path trunk;
  trunk.moveTo(x - r * 0.16, y).quadTo(x - r * 0.1, y - r * 0.6, x - r * 0.08, y - r * 1.1)
      .lineTo(x + r * 0.08, y - r * 1.1).quadTo(x + r * 0.1, y - r * 0.6, x + r * 0.16, y).close();
  d.fill(trunk, vertical(y - r, y, Color::hex(0xd9a27a), Color::hex(0xb07a58)), o);
  const Paint crown = Paint::radial({x - r * 0.4, y - r * 1.9}, 0, {x, y - r * 1.5}, r * 1.3,
                                    {{0, lighten(leaf, 0.4)}, {0.6, leaf}, {1, mix(leaf, palette::grassDeep, 0.6)}});
  merged(d, {{Path().circle(x, y - r * 1.75, r * 0.72), crown},
             {Path().circle(x - r * 0.52, y - r * 1.3, r * 0.58), crown},
             {Path().circle(x + r * 0.52, y - r * 1.3, r * 0.58), crown},
             {Path().circle(x, y - r * 1.25, r * 0.55), crown}},
         o);
  d.stroke(Path().arc(x - r * 0.1, y - r * 1.8, r * 0.45, rad(205), rad(255)), {fade(palette::white, 0.6), r * 0.09});
}

// Sizes are in hundredths of w; at w = 150, u is 1.5 and the tallest puff tops out 96 above y. The
// outer puffs dip 4u below y.
void bush(Drawing& d, double x, double y, double w, Color leaf) {
  const double u = w / 100;
  const Paint p = vertical(y - 60 * u, y, lighten(leaf, 0.3), leaf);
  const Stroke o = nearInk();
  merged(d, {{Path().circle(x - 28 * u, y - 20 * u, 24 * u), p},
             {Path().circle(x + 2 * u, y - 34 * u, 30 * u), p},
             {Path().circle(x + 30 * u, y - 18 * u, 22 * u), p},
             {Path().roundRect(x - 50 * u, y - 20 * u, 100 * u, 20 * u, 10 * u), p}},
         o);
  d.stroke(Path().arc(x + 2 * u, y - 34 * u, 20 * u, rad(205), rad(250)), {fade(palette::white, 0.55), 4 * u});
}

// One closed outline makes three blades, dipping to 4s above the ground between their tips.
void tuft(Drawing& d, double x, double y, double s) {
  Path p;
  p.moveTo(x - 9 * s, y).quadTo(x - 8 * s, y - 10 * s, x - 12 * s, y - 16 * s).quadTo(x - 3 * s, y - 10 * s, x - 2 * s, y - 4 * s)
      .quadTo(x - 1 * s, y - 14 * s, x + 1 * s, y - 21 * s).quadTo(x + 4 * s, y - 12 * s, x + 3 * s, y - 4 * s)
      .quadTo(x + 7 * s, y - 11 * s, x + 13 * s, y - 14 * s).quadTo(x + 9 * s, y - 8 * s, x + 9 * s, y).close();
  d.fill(p, solid(mix(palette::grassDeep, palette::grass, 0.3)), {fade(palette::ink, 0.45), 2});
}

// Each spot is the bloom's centre, not its foot: the stem reaches 1.6r lower, 14.4 at the default
// radius. Petal colours follow list order and repeat from the sixth spot.
void flowers(Drawing& d, const std::vector<Point>& spots, double r) {
  const Color petals[] = {palette::maneA, palette::white, palette::maneB, palette::maneD, palette::maneC};
  int i = 0;
  for (const Point& q : spots) {
    d.stroke(Path().moveTo(q.x, q.y + r * 1.6).lineTo(q.x, q.y), {palette::grassDeep, 3});
    flower(d, q.x, q.y, r, petals[i++ % 5], 5, 3);
  }
}

}  // namespace art::scenes::outdoors
