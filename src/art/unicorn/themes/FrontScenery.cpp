// The little things in front of each background: flowers, sweets, shells, snowflakes,
// all on the ground, so the layer stays a strip along the bottom of the view.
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

// Spots along the foreground, kept clear of the middle where the unicorn stands.
constexpr double kSpots[][3] = {{40, 520, 1.1}, {130, 570, 1.3}, {70, 470, 0.8}, {560, 560, 1.1},
                                {640, 500, 0.9}, {740, 560, 1.3}, {600, 470, 0.8}, {20, 585, 1.0}};

// The origin is the foot of the stalk. The cap goes on second and reaches down to -20, past the
// stalk's top at -22, so the joint is hidden.
void mushroom(const Pen& p, double x, double y, double s) {
  const Pen m = p.at(x, y).scaled(s);
  m.fill(Path().roundRect(-8, -22, 16, 22, 6), Paint::solid(pal::white), ink(2.5));
  m.fill(Path().moveTo(-24, -20).quadTo(-22, -46, 0, -46).quadTo(22, -46, 24, -20).close(), glossy(Color::hex(0xff7a9a), {-8, -40}, 30), ink(3));
  for (const Point c : {Point{-10, -32}, Point{8, -36}, Point{14, -25}}) m.fill(Path().circle(c.x, c.y, 4), Paint::solid(pal::white));
}

// k mirrors one wrapper end to both sides. The inner tips lie 12 from the centre, inside the
// body's radius of 13, so the body must be painted last to close the joint.
void sweet(const Pen& p, double x, double y, double s, Color c) {
  const Pen w = p.at(x, y).scaled(s);
  for (const double k : {-1.0, 1.0})
    w.fill(Path().moveTo(k * 12, 0).lineTo(k * 26, -10).lineTo(k * 26, 10).close(), Paint::solid(lighter(c, 0.3)), ink(2.5));
  w.fill(Path().circle(0, 0, 13), glossy(c, {-4, -4}, 16), ink(2.5));
}

void shell(const Pen& p, double x, double y, double s, Color c) {
  const Pen w = p.at(x, y).scaled(s);
  w.fill(Path().moveTo(-18, 0).quadTo(-20, -24, 0, -26).quadTo(20, -24, 18, 0).quadTo(0, 6, -18, 0).close(), glossy(c, {-6, -18}, 24), ink(2.5));
  // The ribs fan out from the hinge by an angle in radians: 0.6 ends at about (10.2, -18.2), still
  // inside the outline.
  for (const double a : {-0.6, 0.0, 0.6}) w.stroke(Path().moveTo(0, 2).lineTo(std::sin(a) * 18, -22 * std::cos(a)), {deeper(c, 0.2), 2});
}

void snowflake(const Pen& p, double x, double y, double r) {
  // Each line crosses the whole flake, so three of them at 0, 60 and 120 make six arms.
  for (int i = 0; i < 3; ++i) {
    const Point a = polar(i * 60, r);
    p.stroke(Path().moveTo(x - a.x, y - a.y).lineTo(x + a.x, y + a.y), {withAlpha(pal::white, 0.95), 3});
  }
  p.fill(Path().circle(x, y, r * 0.2), Paint::solid(pal::white));
}

void starfish(const Pen& p, double x, double y, double s) {
  p.fill(Path().star(x, y, 20 * s, 9 * s), glossy(Color::hex(0xff9a7a), {x - 4, y - 6}, 22 * s), ink(2.5));
}

// (x, y) lies in the bloom, not at the foot: the stem runs 34 * s down from it. The stem goes
// first so that the bloom covers its upper end.
void tulip(const Pen& p, double x, double y, double s, Color c) {
  const Pen t = p.at(x, y).scaled(s);
  t.stroke(Path().moveTo(0, 0).lineTo(0, 34), {pal::grassDeep, 4});
  t.fill(Path().ellipse(8, 22, 10, 4), Paint::solid(pal::grass), ink(2));
  t.fill(Path().moveTo(-13, -14).lineTo(-7, -4).lineTo(0, -16).lineTo(7, -4).lineTo(13, -14).quadTo(14, 6, 0, 6).quadTo(-14, 6, -13, -14).close(),
         glossy(c, {-5, -8}, 18), ink(2.5));
}

}  // namespace

// i counts the spots to vary colour, kind or angle. Five petal colours over eight spots wrap
// round, so spot 5 has the colour of spot 0 again.
void paintFront(const Pen& p, const Theme& t) {
  const Color petals[] = {pal::maneA, pal::white, pal::maneB, pal::maneC, pal::maneD};
  int i = 0;
  for (const auto& s : kSpots) {
    const double x = s[0], y = s[1], k = s[2];
    switch (t.front) {
      case Front::Flowers:
        // The offset grows with k to stay near the foot of the stem, which gardenFlower ends 26 *
        // k below the bloom.
        tuft(p, x + 20, y + 22 * k, pal::grassDeep);
        gardenFlower(p, x, y, k, petals[i % 5]);
        break;
      case Front::Fireflies:
        p.ghost(true);
        // The glow fades to alpha 0 exactly at the circle's radius, so no rim shows.
        p.fill(Path().circle(x, y - 60, 14 * k), Paint::radial({x, y - 60}, 14 * k, {{0, withAlpha(pal::maneD, 0.8)}, {1, withAlpha(pal::maneD, 0)}}));
        p.ghost(false);
        drawTwinkle(p, {x, y - 60}, 6 * k, pal::maneD);
        tuft(p, x + 10, y + 20, Color::hex(0x3f4f9a));
        break;
      // White is swapped for maneA here, so spots 0, 1, 5 and 6 come out alike.
      case Front::Sweets: sweet(p, x, y, k, petals[i % 5] == pal::white ? pal::maneA : petals[i % 5]); break;
      case Front::Shells: shell(p, x, y, k, i % 2 ? Color::hex(0xffc2d6) : Color::hex(0xfff0f0)); break;
      case Front::Snowflakes:
        snowflake(p, x, y - 40, 8 * k);
        p.fill(Path().ellipse(x, y + 10, 30 * k, 10 * k), Paint::solid(pal::white), {Color::hex(0xc8d8f0), 2});
        break;
      case Front::Mushrooms: mushroom(p, x, y + 20, k); break;
      case Front::Starfish:
        if (i % 2) starfish(p, x, y, k);
        else shell(p, x, y, k, Color::hex(0xffd6e6));
        break;
      case Front::Stars: drawStar(p, {x, y - 40}, 11 * k, pal::maneD, i * 13); break;
      case Front::Tulips: tulip(p, x, y - 10, k, petals[i % 5] == pal::white ? Color::hex(0xff7a9a) : petals[i % 5]); break;
    }
    ++i;
  }
}

}  // namespace art::unicorn::themes
