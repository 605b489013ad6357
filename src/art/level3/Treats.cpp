// The treats, each built from glossy rounded parts under one plum outline.
#include "art/level3/Treats.h"

#include <algorithm>
#include <cmath>

#include "art/level1/ui/UiKit.h"
#include "art/level3/Kit.h"
#include "art/level3/Layout.h"

namespace art::level3 {

namespace {

using level1::ui::glossy;

constexpr Color kAppleRed = Color::hex(0xff5a6e), kLeaf = Color::hex(0x6fd47c), kLeafDeep = Color::hex(0x3fae5a);
constexpr Color kStem = Color::hex(0x9a6a4a), kCrumb = Color::hex(0xf2c27a), kCrumbDeep = Color::hex(0xd99a4e);
constexpr Color kCarrot = Color::hex(0xff9a3c), kCarrotDeep = Color::hex(0xf0731e), kCarrotCore = Color::hex(0xffc98a);
constexpr Color kBerry = Color::hex(0xff4f6d), kCream = Color::hex(0xfff4e0), kCone = Color::hex(0xf7c46c);

// The centre sets where the light falls, so it usually sits up and left of the part's own middle:
// the cherry is a circle at (6, -50) and is lit from (3, -53).
Paint lit(double cx, double cy, double r, Color c) { return glossy({cx, cy}, r, c); }

// A plain white ellipse with no outline, `a` being its opacity. It is painted straight onto the
// drawing, so it has to come after the Sketch that holds the part it shines on, or that part would
// cover it.
void shine(const Pen& p, double cx, double cy, double rx, double ry, double a = 0.85) {
  p.fill(Path().ellipse(cx, cy, rx, ry), Paint::solid(withAlpha(pal::white, a)));
}

// Y grows downwards, so the stem and leaf lie at negative y. The stem starts at (0, -30), exactly
// the dip in the top of the body; if the body's path moves, the stem must follow.
void apple(const Pen& p) {
  const Path body = Path().svg("M 0 -30 C 18 -46 50 -38 50 -2 C 50 30 26 48 12 46 C 6 45 -6 45 -12 46 C -26 48 -50 30 -50 -2 C -50 -38 -18 -46 0 -30 Z");
  Sketch(p)
      .tube(Path().moveTo(0, -30).quadTo(2, -44, 8, -52), 7, kStem)
      .shape(Path().svg("M 6 -40 C 14 -58 34 -60 42 -52 C 34 -38 18 -34 6 -40 Z"), Paint::linear({6, -40}, {42, -52}, {{0, kLeafDeep}, {1, kLeaf}}))
      .shape(body, lit(-10, -6, 52, kAppleRed))
      .draw();
  p.stroke(Path().moveTo(12, -44).quadTo(24, -48, 34, -50), {withAlpha(pal::white, 0.6), 2.5});
  shine(p, -24, -14, 9, 14);
  shine(p, -30, 10, 3.5, 5, 0.7);
}

void cupcake(const Pen& p) {
  const Path wrapper = Path().svg("M -38 2 L 38 2 L 28 46 C 10 50 -10 50 -28 46 Z");
  const Path frosting = Path().svg(
      "M -44 6 C -56 -4 -48 -22 -32 -20 C -36 -36 -16 -44 -6 -34 C -4 -54 24 -54 24 -32 C 40 -40 54 -22 44 -8 C 56 0 44 14 32 8 "
      "C 10 16 -12 16 -32 8 C -40 12 -48 10 -44 6 Z");
  Sketch(p)
      .shape(wrapper, Paint::linear({-38, 0}, {38, 0}, {{0, pal::maneC}, {1, Color::hex(0x4fb6ea)}}))
      .shape(frosting, lit(-8, -24, 52, Color::hex(0xff9fd0)))
      .shape(Path().circle(6, -50, 11), lit(3, -53, 11, kBerry))
      .draw();
  // The pleats are 13 apart at the top and 10 at the bottom, so they lean in with the wrapper: for
  // i = 2 the line goes from x = 26 to 20 while the wrapper's side goes from 38 to 28.
  for (int i = -2; i <= 2; ++i) p.stroke(Path().moveTo(i * 13.0, 6).lineTo(i * 10.0, 46), {withAlpha(pal::white, 0.7), 4});
  p.stroke(Path().moveTo(6, -61).quadTo(12, -70, 20, -72), {kStem, 3});
  p.stroke(Path().svg("M -30 -4 C -14 2 14 2 34 -6"), {withAlpha(Color::hex(0xff7ab8), 0.8), 3});
  const Color sprinkles[] = {pal::maneD, pal::maneB, pal::white, pal::maneC, pal::maneD, pal::white};
  // Each row is x, y and turn, and row i takes colour i of `sprinkles`, so both arrays need the
  // six entries the loop reads.
  const double at[][3] = {{-28, -12, 30}, {-12, -28, -20}, {14, -20, 60}, {30, -14, -40}, {-2, -10, 10}, {24, -34, 80}};
  for (int i = 0; i < 6; ++i) {
    // Moving before turning makes the sprinkle spin about its own middle, since its rectangle is
    // centred on the moved origin. The other order would swing it round the cupcake's origin.
    const Pen q = p.at(at[i][0], at[i][1]).rotated(at[i][2]);
    q.fill(Path().roundRect(-5, -2, 10, 4, 2), Paint::solid(sprinkles[i]));
  }
  shine(p, 2, -55, 3, 3.5);
  shine(p, -30, -12, 5, 7, 0.7);
}

void strawberry(const Pen& p) {
  const Path berry = Path().svg("M 0 48 C -20 40 -46 10 -44 -14 C -42 -34 -22 -38 0 -30 C 22 -38 42 -34 44 -14 C 46 10 20 40 0 48 Z");
  Sketch(p)
      .shape(berry, lit(-10, -10, 54, kBerry))
      .shape(Path().svg("M 0 -30 L -26 -40 L -10 -30 L -30 -22 L -6 -24 L 0 -12 L 6 -24 L 30 -22 L 10 -30 L 26 -40 Z"),
             Paint::linear({0, -40}, {0, -14}, {{0, kLeaf}, {1, kLeafDeep}}))
      .tube(Path().moveTo(0, -32).quadTo(2, -44, 8, -50), 6, kLeafDeep)
      .draw();
  // The rows hold 4, 3, 2 and 1 seeds from top to bottom, following the berry as it narrows to its
  // tip at y = 48.
  const double seeds[][2] = {{-24, -6}, {-8, -10}, {10, -8}, {26, -4}, {-18, 12}, {0, 8}, {18, 12}, {-8, 26}, {10, 26}, {0, 38}};
  for (const auto& s : seeds) p.fill(Path().ellipse(s[0], s[1], 2.4, 3.6), Paint::solid(Color::hex(0xffe08a)));
  shine(p, -26, -14, 6, 10);
}

// A five-pointed star between radii `outer` and `inner`, a little below the middle.
Path cookieStar(double outer, double inner) {
  Path star;
  for (int i = 0; i < 10; ++i) {
    // Ten corners, 36 degrees apart, start straight up; even ones use `outer` and odd ones
    // `inner`. With 50 and 24, corner 0 is (0, -46) and corner 5, directly below, is (0, 28), both
    // including the shift of 4.
    const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? inner : outer;
    const double x = std::cos(a) * r, y = std::sin(a) * r + 4;
    i == 0 ? star.moveTo(x, y) : star.lineTo(x, y);
  }
  return star.close();
}

void cookie(const Pen& p) {
  // Both stars share the same angles and downward shift, so the icing's points line up with the
  // cookie's and leave an even rim of biscuit.
  const Path star = cookieStar(50, 24), icing = cookieStar(29, 14);
  Sketch(p).shape(star, lit(-10, -6, 54, Color::hex(0xf0b45e))).draw();
  p.stroke(star, {kCrumbDeep, 3});
  p.stroke(star, {pal::ink, 3.5});
  p.fill(icing, Paint::linear({0, -32}, {0, 40}, {{0, Color::hex(0xffc4e4)}, {1, Color::hex(0xff8fc7)}}), {withAlpha(pal::white, 0.9), 3});
  const Color sprinkles[] = {pal::maneD, pal::maneC, pal::white, pal::maneB, pal::maneD};
  for (int i = 0; i < 5; ++i) {
    const double a = -M_PI / 2 + i * 2 * M_PI / 5;
    // Radius 37 puts a sprinkle on each arm between the icing's tip at 29 and the cookie's at 50.
    // The + 4 repeats the shift inside cookieStar and must change with it; sprinkle 0 lands at (0,
    // -33).
    const Pen q = p.at(std::cos(a) * 37, std::sin(a) * 37 + 4).rotated(i * 47);
    q.fill(Path().roundRect(-5, -2, 10, 4, 2), Paint::solid(sprinkles[i]));
  }
  level1::ui::glossyHeart(p, 0, 5, 8, pal::white);
  shine(p, -14, -22, 4, 6);
}

// The stick starts at y = 10, inside the disc that reaches down to y = 26, so the two parts
// overlap and leave no gap between them.
void lollipop(const Pen& p) {
  Sketch(p)
      .tube(Path().moveTo(0, 10).lineTo(0, 56), 9, pal::white)
      .shape(Path().circle(0, -14, 40), Paint::solid(pal::white))
      .draw();
  const Color bands[] = {pal::maneA, pal::maneD, pal::maneC, pal::maneB};
  for (int i = 0; i < 4; ++i) {  // a rainbow swirl: four bands winding into the middle
    Path band;
    const double a0 = i * M_PI / 2;
    for (int k = 0; k <= 24; ++k) {
      // The bands start a quarter turn apart. As t goes from 0 to 1 the angle gains 2.6 pi, or 1.3
      // turns, while the radius shrinks evenly from 38 to 0. Band 0 therefore starts at (38, -14),
      // and all four end together at the disc's middle, (0, -14).
      const double t = k / 24.0, a = a0 + t * 2.6 * M_PI, r = 38 * (1 - t);
      const double x = std::cos(a) * r, y = -14 + std::sin(a) * r;
      k == 0 ? band.moveTo(x, y) : band.lineTo(x, y);
    }
    p.stroke(band, {bands[i], 11});
  }
  // The rim is inked again because the bands, 11 wide and starting at radius 38, paint over the
  // outline at radius 40. The bow comes later still, as it overlaps the rim's lowest point.
  p.stroke(Path().circle(0, -14, 40), {pal::ink, 3.5});
  // a ribbon bow on the stick
  Sketch(p)
      .shape(Path().svg("M 0 30 C -10 18 -26 20 -24 32 C -22 42 -10 40 0 30 Z"), lit(-14, 26, 14, pal::maneA))
      .shape(Path().svg("M 0 30 C 10 18 26 20 24 32 C 22 42 10 40 0 30 Z"), lit(12, 26, 14, pal::maneA))
      .shape(Path().circle(0, 30, 5), Paint::solid(Color::hex(0xff6fb0)))
      .draw();
  shine(p, -18, -32, 8, 11, 0.8);
}

void iceCream(const Pen& p) {
  const Path cone = Path().svg("M -28 -2 L 28 -2 L 4 52 C 2 56 -2 56 -4 52 Z");
  Sketch(p)
      .shape(cone, Paint::linear({-28, 0}, {28, 0}, {{0, kCone}, {1, Color::hex(0xe7a24a)}}))
      .shape(Path().svg("M -32 0 C -44 -8 -38 -30 -20 -28 C -18 -44 4 -46 8 -34 C 22 -42 40 -28 32 -10 C 40 -4 32 6 22 2 C 8 8 -14 8 -32 0 Z"),
             lit(-10, -22, 44, Color::hex(0x9ff0cf)))
      .shape(Path().svg("M -20 -30 C -28 -40 -20 -60 -2 -58 C 16 -62 26 -44 18 -32 C 8 -26 -10 -26 -20 -30 Z"), lit(-8, -48, 28, Color::hex(0xff9fd0)))
      .shape(Path().circle(6, -64, 8), lit(4, -66, 8, kBerry))
      .draw();
  for (int i = 0; i < 3; ++i) {  // the waffle pattern
    // Each line of this pair mirrors the other in x. The lower ends rise by 8 per step to stay
    // inside the narrowing cone: i = 0 ends at (-2, 44), while i = 2 ends at (14, 28), just within
    // the side.
    p.stroke(Path().moveTo(-24 + i * 16, 0).lineTo(-2 + i * 8, 44 - i * 8), {withAlpha(Color::hex(0xc07a2e), 0.55), 2.5});
    p.stroke(Path().moveTo(24 - i * 16, 0).lineTo(2 - i * 8, 44 - i * 8), {withAlpha(Color::hex(0xc07a2e), 0.55), 2.5});
  }
  shine(p, -22, -14, 5, 7, 0.7);
  shine(p, -12, -48, 4, 6, 0.8);
  shine(p, 4, -67, 2.5, 2.5);
}

// Half the carrot's thickness at x (leaves end at -85, tip at +85).
double carrotHalf(double x) {
  // The clamp matters because drawCarrot asks for x = -86 and 86, just past the ends. At 86, 1 - t
  // would be negative, and std::pow of a negative number to 0.8 is NaN. The half thickness falls
  // from 24 at the leaves to 3 at the tip, with about 15 at x = 0.
  const double t = std::clamp((x + 85) / 170, 0.0, 1.0);
  return 3 + 21 * std::pow(1 - t, 0.8);
}

// Traces one slice as a closed loop: along the top from x0 to x1, down the right end, back along
// the bottom, and up the left end. Both long edges sample carrotHalf, so two slices sharing a cut
// have the same height there.
Path carrotPiece(double x0, double x1, bool roundLeft, bool pointRight) {
  Path s;
  const int n = 8;
  for (int i = 0; i <= n; ++i) {
    const double x = x0 + (x1 - x0) * i / n;
    i == 0 ? s.moveTo(x, -carrotHalf(x)) : s.lineTo(x, -carrotHalf(x));
  }
  // The control point is 6 past the end, so the curve bulges by half that, 3. A slice without the
  // point gets a straight side.
  if (pointRight)
    s.quadTo(x1 + 6, 0, x1, carrotHalf(x1));
  else
    s.lineTo(x1, carrotHalf(x1));
  for (int i = n; i >= 0; --i) {
    const double x = x0 + (x1 - x0) * i / n;
    s.lineTo(x, carrotHalf(x));
  }
  // This bulges the leaf end out by 6. Without it, close() draws the straight left side of a cut
  // slice.
  if (roundLeft) s.quadTo(x0 - 12, 0, x0, -carrotHalf(x0));
  return s.close();
}

void carrotLeaves(const Pen& p, int piece) {
  // Just the upright leaf uses this: for a piece other than 1 its top rises by 14, from y = -50 to
  // -64, which tells the two carrots apart.
  const double lean = piece == 1 ? 0 : 14;
  Sketch(p)
      .shape(Path().svg("M -88 -6 C -108 -30 -120 -30 -126 -22 C -116 -16 -104 -8 -88 -2 Z"), Paint::solid(kLeaf))
      .shape(Path().svg("M -88 0 C -116 -6 -128 4 -128 12 C -114 12 -102 8 -88 4 Z"), Paint::solid(kLeafDeep))
      .shape(Path().moveTo(-88, -4).cubicTo(-104, -44 - lean, -96, -52 - lean, -86, -50 - lean).cubicTo(-86, -34, -84, -18, -84, -4).close(), Paint::solid(kLeaf))
      .draw();
}

}  // namespace

// The leaves go first so that the orange body covers their roots. The four slices are then drawn
// left to right, each through its own shifted pen, so its skin ridges and cut face travel with it.
void drawCarrot(const Pen& p, int piece, int cuts) {
  carrotLeaves(p, piece);
  // Neighbouring entries are the left and right ends of one slice, so the cuts have to ascend
  // between -86 and 86.
  const double bounds[5] = {-86, layout::kCuts[0], layout::kCuts[1], layout::kCuts[2], 86};
  // every cut made moves the slices right of it a little further
  for (int s = 0; s < 4; ++s) {
    const int apart = std::min(s, cuts);
    // Subtracting half the cuts keeps the spread centred. With two cuts the slices move by -1, 0,
    // 1 and 1 gaps: the last two stay together because the third cut is still to come. With no
    // cuts nothing moves.
    const double dx = (apart - cuts * 0.5) * layout::kSliceGap;
    const Pen q = p.at(dx, 0);
    const Path piecePath = carrotPiece(bounds[s], bounds[s + 1], s == 0, s == 3);
    Sketch(q).shape(piecePath, Paint::linear({0, -24}, {0, 24}, {{0, Color::hex(0xffb864)}, {0.5, kCarrot}, {1, kCarrotDeep}})).draw();
    // the ridges of the skin
    for (double x = bounds[s] + 10; x < bounds[s + 1] - 4; x += 18)
      q.stroke(Path().moveTo(x, -carrotHalf(x) * 0.6).quadTo(x + 3, 0, x, carrotHalf(x) * 0.5), {withAlpha(kCarrotDeep, 0.7), 2.2});
    // Cuts are counted from the left, so after one cut only slice 1 shows a face. Slice 0 never
    // does, since its left end carries the leaves.
    if (s > 0 && s <= cuts) {  // a fresh cut face on the slice's left
      const double x = bounds[s], h = carrotHalf(x);
      q.fill(Path().ellipse(x, 0, 4.5, h - 1), Paint::solid(kCarrotCore), {pal::ink, 2});
      q.fill(Path().ellipse(x, 0, 1.8, h * 0.45), Paint::solid(Color::hex(0xffe2b8)));
    }
  }
  p.stroke(Path().moveTo(-70, -14).quadTo(-30, -20, 20, -10), {withAlpha(pal::white, 0.65), 4});
}

void drawCarrotCoins(const Pen& p, int piece) {
  // The leaves are authored for a full carrot, with roots near x = -88. Scaled by 0.7 and moved by
  // 30, those roots land near -32, at the left of the heap.
  carrotLeaves(p.at(piece == 1 ? 30 : 34, 6).scaled(0.7), piece);
  // Each row is x, y and radius. The order is the stacking order: the lower coins come first and
  // later ones overlap them, ending with the small coin on top.
  const double coins[][3] = {{-26, 14, 20}, {4, 16, 19}, {32, 12, 16}, {-12, -6, 19}, {18, -6, 17}, {4, -24, 15}};
  for (const auto& c : coins) {
    const Pen q = p.at(c[0], c[1]);
    const double r = c[2];
    Sketch(q)
        .shape(Path().ellipse(0, 3, r, r * 0.72), Paint::solid(kCarrotDeep))
        .shape(Path().ellipse(0, 0, r, r * 0.72), Paint::radial({0, 0}, r, {{0, Color::hex(0xffe2b8)}, {0.4, kCarrotCore}, {1, kCarrot}}))
        .draw();
    q.stroke(Path().ellipse(0, 0, r * 0.5, r * 0.36), {withAlpha(kCarrotDeep, 0.5), 2});
    shine(q, -r * 0.4, -r * 0.3, r * 0.22, r * 0.14, 0.8);
  }
}

void drawPlate(const Pen& p, double r) {
  // Ghost mode belongs to the shadow alone and must be switched off before the plate is drawn. The
  // ellipses grow with `r`, while the shadow's shift of 4 and the line widths stay fixed.
  p.ghost(true);
  p.fill(Path().ellipse(4, r * 0.36, r * 1.02, r * 0.36), Paint::solid(withAlpha(pal::shadow, 0.9)));
  p.ghost(false);
  Sketch(p)
      .shape(Path().ellipse(0, r * 0.2, r, r * 0.42), Paint::linear({0, 0}, {0, r * 0.6}, {{0, pal::white}, {1, pal::coatShade}}))
      .draw();
  p.stroke(Path().ellipse(0, r * 0.17, r * 0.72, r * 0.28), {withAlpha(pal::maneA, 0.55), 3});
}

// A number outside the cases draws nothing, so a caller can pass 0 for no treat.
void drawTreat(const Pen& p, int k) {
  switch (k) {
    case 1: apple(p); break;
    case 2: cupcake(p); break;
    case 3: strawberry(p); break;
    case 4: cookie(p); break;
    case 5: lollipop(p); break;
    case kCarrots: {  // the cut carrots in a little bowl, ready to serve
      const Path bowl = Path().svg("M -48 4 L 48 4 C 46 32 26 46 0 46 C -26 46 -46 32 -48 4 Z");
      // The heap is drawn before the bowl, whose front then hides the coins below its rim at y =
      // 4. Swapping them would lay the coins over the bowl.
      drawCarrotCoins(p.at(0, -12).scaled(0.95), 1);
      Sketch(p).shape(bowl, Paint::linear({-48, 0}, {48, 0}, {{0, pal::maneC}, {1, Color::hex(0x4fb6ea)}})).draw();
      p.stroke(Path().moveTo(-40, 14).quadTo(0, 22, 40, 14), {withAlpha(pal::white, 0.7), 4});
      level1::ui::glossyHeart(p, 0, 30, 8, pal::white);
      break;
    }
    case 7: iceCream(p); break;
    default: break;
  }
}

}  // namespace art::level3
