// The middle of each background: hills, trees, coral or clouds just behind the ground.
#include <cmath>

#include "art/style/Palette.h"
#include "art/unicorn/Hair.h"
#include "art/unicorn/Trinkets.h"
#include "art/unicorn/themes/Themes.h"

namespace art::unicorn::themes {

namespace pal = palette;
using eng::Paint;
using eng::Path;

namespace {

// The shape passes both sides of the view and goes down to 470, below the ground's top edge, so
// only the crest's outline is left once the ground is painted over it.
void hills(const Pen& p, Color c) {
  p.fill(Path().svg("M -10,420 C 120,340 240,350 340,400 C 440,340 600,330 810,390 L 810,470 L -10,470 Z"),
         Paint::linear({0, 340}, {0, 470}, {{0, lighter(c, 0.3)}, {1, c}}), {deeper(c, 0.2), 3});
}

// y is the foot of the stick and h the height of the disc's centre, so the whole is 1.3 * h tall:
// with h 110 the radius is 33 and the top is 143 above y.
void lollipop(const Pen& p, double x, double y, double h, Color c) {
  p.fill(Path().roundRect(x - 4, y - h, 8, h, 4), Paint::solid(pal::white), ink(2.5));
  const double r = h * 0.3;
  p.fill(Path().circle(x, y - h, r), glossy(c, {x - r * 0.3, y - h - r * 0.3}, r * 1.3, 0.5, 0.15), ink(3));
  Path swirl;
  swirl.moveTo(x, y - h);
  // Forty steps of 0.45 make 18 radians, nearly three rounds, while the radius grows evenly to
  // 0.85 * r. That keeps the stroke, 4 wide, off the disc's rim.
  for (int i = 1; i <= 40; ++i) {
    const double a = i * 0.45, rr = r * 0.85 * i / 40;
    swirl.lineTo(x + std::cos(a) * rr, y - h + std::sin(a) * rr);
  }
  p.stroke(swirl, {withAlpha(pal::white, 0.9), 4});
}

void coral(const Pen& p, double x, double y, double s, Color c) {
  const Pen q = p.at(x, y).scaled(s);
  const Path branch = Path().svg("M -8,0 C -10,-30 -30,-40 -34,-70 M -4,-30 C 10,-50 4,-70 14,-90 M 0,-10 C 20,-20 30,-40 34,-60");
  // The same line is stroked twice: wide ink first, then the colour on top, leaving 3.5 of ink on
  // each side as the outline. Swapped, the ink would hide the colour.
  q.stroke(branch, ink(20));
  q.stroke(branch, {c, 13});
  // These points repeat the ends of the three curves in the path and must move with them.
  for (const Point t : {Point{-34, -70}, Point{14, -90}, Point{34, -60}}) drawBead(q, t, 8, lighter(c, 0.3));
}

void pine(const Pen& p, double x, double y, double h) {
  p.fill(Path().rect(x - 7, y - 20, 14, 20), Paint::solid(Color::hex(0xb07a5a)), ink(2.5));
  // Tiers are painted from the lowest and widest up. Each is 0.4 * h tall but sits only 0.3 * h
  // above the last, so it covers the tip below: with h 140 the tops are 69, 111 and 153 above y.
  for (int i = 0; i < 3; ++i) {
    const double top = y - 20 - h * (0.35 + 0.3 * i), w = h * (0.42 - 0.1 * i);
    p.fill(Path().moveTo(x - w, top + h * 0.4).lineTo(x, top).lineTo(x + w, top + h * 0.4).close(),
           Paint::linear({x, top}, {x, top + h * 0.4}, {{0, Color::hex(0x7fd3a0)}, {1, Color::hex(0x3f9f70)}}), ink(3));
    p.stroke(Path().moveTo(x - w * 0.9, top + h * 0.38).quadTo(x, top + h * 0.3, x + w * 0.9, top + h * 0.38), {pal::white, 6});
  }
}

void bush(const Pen& p, double x, double y, double s, Color c, Color berries) {
  const Path b = Path().circle(x - 30 * s, y - 20 * s, 30 * s).circle(x + 10 * s, y - 34 * s, 36 * s).circle(x + 44 * s, y - 18 * s, 28 * s)
                     .roundRect(x - 58 * s, y - 24 * s, 128 * s, 24 * s, 12 * s);
  p.fill(b, Paint::linear({x, y - 70 * s}, {x, y}, {{0, lighter(c, 0.3)}, {1, c}}), ink(3));
  for (int i = 0; i < 4; ++i) drawBead(p, {x - 30 * s + i * 22 * s, y - 30 * s - (i % 2) * 14 * s}, 5 * s, berries);
}

void palm(const Pen& p, double x, double y, double h, bool flip) {
  // k mirrors only the trunk's lean; the leaves are laid out the same way for both.
  const double k = flip ? -1 : 1;
  const Spine trunk = Spine({x, y}).to({x + k * 10, y - h * 0.4}, {x + k * 30, y - h * 0.8}, {x + k * 40, y - h});
  p.fill(ribbon(trunk, 20, 16, 12), Paint::linear({x - 10, 0}, {x + 10, 0}, {{0, Color::hex(0xe0b080)}, {1, Color::hex(0xb07a50)}}), ink(3));
  const Point top = trunk.at(1);
  for (int i = 0; i < 5; ++i) {
    const double a = -170 + i * 40;
    const Point tip = top + polar(a, 90);
    p.fill(ribbon(Spine(top).to(top + polar(a - 20, 40), tip + polar(a + 60, 10), tip), 10, 22, 2), Paint::linear(top, tip, {{0, Color::hex(0x6cc47a)}, {1, Color::hex(0x9be39b)}}), ink(3));
  }
  drawBead(p, top + Point{-6, 10}, 8, Color::hex(0xa06a4a));
  drawBead(p, top + Point{8, 12}, 8, Color::hex(0xa06a4a));
}

void hedge(const Pen& p, double x0, double x1, double y) {
  Path h;
  h.moveTo(x0, y);
  // Bumps are 40 wide and the last may pass x1: from -10 to 300 there are eight, ending at 310,
  // and the outline then slants back to x1.
  for (double x = x0; x < x1; x += 40) h.quadTo(x + 20, y - 46, x + 40, y - 30);
  h.lineTo(x1, y + 20).lineTo(x0, y + 20).close();
  p.fill(h, Paint::linear({0, y - 50}, {0, y + 20}, {{0, Color::hex(0x9ee0a0)}, {1, Color::hex(0x56b870)}}), ink(3));
  for (double x = x0 + 20; x < x1; x += 60) drawFlower(p, {x, y - 20}, 8, pal::maneA);
}

}  // namespace

// Lollipops, coral, pines, bushes and palms stand at 455 or 460, just below the ground's top edge,
// so the ground painted later hides their feet.
void paintMiddle(const Pen& p, const Theme& t) {
  switch (t.middle) {
    case Middle::Hills: hills(p, mix(pal::grass, pal::skyTop, 0.45)); break;
    case Middle::DarkHills: hills(p, Color::hex(0x6a5cb8)); break;
    case Middle::Lollipops:
      for (int i = 0; i < 5; ++i) lollipop(p, 60 + i * 170, 455, 110 + (i % 2) * 40, i % 2 ? pal::maneC : pal::maneA);
      break;
    case Middle::Coral:
      coral(p, 70, 460, 1.3, Color::hex(0xff8fa8));
      coral(p, 250, 455, 0.9, Color::hex(0xffb36b));
      coral(p, 560, 460, 1.1, pal::maneB);
      coral(p, 730, 455, 1.4, Color::hex(0xff8fa8));
      break;
    case Middle::Pines:
      for (int i = 0; i < 5; ++i) pine(p, 50 + i * 175, 455, 140 + (i % 2) * 40);
      break;
    case Middle::Bushes:
      for (int i = 0; i < 4; ++i) bush(p, 90 + i * 210, 455, 1.1, Color::hex(0x6cc48c), i % 2 ? pal::maneA : pal::maneD);
      break;
    case Middle::Palms:
      palm(p, 90, 460, 240, false);
      palm(p, 730, 460, 220, true);
      break;
    case Middle::Clouds:
      for (int i = 0; i < 4; ++i) cloud(p, 100 + i * 200, 430, 1.4 - (i % 2) * 0.3);
      break;
    case Middle::Hedges:
      // Two separate hedges leave the middle open, from about 300 to 500.
      hedge(p, -10, 300, 440);
      hedge(p, 500, 810, 440);
      break;
  }
}

}  // namespace art::unicorn::themes
