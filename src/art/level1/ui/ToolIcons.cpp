// The tool pictures: chunky pastel shapes with the plum outline and a white shine.
#include "art/level1/ui/ToolIcons.h"

#include <cmath>

#include "art/level1/ui/UiKit.h"

namespace art::level1::ui {

namespace pal = art::palette;

namespace {

// Tool colours beyond the palette: polished metal and soap-water blue.
constexpr Color kSilver = Color::hex(0xf4f2fb);
constexpr Color kSilverDeep = Color::hex(0xb7b0d2);
constexpr Color kWater = Color::hex(0x8fdcff);
constexpr Color kWaterDeep = Color::hex(0x45a8e6);
constexpr Color kSponge = Color::hex(0xffe27a);
constexpr Color kSpongeDeep = Color::hex(0xf5b940);

const Color kWhiteShine = withAlpha(pal::white, 0.85);

// The shading runs from a to b, so the two points choose its direction: down the spray's collar,
// but across the scissor blades.
Paint metal(Point a, Point b) { return Paint::linear(a, b, {{0, kSilver}, {0.55, Color::hex(0xdcd7ee)}, {1, kSilverDeep}}); }
// y0 and y1 are the top and bottom of the shape being filled, in icon units. Pass the shape's own
// extent, as the comb does with -24 and -4 for a bar 20 high, or the light and dark ends fall
// outside it. The lilac, sky and gold bodies work the same way.
Paint pinkBody(double y0, double y1) {
  return Paint::linear({0, y0}, {0, y1}, {{0, lighten(pal::action, 0.45)}, {0.5, pal::action}, {1, pal::actionDeep}});
}
Paint lilacBody(double y0, double y1) {
  return Paint::linear({0, y0}, {0, y1}, {{0, lighten(pal::maneB, 0.45)}, {0.55, pal::maneB}, {1, mix(pal::maneB, pal::inkSoft, 0.6)}});
}
Paint skyBody(double y0, double y1) {
  return Paint::linear({0, y0}, {0, y1}, {{0, lighten(pal::maneC, 0.55)}, {0.55, pal::maneC}, {1, pal::infoDeep}});
}
Paint goldBody(double y0, double y1) {
  return Paint::linear({0, y0}, {0, y1}, {{0, lighten(pal::gold, 0.5)}, {0.6, pal::gold}, {1, pal::goldDeep}});
}

Path line2(Point a, Point b) { return Path().moveTo(a.x, a.y).lineTo(b.x, b.y); }

// Painted from the back: the handle, the gold collar over its upper end, the gold disc, then the
// lens. The lens, 23 in radius on a disc of 33, leaves a rim 10 wide. The centre c is repeated as
// this tool's point in toolTip, so the two have to change together.
void magnifier(const Pen& p) {
  const Point c{-8, -10};
  Sketch(p)
      .shape(capsule({14, 16}, {38, 40}, 16), along({14, 16}, {38, 40}, lighten(pal::maneB, 0.3), mix(pal::maneB, pal::inkSoft, 0.5)))
      .shape(capsule({9, 11}, {17, 19}, 21), goldBody(4, 26))
      .shape(Path().circle(c.x, c.y, 33), goldBody(c.y - 33, c.y + 33))
      .detail(Path().circle(c.x, c.y, 23),
              Paint::radial({c.x - 8, c.y - 9}, 0, c, 23,
                            {{0, pal::white}, {0.5, lighten(pal::maneC, 0.6)}, {1, lighten(pal::maneC, 0.2)}}))
      .inkLine(Path().circle(c.x, c.y, 23))
      .draw();
  gloss(p, c.x, c.y, 16, 4.5);
  twinkle(p, c.x + 8, c.y + 7, 6, withAlpha(pal::white, 0.95));
  p.stroke(line2({22, 24}, {32, 34}), {withAlpha(pal::white, 0.55), 4});
}

// The arms mirror each other about x = 0. They meet under the round cap at y = -40 and end 12
// apart at y = 42. The steel tips reach y = 43, and toolTip puts the working point at 44, midway
// between them.
void tweezers(const Pen& p) {
  const Path left = Path().moveTo(-1, -40).cubicTo(-10, -18, -21, 6, -6, 42);
  const Path right = Path().moveTo(1, -40).cubicTo(10, -18, 21, 6, 6, 42);
  Sketch(p)
      .tube(left, 13, pal::action)
      .tube(right, 13, pal::action)
      .shape(Path().circle(0, -41, 10), glossy({0, -41}, 10, pal::action))
      .draw();
  // steel tips, grip ridges and a shine down one arm
  Sketch(p).tube(line2({-6, 34}, {-5, 43}), 7, kSilver).tube(line2({6, 34}, {5, 43}), 7, kSilver).draw();
  // Three grip ridges on each arm, at y = -6, 1 and 8. The right one negates the left one's x
  // values, so a change to one side needs the same change on the other.
  for (int i = 0; i < 3; ++i) {
    const double y = -6 + i * 7;
    p.stroke(line2({-13.5 + i * 0.3, y}, {-9 + i * 0.3, y + 1}), {withAlpha(pal::white, 0.8), 2.4});
    p.stroke(line2({9 - i * 0.3, y + 1}, {13.5 - i * 0.3, y}), {withAlpha(pal::white, 0.8), 2.4});
  }
  p.stroke(Path().moveTo(-3, -34).cubicTo(-6, -24, -9, -16, -11, -10), {kWhiteShine, 3});
  p.fill(Path().circle(0, -42, 3), Paint::solid(withAlpha(pal::white, 0.9)));
}

void dustBrush(const Pen& p) {
  const Path bristles = Path()
                            .moveTo(-12, 4)
                            .cubicTo(-22, 10, -30, 24, -27, 34)
                            .cubicTo(-22, 46, -8, 45, 0, 42)
                            .cubicTo(8, 45, 22, 46, 27, 34)
                            .cubicTo(30, 24, 22, 10, 12, 4)
                            .close();
  // The gold band covers the handle's lower end, and the bristles, starting at y = 4, are painted
  // over the band's lower edge at 7.
  Sketch(p)
      .shape(capsule({0, -44}, {0, -2}, 17), skyBody(-52, 0))
      .shape(Path().roundRect(-14, -8, 28, 15, 5), goldBody(-8, 7))
      .shape(bristles, Paint::linear({0, 4}, {0, 46}, {{0, Color::hex(0xfff4e0)}, {0.6, lighten(pal::maneA, 0.55)}, {1, pal::maneA}}))
      .draw();
  const Color strand = withAlpha(pal::actionDeep, 0.45);
  p.stroke(Path().moveTo(-6, 10).cubicTo(-12, 20, -14, 30, -12, 40), {strand, 2});
  p.stroke(Path().moveTo(0, 10).lineTo(0, 39), {strand, 2});
  p.stroke(Path().moveTo(6, 10).cubicTo(12, 20, 14, 30, 12, 40), {strand, 2});
  p.stroke(Path().moveTo(-18, 20).cubicTo(-22, 26, -22, 30, -20, 36), {withAlpha(pal::white, 0.9), 3});
  p.stroke(line2({-11, -4}, {11, -4}), {withAlpha(pal::white, 0.7), 2.2});
  p.fill(Path().circle(0, -35, 3.2), Paint::solid(pal::ink));
  p.stroke(line2({-4, -26}, {-4, -10}), {kWhiteShine, 3});
}

// The trigger goes first so that the bottle covers its inner edge, and the nozzle goes before the
// head, which overlaps it from x = -28 to -23. The nozzle's mouth is at x = -37; toolTip lies 13
// beyond it, at about its middle height.
void spray(const Pen& p) {
  const Path trigger = Path().moveTo(-17, -16).cubicTo(-25, -6, -26, 4, -20, 12).lineTo(-12, 10).cubicTo(-16, 2, -14, -8, -8, -16).close();
  Sketch(p)
      .shape(trigger, pinkBody(-16, 12))
      .shape(Path().roundRect(-20, -6, 42, 54, 15), skyBody(-6, 48))
      .shape(Path().roundRect(-9, -17, 18, 13, 3), metal({-9, -17}, {9, -4}))
      .shape(Path().roundRect(-37, -32, 14, 11, 4), Paint::solid(pal::actionDeep))
      .shape(Path().roundRect(-28, -38, 44, 23, 10), pinkBody(-38, -15))
      .draw();
  // The water stays 5 inside the bottle's sides and bottom, and its top at y = 10 leaves the upper
  // part of the bottle looking empty. It is see-through, so the bottle's own shading still shows.
  p.fill(Path().roundRect(-15, 10, 32, 33, 11), Paint::solid(withAlpha(kWater, 0.7)));
  p.stroke(Path().moveTo(-13, 12).quadTo(1, 7, 15, 12), {withAlpha(pal::white, 0.7), 2.5});
  p.fill(Path().heart(1, 27, 7.5), Paint::solid(pal::white));
  p.stroke(Path().moveTo(-15, 2).lineTo(-15, 10), {kWhiteShine, 3.5});
  p.stroke(Path().moveTo(-22, -30).lineTo(6, -30), {kWhiteShine, 3.5});
}

// Nine teeth stand 9 apart from x = -36 to 36. They start at y = -6, above the bar's lower edge at
// -4, and the bar is added after them so that it covers their tops. The working point (0, 12) lies
// on the middle tooth, 8 short of its end.
void comb(const Pen& p) {
  Sketch s(p);
  for (int i = 0; i < 9; ++i) {
    const double x = -36 + 9 * i;
    s.tube(line2({x, -6}, {x, 20}), 5.5, mix(pal::action, pal::actionDeep, 0.25));
  }
  s.shape(Path().roundRect(-45, -24, 90, 20, 10), pinkBody(-24, -4));
  s.draw();
  for (int i = 0; i < 3; ++i) p.fill(Path().heart(-24 + 24 * i, -14, 4.6), Paint::solid(withAlpha(pal::white, 0.95)));
  p.stroke(line2({-38, -19}, {-30, -19}), {kWhiteShine, 3});
}

void shower(const Pen& p) {
  // a hand shower on its curved neck: the bell opens downwards, the rose shows its holes
  const Path neck = Path().moveTo(-8, -34).cubicTo(-8, -50, 22, -52, 26, -34).lineTo(30, 40);
  const Path bell = Path()
                        .moveTo(-16, -36)
                        .lineTo(0, -36)
                        .cubicTo(10, -30, 18, -20, 20, -8)
                        .lineTo(-36, -8)
                        .cubicTo(-34, -20, -26, -30, -16, -36)
                        .close();
  Sketch(p)
      .tube(neck, 13, kSilver)
      .shape(bell, skyBody(-36, -8))
      .shape(Path().ellipse(-8, -8, 29, 8), Paint::linear({0, -16}, {0, 0}, {{0, lighten(pal::maneC, 0.6)}, {1, pal::infoDeep}}))
      .draw();
  // The holes are centred on the rose at x = -8, from -24 to 8. The term (i % 2) * 2 - 1 is -1 or
  // 1, so they zigzag between y = -9 and -7.
  for (int i = 0; i < 5; ++i) p.fill(Path().circle(-24 + 8 * i, -8 + (i % 2) * 2 - 1, 2.2), Paint::solid(pal::ink));
  p.stroke(Path().moveTo(-22, -14).cubicTo(-20, -24, -14, -30, -8, -32), {kWhiteShine, 3.5});
  p.stroke(Path().moveTo(24, -22).lineTo(27, 30), {withAlpha(pal::white, 0.9), 3});
  p.stroke(Path().moveTo(-3, -44).cubicTo(4, -48, 14, -48, 19, -42), {withAlpha(pal::white, 0.9), 3});
  // The falling drops are part of the icon, so they show wherever this tool is drawn. They are
  // centred under the rose, and the working point (-8, 30) lies among them rather than on the
  // shower head.
  drawShowerWater(p.at(-8, 24).scaled(1.25));
}

// The bottle stands upright with its nozzle's top at y = -47, so its working point in toolTip is
// above it, at -48, not at the foot as with the brush or the tweezers. The nozzle, cap and body
// are added in that order, each overlapping the one before.
void shampoo(const Pen& p) {
  const Path body = Path()
                        .moveTo(-20, -6)
                        .cubicTo(-20, -16, -14, -22, -9, -22)
                        .lineTo(9, -22)
                        .cubicTo(14, -22, 20, -16, 20, -6)
                        .lineTo(20, 36)
                        .quadTo(20, 46, 10, 46)
                        .lineTo(-10, 46)
                        .quadTo(-20, 46, -20, 36)
                        .close();
  Sketch(p)
      .shape(Path().roundRect(-4.5, -47, 9, 14, 3), lilacBody(-47, -33))
      .shape(Path().roundRect(-12, -36, 24, 16, 5), lilacBody(-36, -20))
      .shape(body, pinkBody(-22, 46))
      .draw();
  p.fill(Path().ellipse(0, 15, 12.5, 16), Paint::solid(pal::white));
  glossyHeart(p, 0, 13, 6.5, pal::maneB);
  p.stroke(Path().circle(-4, 25, 2.5), {pal::inkSoft, 1.5});
  p.stroke(Path().circle(5, 25, 1.8), {pal::inkSoft, 1.5});
  p.stroke(Path().moveTo(-14, -4).lineTo(-14, 30), {kWhiteShine, 3.5});
  p.stroke(line2({-8, -32}, {-8, -24}), {kWhiteShine, 2.5});
}

// The foam is added after the block and so lies over its top edge at y = -12. The holes are filled
// only once that sketch has been drawn; filled earlier, they would be covered by the block.
void sponge(const Pen& p) {
  Sketch s(p);
  s.shape(Path().roundRect(-38, -12, 76, 44, 15),
          Paint::linear({0, -12}, {0, 32}, {{0, lighten(kSponge, 0.4)}, {0.5, kSponge}, {1, kSpongeDeep}}));
  // Each row is x, y and radius; the highlight's focus is offset up and to the left of the centre.
  const double foam[][3] = {{-27, -14, 11}, {-10, -20, 13}, {9, -19, 12}, {26, -13, 10}};
  for (const auto& f : foam)
    s.shape(Path().circle(f[0], f[1], f[2]),
            Paint::radial({f[0] - 4, f[1] - 5}, 0, {f[0], f[1]}, f[2], {{0, pal::white}, {1, Color::hex(0xe8e4ff)}}));
  s.draw();
  const double holes[][3] = {{-24, 8, 4.5}, {-8, 18, 3.5}, {10, 6, 5}, {25, 18, 4}, {-26, 22, 3}, {4, 24, 3}};
  for (const auto& h : holes) p.fill(Path().ellipse(h[0], h[1], h[2] * 1.2, h[2]), Paint::solid(withAlpha(kSpongeDeep, 0.85)));
  // The angles are radians with y pointing down, so this runs from about 198 to 261 degrees: the
  // upper left of the second foam bubble, whose centre it shares.
  p.stroke(Path().arc(-10, -20, 8, M_PI * 1.1, M_PI * 1.45), {kWhiteShine, 3});
  Sketch(p)
      .shape(Path().circle(-20, -38, 5), Paint::solid(withAlpha(pal::white, 0.9)))
      .shape(Path().circle(14, -42, 4), Paint::solid(withAlpha(pal::white, 0.9)))
      .draw();
}

// The folded body starts at y = -16 and the roll, painted over it, ends at -8, which hides the
// body's top edge. The fringe hangs from the body's bottom edge at y = 34, seven threads 11 apart
// from x = -33 to 33.
void towel(const Pen& p) {
  Sketch(p)
      .shape(Path().roundRect(-40, -16, 80, 50, 13), lilacBody(-16, 34))
      .shape(Path().roundRect(-43, -32, 86, 24, 12), Paint::linear({0, -32}, {0, -8}, {{0, lighten(pal::maneB, 0.6)}, {1, lighten(pal::maneB, 0.15)}}))
      .draw();
  p.fill(Path().rect(-38, 12, 76, 5), Paint::solid(withAlpha(pal::white, 0.9)));
  p.fill(Path().rect(-38, 20, 76, 4), Paint::solid(pal::maneA));
  for (int i = 0; i < 7; ++i) {
    const double x = -33 + 11 * i;
    p.stroke(line2({x, 34}, {x, 40}), {pal::ink, 2.4});
  }
  p.stroke(Path().moveTo(-34, -24).lineTo(20, -24), {kWhiteShine, 3.5});
  p.stroke(Path().moveTo(-34, -6).lineTo(-34, 6), {withAlpha(pal::white, 0.6), 3});
  glossyHeart(p, 22, 0, 6, pal::maneA);
}

// The handle and nozzle come first so that the barrel covers where they join it; the round back
// end then covers the barrel's right end. Air leaves towards -x: the nozzle ends at x = -48, and
// toolTip lies 12 beyond it, level with the nozzle's middle.
void dryer(const Pen& p) {
  Sketch(p)
      .shape(capsule({8, -6}, {16, 40}, 20), pinkBody(-6, 48))
      .shape(Path().roundRect(-48, -33, 18, 26, 7), lilacBody(-33, -7))
      .shape(Path().roundRect(-36, -40, 68, 40, 20), pinkBody(-40, 0))
      .shape(Path().circle(30, -20, 19), lilacBody(-39, -1))
      .draw();
  // Arcs of radius 5, 9.5 and 14 stay inside the back disc's radius of 19.
  for (int i = 0; i < 3; ++i) p.stroke(Path().arc(30, -20, 5 + i * 4.5, -0.9, 0.9), {withAlpha(pal::white, 0.85), 2.2});
  p.fill(Path().circle(13, 16, 4.5), Paint::solid(pal::gold), {pal::ink, 2});
  p.stroke(Path().moveTo(-26, -31).lineTo(8, -31), {kWhiteShine, 4});
  p.stroke(Path().moveTo(4, 6).lineTo(9, 32), {withAlpha(pal::white, 0.6), 3});
}

// Both halves and the pivot share one origin, the pivot point, so the halves turn about it by
// opposite angles and the blades spread evenly. The pivot is drawn last to cover the crossing.
void scissors(const Pen& p) {
  const Pen pivot = p.at(0, kScissorPivotY);
  drawScissorHalf(pivot.rotated(kScissorOpenDeg), false);
  drawScissorHalf(pivot.rotated(-kScissorOpenDeg), true);
  drawScissorPivot(pivot);
}

}  // namespace

// n counts from 1, as the tray's buttons do. A number outside 1 to kTools gives the magnifier
// instead of reading past the table: 0 and kTools + 1 both do.
Tool toolOfButton(int n) {
  // The order is the link between button number and tool, so moving an entry changes what a button
  // stands for. Too few entries would still compile, with the rest set to the enumerator of value
  // 0.
  static constexpr Tool order[kTools] = {Tool::Magnifier, Tool::Tweezers, Tool::DustBrush, Tool::Spray,
                                         Tool::Comb,      Tool::Scissors, Tool::Shower,    Tool::Shampoo,
                                         Tool::Sponge,    Tool::Towel,    Tool::Dryer};
  return order[(n >= 1 && n <= kTools) ? n - 1 : 0];
}

// There is no default case: a tool without its own case draws nothing, so a new one needs a case
// here and another in toolTip.
void drawTool(const Pen& p, Tool t) {
  switch (t) {
    case Tool::Magnifier: magnifier(p); break;
    case Tool::Tweezers: tweezers(p); break;
    case Tool::DustBrush: dustBrush(p); break;
    case Tool::Spray: spray(p); break;
    case Tool::Comb: comb(p); break;
    case Tool::Scissors: scissors(p); break;
    case Tool::Shower: shower(p); break;
    case Tool::Shampoo: shampoo(p); break;
    case Tool::Sponge: sponge(p); break;
    case Tool::Towel: towel(p); break;
    case Tool::Dryer: dryer(p); break;
  }
}

// The point of the picture that does the work, in the icon's own units before any scale or turn.
// heldPen relies on it, so reshaping an icon means checking its point here. For the spray, shower,
// shampoo and dryer it lies past the outlet, where the contents land or leave.
Point toolTip(Tool t) {
  switch (t) {
    case Tool::Magnifier: return {-8, -10};
    case Tool::Tweezers: return {0, 44};
    case Tool::DustBrush: return {0, 40};
    case Tool::Spray: return {-50, -27};
    case Tool::Comb: return {0, 12};
    case Tool::Scissors: return {0, -28};
    case Tool::Shower: return {-8, 30};
    case Tool::Shampoo: return {0, -48};
    case Tool::Sponge: return {0, 8};
    case Tool::Towel: return {0, 8};
    case Tool::Dryer: return {-60, -20};
  }
  return {};
}

// The origin is the pivot: the blade points up to y = -58 and the finger ring hangs below at (16,
// 33). Scaling x by -1 mirrors the outline, the metal shading and the shines together, so one set
// of numbers serves both halves; only the handle's colour differs.
void drawScissorHalf(const Pen& p, bool first) {
  const double s = first ? 1 : -1;  // the second half is the mirror of the first
  const Pen m = p.scaled(s, 1);
  const Color handle = first ? pal::action : pal::maneC;
  const Path blade = Path().moveTo(-2, 4).cubicTo(-9, -14, -8, -42, -1, -58).cubicTo(4, -42, 5, -14, 5, 4).close();
  Sketch(m)
      .shape(blade, metal({-8, -30}, {6, -30}))
      .tube(line2({1, 2}, {11, 22}), 9, handle)
      .shape(ring(16, 33, 14, 7.5), glossy({16, 33}, 14, handle))
      .draw();
  m.stroke(Path().moveTo(-4, -8).cubicTo(-5, -22, -4, -36, -1.5, -48), {withAlpha(pal::white, 0.9), 2.4});
  m.stroke(Path().arc(16, 33, 10.8, M_PI * 1.05, M_PI * 1.5), {withAlpha(pal::white, 0.8), 2.4});
}

void drawScissorPivot(const Pen& p) {
  Sketch(p).shape(Path().circle(0, 0, 5.5), goldBody(-5.5, 5.5)).draw();
  p.fill(Path().circle(-1.5, -1.5, 1.6), Paint::solid(pal::white));
}

// Each row is x, y and radius. The origin is the nozzle's mouth, and the droplets spread from y =
// 0 there to between -9 and 8 further out, reaching x = -25.
void drawMist(const Pen& p) {
  // a fan of fine droplets spreading from the nozzle towards -x
  const double dots[][3] = {{-4, 0, 2.6}, {-10, -5, 2.2}, {-11, 5, 2.4}, {-17, -1, 2.8}, {-18, -9, 2}, {-19, 8, 2.2}, {-25, -4, 2.4}, {-25, 4, 2.6}};
  for (const auto& d : dots)
    p.fill(Path().circle(d[0], d[1], d[2]), Paint::solid(withAlpha(kWater, 0.95)), {withAlpha(kWaterDeep, 0.9), 1.2});
}

void drawShowerWater(const Pen& p) {
  const double drops[][3] = {{-14, -6, 3.4}, {0, -2, 3.8}, {13, -7, 3.2}, {-7, 10, 3.4}, {8, 12, 3.6}};
  for (const auto& d : drops) {
    p.fill(drop(d[0], d[1], d[2]), Paint::solid(kWater), {kWaterDeep, 1.6});
    // The glint's offset and size are fractions of the drop's radius, so it keeps its place at any
    // size: a radius of 3.4 gives a glint of about 0.95, 1.2 to the left.
    p.fill(Path().circle(d[0] - d[2] * 0.35, d[1] - d[2] * 0.1, d[2] * 0.28), Paint::solid(pal::white));
  }
}

// Three wavy lines, at y = -9, 0 and 9, run from x = 12 to -18. The origin is therefore inside the
// puffs, not at the nozzle, and a caller has to allow for the 12 on the near side.
void drawAirPuffs(const Pen& p) {
  const eng::Stroke air{withAlpha(pal::maneC, 0.95), 3.2};
  for (int i = -1; i <= 1; ++i) {
    const double y = i * 9;
    p.stroke(Path().moveTo(12, y).cubicTo(6, y - 5, 0, y + 5, -6, y).cubicTo(-10, y - 3, -14, y + 3, -18, y), air);
  }
}

Pen heldPen(const Pen& p, Tool t, double scale, double deg) {
  const Point tip = toolTip(t);
  // The order puts the tool's tip on p's origin. The innermost shift moves the tip to (0, 0),
  // which scaling and turning leave in place. With the tweezers' tip (0, 44) and a scale of 2, the
  // unturned icon's origin lands at (0, -88) and the tip at (0, 0). Shifting before the scale
  // would move it by only 44, and the tip would miss the origin.
  return p.rotated(deg).scaled(scale).at(-tip.x, -tip.y);
}

}  // namespace art::level1::ui
