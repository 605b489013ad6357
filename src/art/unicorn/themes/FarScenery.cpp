// The far scenery of each background: what stands on the horizon behind the hills.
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

// Paints a theme's backdrop in two passes across a view 800 wide: paintSkyThings() for what hangs
// in the sky and paintFar() for what stands on the horizon. Both switch on the same t.far, so a
// new value needs a case in each, even if one stays empty. The helpers above them draw single
// objects, some through a pen moved and scaled to the object's own origin. Within a case, calls
// run from back to front. Scattered things are placed by arithmetic on their index, not by chance,
// so repainting a theme puts them in the same places.
void sun(const Pen& p, double x, double y, double r, Color c) {
  p.ghost(true);
  // The halo reaches 2.2 r, and its 0.4 stop falls at 0.88 r, just inside the disc's rim. The
  // white core is thus hidden and only the fading colour shows round the sun.
  p.fill(Path().circle(x, y, r * 2.2), Paint::radial({x, y}, r * 2.2, {{0, withAlpha(pal::white, 0.7)}, {0.4, withAlpha(c, 0.35)}, {1, withAlpha(c, 0)}}));
  p.ghost(false);
  p.fill(Path().circle(x, y, r), glossy(c, {x - r * 0.3, y - r * 0.3}, r * 1.3, 0.5, 0.1), ink(3));
}

// y1 is the lower limit of the band and must be above 20, as y1 - 20 is the divisor of the
// remainder.
void stars(const Pen& p, int n, double y1, Color c) {
  for (int i = 0; i < n; ++i) {
    // The large steps wrap round the view and scatter the stars: i = 5 lands at x = 695.5, and i =
    // 6 passes 800 and returns at 27.2.
    const double x = std::fmod(37 + i * 131.7, 800), y = 20 + std::fmod(i * 71.3, y1 - 20);
    drawTwinkle(p, {x, y}, 4 + (i % 3) * 2.5, c);
  }
}

// x is the middle of the tower and yBase its foot. h counts the wall alone: the roof adds 1.3 w
// and the flagpole 22, so a tower 44 wide with h = 160 stands about 239 tall.
void tower(const Pen& p, double x, double yBase, double w, double h, Color wall, Color roof) {
  p.fill(Path().rect(x - w / 2, yBase - h, w, h), Paint::linear({x - w / 2, 0}, {x + w / 2, 0}, {{0, lighter(wall, 0.3)}, {1, deeper(wall, 0.1)}}), ink(3));
  p.fill(Path().moveTo(x - w / 2 - 8, yBase - h).lineTo(x, yBase - h - w * 1.3).lineTo(x + w / 2 + 8, yBase - h).close(),
         Paint::linear({x, yBase - h - w}, {x, yBase - h}, {{0, lighter(roof, 0.3)}, {1, roof}}), ink(3));
  // The corner radius is half the window's width, which rounds its top and bottom into half
  // circles.
  p.fill(Path().roundRect(x - w * 0.18, yBase - h * 0.7, w * 0.36, w * 0.5, w * 0.18), Paint::solid(pal::maneD), ink(2.5));
  p.stroke(Path().moveTo(x, yBase - h - w * 1.3).lineTo(x, yBase - h - w * 1.3 - 22), ink(2.5));
  p.fill(Path().moveTo(x, yBase - h - w * 1.3 - 22).lineTo(x + 18, yBase - h - w * 1.3 - 16).lineTo(x, yBase - h - w * 1.3 - 10).close(),
         Paint::solid(pal::maneA), ink(2));
}

void castle(const Pen& p, double cx, double yBase, double s, Color wall, Color roof) {
  // From here on (0, 0) is the middle of the castle's foot, and line widths given to c belong to
  // the scaled drawing.
  const Pen c = p.at(cx, yBase).scaled(s);
  c.fill(Path().rect(-90, -110, 180, 110), Paint::linear({0, -110}, {0, 0}, {{0, lighter(wall, 0.2)}, {1, wall}}), ink(3));
  // The last battlement ends at 93, past the wall's edge at 90; the right tower, from 78 to 122,
  // is painted later and hides that end.
  for (int i = 0; i < 6; ++i) c.fill(Path().rect(-90 + i * 33, -124, 18, 16), Paint::solid(wall), ink(2.5));
  c.fill(Path().moveTo(-24, 0).lineTo(-24, -46).quadTo(0, -72, 24, -46).lineTo(24, 0).close(), Paint::solid(deeper(roof, 0.2)), ink(3));
  tower(c, -100, 0, 44, 160, wall, roof);
  tower(c, 100, 0, 44, 160, wall, roof);
  // This one stands on top of the wall, so its foot is at -110. Its flagpole ends at -267, the
  // highest point of the castle.
  tower(c, 0, -110, 50, 70, wall, roof);
}

void candyHill(const Pen& p, double x, double y, double w, Color c) {
  p.fill(Path().moveTo(x - w, y).cubicTo(x - w * 0.6, y - w * 1.1, x + w * 0.6, y - w * 1.1, x + w, y).close(),
         Paint::linear({x, y - w}, {x, y}, {{0, lighter(c, 0.5)}, {1, c}}), ink(3));
  // a drip of icing over its top
  Path icing;
  icing.moveTo(x - w * 0.62, y - w * 0.52);
  icing.cubicTo(x - w * 0.3, y - w * 0.92, x + w * 0.3, y - w * 0.92, x + w * 0.62, y - w * 0.52);
  for (int i = 0; i < 5; ++i) {
    // The top edge ended on the right, so the drips are laid from right to left to close the
    // shape. With w = 100 they end at x + 50, 25.2, 0.4, -24.4 and -49.2, each sagging in between
    // because its control point is lower.
    const double t = 1 - i / 5.0, xx = x - w * 0.62 + w * 1.24 * t;
    icing.quadTo(xx - w * 0.06, y - w * 0.3, xx - w * 0.12, y - w * 0.5);
  }
  icing.close();
  p.fill(icing, Paint::solid(pal::white), ink(2.5));
  drawBead(p, {x, y - w * 0.86}, w * 0.09, pal::maneA);
}

void mountain(const Pen& p, double x, double y, double w, double h, Color c) {
  p.fill(Path().moveTo(x - w, y).lineTo(x - w * 0.15, y - h).quadTo(x, y - h - 10, x + w * 0.15, y - h).lineTo(x + w, y).close(),
         Paint::linear({x, y - h}, {x, y}, {{0, lighter(c, 0.3)}, {1, c}}), ink(3));
  // The cap repeats the rock's summit points so the two edges coincide there; change them
  // together. Lower down it stays inside the slopes: at 0.6 h its corners are 0.38 w out while the
  // rock reaches 0.49 w, so a strip of rock shows beside it.
  p.fill(Path().moveTo(x - w * 0.38, y - h * 0.6).lineTo(x - w * 0.15, y - h).quadTo(x, y - h - 10, x + w * 0.15, y - h)
             .lineTo(x + w * 0.38, y - h * 0.6).quadTo(x + w * 0.2, y - h * 0.5, x + w * 0.1, y - h * 0.62)
             .quadTo(x, y - h * 0.5, x - w * 0.12, y - h * 0.62).quadTo(x - w * 0.25, y - h * 0.5, x - w * 0.38, y - h * 0.6).close(),
         Paint::solid(pal::white), ink(2.5));
}

void bigTree(const Pen& p, double x, double y, double s, Color leaf) {
  // (0, 0) is the foot of the trunk. The crown tops out at -270, so a tree with s = 1.3 is 351
  // tall.
  const Pen t = p.at(x, y).scaled(s);
  t.fill(Path().svg("M -16,0 C -12,-60 -14,-120 -8,-170 L 8,-170 C 14,-120 12,-60 16,0 Z"),
         Paint::linear({-16, 0}, {16, 0}, {{0, Color::hex(0xd6a27a)}, {1, Color::hex(0xa06a4a)}}), ink(3));
  // The lowest circle reaches down to -100, over the trunk's top at -170, so the crown has to be
  // painted after the trunk.
  const Path crown = Path().circle(0, -200, 70).circle(-56, -160, 50).circle(56, -160, 50).circle(0, -150, 50);
  t.fill(crown, Paint::solid(pal::ink), ink(6));  // one outline round the whole crown
  t.fill(crown, Paint::radial({-20, -230}, 0, {0, -180}, 110, {{0, lighter(leaf, 0.35)}, {1, leaf}}));
  for (const Point c : {Point{-30, -210}, Point{26, -180}, Point{-50, -150}}) drawBead(t, c, 6, pal::maneA);
}

// A half circle of radius w / 2 on two straight posts, h high in all. h must exceed w / 2 for the
// posts to have any length: 470 by 420 gives a radius of 235 and posts of 185.
void roseArch(const Pen& p, double x, double y, double w, double h) {
  const Path arch = Path().moveTo(x - w / 2, y).lineTo(x - w / 2, y - h + w / 2).arc(x, y - h + w / 2, w / 2, M_PI, 2 * M_PI).lineTo(x + w / 2, y);
  p.stroke(arch, ink(18));
  p.stroke(arch, {pal::grassDeep, 12});
  // About one rose per 34 of width, 13 steps for w = 470. w has to be at least 34, since n divides
  // the angle below.
  const int n = int(w / 34);
  const Color roses[3] = {pal::maneA, pal::white, pal::maneB};
  // Counting up to n inclusive puts a rose at both ends of the curve, 14 for 13 steps.
  for (int i = 0; i <= n; ++i) {
    const double a = M_PI + M_PI * i / n;
    const Point c{x + std::cos(a) * w / 2, y - h + w / 2 + std::sin(a) * w / 2};
    // The angle is turned from radians to degrees for the pen. Adding 90 makes the pen's up
    // direction point out of the arch, and the 50 tips leaves to alternate sides. The rose comes
    // after and covers the leaf's inner end.
    drawHeart(p.at(c.x, c.y).rotated(a * 180 / M_PI + 90 + (i % 2 ? 50 : -50)), {0, -14}, 7, pal::grass);
    drawFlower(p, c, 13, roses[i % 3]);
  }
  // Posts of 185 get 4 roses each. Dividing by m + 1 spaces them 37 apart and leaves out both
  // ends, so none lands on the roses where the curve begins.
  const int m = int((h - w / 2) / 40);
  for (int i = 1; i <= m; ++i)
    for (const double sx : {-1.0, 1.0}) drawFlower(p, {x + sx * w / 2, y - (h - w / 2) * i / (m + 1)}, 11, roses[(i + 1) % 3]);
}

void bunting(const Pen& p) {
  // The same curve as the stroke below it, kept as a Spine so points on it can be looked up. The
  // numbers must stay equal or the flags drift off the string.
  const Spine string = Spine({0, 30}).to({200, 96}, {600, 96}, {800, 30});
  p.stroke(Path().moveTo(0, 30).cubicTo(200, 96, 600, 96, 800, 30), {pal::inkSoft, 3});
  const Color flags[] = {pal::maneA, pal::maneD, pal::maneC, pal::maneB};
  for (int f = 0; f < 13; ++f) {
    // The flags run from t = 0.04 to 0.964, so even the last one's far corner at 0.984 is still on
    // the string.
    const double t = 0.04 + f * 0.077;
    const Point a = string.at(t - 0.02), b = string.at(t + 0.02), tip = string.at(t) + Point{0, 34};
    p.fill(Path().moveTo(a.x, a.y).lineTo(b.x, b.y).lineTo(tip.x, tip.y).close(),
           Paint::linear(a, tip, {{0, lighter(flags[f % 4], 0.35)}, {1, flags[f % 4]}}), ink(2.5));
  }
}

void snowfall(const Pen& p) {
  for (int i = 0; i < 16; ++i) {
    const double x = std::fmod(30 + i * 151.3, 800), y = 40 + std::fmod(i * 67.9, 330), r = 6 + (i % 3) * 3;
    // Three lines through the centre, 60 degrees apart, make the six arms of a flake.
    for (int k = 0; k < 3; ++k) {
      const Point a = polar(k * 60, r);
      p.stroke(Path().moveTo(x - a.x, y - a.y).lineTo(x + a.x, y + a.y), {withAlpha(pal::white, 0.95), 2.5});
    }
  }
}

}  // namespace

// What hangs in the sky (sun, moon, stars, clouds, bunting, light, snow) is painted with
// the sky, which fills the view anyway; the far layer keeps to what stands on the horizon,
// so the layers flashing in together cover as little of the view as they can.
void paintSkyThings(const Pen& p, const Theme& t) {
  switch (t.far) {
    case Far::Rainbow:
      sun(p, 596, 158, 40, pal::maneD);  // clear of the decoration panel at the right
      cloud(p, 150, 150, 1.0);
      cloud(p, 380, 110, 0.55);
      bunting(p);
      break;
    case Far::Castle:
      stars(p, 26, 330, pal::maneD);
      drawMoon(p, {560, 96}, 44, Color::hex(0xfff3b0));
      break;
    case Far::CandyHills:
      cloud(p, 160, 110, 0.8);
      cloud(p, 620, 90, 0.7);
      break;
    case Far::SeaLight:
      // Ghost mode is a state of the pen, so it is switched off again after the beams; otherwise
      // the bubbles would be painted in it too.
      p.ghost(true);
      for (int i = 0; i < 5; ++i) {
        const double x = 80 + i * 170;
        // Each beam leans left on its way down and widens from 60 to 70, fading to nothing at y =
        // 460.
        p.fill(Path().moveTo(x, 0).lineTo(x + 60, 0).lineTo(x - 20, 460).lineTo(x - 90, 460).close(),
               Paint::linear({0, 0}, {0, 460}, {{0, withAlpha(pal::white, 0.35)}, {1, withAlpha(pal::white, 0)}}));
      }
      p.ghost(false);
      for (int i = 0; i < 14; ++i) {
        // Bubble radii repeat 5, 8, 11, 14, and their centres stay between y 60 and 380.
        const double x = std::fmod(60 + i * 97.3, 800), y = 60 + std::fmod(i * 53.7, 320), r = 5 + (i % 4) * 3;
        p.fill(Path().circle(x, y, r), Paint::solid(withAlpha(pal::white, 0.25)), {withAlpha(pal::white, 0.8), 2});
        p.fill(Path().circle(x - r * 0.35, y - r * 0.35, r * 0.25), Paint::solid(withAlpha(pal::white, 0.9)));
      }
      break;
    case Far::Mountains:
      cloud(p, 360, 120, 0.7);
      snowfall(p);
      break;
    case Far::BigTrees: sun(p, 400, 60, 30, pal::maneD); break;
    case Far::Sunset:
      sun(p, 300, 110, 52, Color::hex(0xffd66e));
      cloud(p, 520, 170, 0.7, 0.9);
      break;
    case Far::CloudCastle:
      cloud(p, 450, 110, 0.8);
      cloud(p, 600, 210, 0.6);
      stars(p, 8, 300, pal::maneD);
      break;
    case Far::RoseArches: cloud(p, 110, 90, 0.6); break;
  }
}

// Bases lie between y 436 and 470, apart from the cloud castle, which is raised to 360.
void paintFar(const Pen& p, const Theme& t) {
  switch (t.far) {
    case Far::Rainbow:
      drawRainbow(p, {400, 470}, 330, 22);
      cloud(p, 560, 190, 0.8);  // resting on the rainbow's foot
      break;
    case Far::Castle: castle(p, 150, 436, 0.8, Color::hex(0xc9b8f0), Color::hex(0x8a5cd6)); break;
    case Far::CandyHills:
      candyHill(p, 140, 440, 150, Color::hex(0xffa8d0));
      candyHill(p, 420, 440, 180, Color::hex(0xc9a8ff));
      candyHill(p, 690, 440, 140, Color::hex(0x9fe0ff));
      break;
    case Far::SeaLight:  // swaying sea grass on the far sea bed
      for (int i = 0; i < 7; ++i) {
        const double x = 30 + i * 118, h = 90 + (i % 3) * 30;
        // The control points swing 14 left and then 16 right, bending each blade into a slight S.
        // Heights repeat 90, 120, 150.
        const Spine s = Spine({x, 450}).to({x - 14, 450 - h * 0.4}, {x + 16, 450 - h * 0.7}, {x, 450 - h});
        p.fill(ribbon(s, 14, 12, 3), Paint::linear({x, 450}, {x, 450 - h}, {{0, Color::hex(0x3fae8c)}, {1, Color::hex(0x7fe0b8)}}), ink(3));
      }
      break;
    case Far::Mountains:
      mountain(p, 170, 440, 220, 260, Color::hex(0xa8c8f0));
      mountain(p, 560, 440, 260, 300, Color::hex(0x98b8e8));
      break;
    case Far::BigTrees:
      bigTree(p, 90, 450, 1.2, Color::hex(0x7fd39a));
      bigTree(p, 690, 450, 1.3, Color::hex(0x6cc48c));
      bigTree(p, 400, 440, 0.8, Color::hex(0x9ee0b0));
      break;
    case Far::Sunset:
      p.fill(Path().rect(0, 360, 800, 100), Paint::linear({0, 360}, {0, 460}, {{0, Color::hex(0x7fc8f0)}, {1, Color::hex(0x4fa0e0)}}), ink(3));
      for (int i = 0; i < 6; ++i) {
        const double x = 40 + i * 110;
        // The wave marks fall on three lines, y 384, 402 and 420, in turn, so neighbours never
        // form a row.
        p.stroke(Path().moveTo(x, 384 + (i % 3) * 18).quadTo(x + 20, 378 + (i % 3) * 18, x + 40, 384 + (i % 3) * 18), {withAlpha(pal::white, 0.7), 3});
      }
      break;
    case Far::CloudCastle:
      // The cloud goes first so that the castle stands in front of it.
      cloud(p, 150, 380, 1.8);
      castle(p, 150, 360, 0.62, Color::hex(0xfff4fb), Color::hex(0xff9fcd));
      break;
    case Far::RoseArches: roseArch(p, 340, 452, 470, 420); break;  // framing her
  }
}

}  // namespace art::unicorn::themes
