/*
 * Paints the unicorn part by part, back to front, so that later pieces hide the joins of earlier
 * ones. Coat and hoof shapes go through one helper that inks the whole shape and then covers it
 * with the gradients built by the small paint functions. Bigger parts call smaller ones: the head
 * draws its ears, eye and face, and a straight leg is a bent leg with a zero angle. Hair is given
 * as ordered lists of locks, which other code can also take and pick from. Nothing is kept between
 * calls; the results go into the pen's drawing.
 */
#include "art/unicorn/Parts.h"

#include <cmath>

#include "art/style/Palette.h"
#include "art/unicorn/Hair.h"
#include "art/unicorn/Shapes.h"

namespace art::unicorn {

using eng::Paint;
using eng::Path;
namespace pal = palette;

namespace {

constexpr Color kEyeDeep = Color::hex(0x3b1f4f);
constexpr Color kEyeIris = Color::hex(0x8a5cd6);
constexpr Color kEyeGlow = Color::hex(0xd7b8ff);

// A silhouette with a clean outer outline: a thick ink stroke goes down first and the fills
// cover its inner half, so overlapping subpaths read as one shape.
void silhouette(const Pen& p, const Path& shape, std::initializer_list<Paint> fills, double outline = pal::outline) {
  // The stroke is centred on the edge, so it is twice the wanted outline to leave the full width
  // outside. The first fill must be opaque or this ink shows through; translucent tints follow it.
  p.fill(shape, Paint::solid(pal::ink), ink(outline * 2));
  for (const Paint& f : fills) p.fill(shape, f);
}

Paint coatGlow(Point hi, double radius, double far = 0) {
  // `far` is a mixing weight from 0 (lit) to 1 (shaded). With 0.6, as on the far ear, the
  // highlight moves 0.6 of the way from white to the shade and the middle stop 0.6 * 0.8 = 0.48.
  return Paint::radial(hi, radius,
                       {{0, mix(pal::white, pal::coatShade, far)},
                        {0.5, mix(pal::coat, pal::coatShade, far * 0.8)},
                        {1, mix(pal::coatShade, deeper(pal::coatShade, 0.25), far)}});
}

// A faint tint of the rainbow on the pearly coat.
Paint pearl(Point c, Color tint, double radius = 70, double alpha = 0.16) {
  return Paint::radial(c, radius, {{0, withAlpha(tint, alpha)}, {1, withAlpha(tint, 0)}});
}

// Lilac shade rising from the bottom edge of a shape.
Paint underShade(double yTop, double yBottom, double alpha = 0.85) {
  // Only y matters here. On the torso, -130 to -70 keeps the shade clear at mid-body and strongest
  // at the belly, whose lowest edge is at about -69.
  return Paint::linear({0, yTop}, {0, yBottom},
                       {{0, withAlpha(pal::coatShade, 0)}, {1, withAlpha(deeper(pal::coatShade, 0.08), alpha)}});
}

// The neck ends in a straight cut from (40, -250) to (110, -215). Both ends lie inside the head's
// large ellipse, so the head has to be drawn after the torso to hide the cut.
Path torsoPath() {
  return Path().svg(
      "M -104,-182 C -62,-204 -4,-200 18,-194 C 28,-214 34,-234 40,-250 L 110,-215 "
      "C 104,-190 96,-162 92,-140 C 90,-98 58,-70 0,-69 C -56,-68 -100,-78 -118,-106 "
      "C -132,-132 -126,-168 -104,-182 Z");
}

// Skull, muzzle and jaw are separate overlapping ellipses. Stroking this path directly would show
// their inner edges; it relies on silhouette() to read as one outline.
Path headPath() {
  return Path().ellipse(88, -232, 66, 62).ellipse(142, -206, 45, 37).ellipse(108, -199, 50, 34);
}

void drawNearEar(const Pen& p) {
  const Path outer = Path().svg("M 36,-280 C 30,-304 36,-324 44,-338 C 60,-326 74,-304 76,-284 Z");
  silhouette(p, outer, {coatGlow({46, -320}, 50)});
  p.fill(Path().svg("M 45,-288 C 42,-304 45,-318 49,-326 C 58,-316 65,-302 66,-290 Z"),
         Paint::linear({48, -326}, {56, -288}, {{0, lighter(pal::blush, 0.3)}, {1, pal::blush}}));
}

}  // namespace

void drawGroundShadow(const Pen& p, double width) {
  // The ghost switch belongs to the drawing, not to this pen. It ends switched off, so a caller
  // that had it on must set it again after this call.
  p.ghost(true);
  p.fill(Path().ellipse(0, -2, width / 2, 16),
         Paint::radial({0, -2}, width / 2,
                       {{0, withAlpha(pal::ink, 0.22)}, {0.7, withAlpha(pal::ink, 0.12)}, {1, withAlpha(pal::ink, 0)}}));
  p.ghost(false);
}

void drawTorso(const Pen& p) {
  const Path body = torsoPath();
  silhouette(p, body, {coatGlow({-30, -176}, 150), pearl({-70, -112}, pal::maneA), pearl({40, -120}, pal::maneC),
                       underShade(-130, -70)});
  p.stroke(Path().svg("M -88,-184 C -64,-194 -36,-196 -14,-193"), shine(5, 0.9));
}

void drawEye(const Pen& p, bool sparkle) {
  const Pen e = p.at(anchor::eye.x, anchor::eye.y);
  const double rx = 20, ry = 26;
  e.fill(Path().ellipse(0, 0, rx, ry),
         Paint::linear({0, -ry}, {0, ry}, {{0, kEyeDeep}, {0.55, mix(kEyeDeep, kEyeIris, 0.55)}, {1, kEyeIris}}),
         ink(3));
  // The gradient starts at (2, 12), below the iris centre (2, 4), so the glow gathers low and
  // still shows beneath the dark pupil drawn next.
  e.fill(Path().ellipse(2, 4, 14, 19),
         Paint::radial({2, 12}, 0, {2, 4}, 19, {{0, kEyeGlow}, {0.55, kEyeIris}, {1, mix(kEyeDeep, kEyeIris, 0.4)}}));
  e.fill(Path().ellipse(3, 3, 8, 11), Paint::solid(kEyeDeep));
  // highlights
  e.fill(Path().ellipse(-6, -10, 7.5, 8.5), Paint::solid(pal::white));
  e.fill(Path().circle(8, 10, 3.6), Paint::solid(withAlpha(pal::white, 0.95)));
  if (sparkle) drawTwinkle(e, {9, -12}, 5, pal::white);
  // upper lid
  e.stroke(curve({{-21, -2}, {-17, -17}, {-4, -26}, {10, -24}, {19, -12}}), ink(5));
  // tapered lashes growing from the lid, sweeping back
  const Point lashes[3][3] = {{{-18, -12}, {-27, -15}, {-33, -23}}, {{-13, -20}, {-21, -26}, {-24, -35}},
                              {{-6, -24}, {-10, -32}, {-9, -41}}};
  for (const auto& l : lashes) {
    // The middle row of points only guides the bend; the lash doesn't pass through it. The first
    // lash starts at (-18, -12), is steered by (-23.4, -13.8) and (-28.8, -17.4), and ends at
    // (-33, -23).
    e.fill(ribbon(Spine(l[0]).to(lerp(l[0], l[1], 0.6), lerp(l[1], l[2], 0.3), l[2]), 5, 3.5, 0, 16),
           Paint::solid(pal::ink), ink(0.8));
  }
}

void drawFace(const Pen& p, bool beaming) {
  p.fill(Path().ellipse(104, -201, 17, 9),
         Paint::radial({104, -201}, 17, {{0, withAlpha(pal::blush, 0.85)}, {0.6, withAlpha(pal::blush, 0.5)},
                                         {1, withAlpha(pal::blush, 0)}}));
  p.fill(Path().ellipse(170, -195, 10, 6),
         Paint::radial({170, -195}, 10, {{0, withAlpha(pal::blush, 0.6)}, {1, withAlpha(pal::blush, 0)}}));
  // nostril and smile
  p.stroke(Path().moveTo(171, -220).quadTo(179, -218, 177, -211), ink(3.5));
  if (beaming) {
    const Path mouth = Path().moveTo(144, -192).quadTo(157, -188, 170, -192).quadTo(168, -174, 156, -174)
                           .quadTo(145, -176, 144, -192).close();
    p.fill(mouth, Paint::linear({0, -192}, {0, -174}, {{0, deeper(pal::blush, 0.45)}, {1, deeper(pal::blush, 0.2)}}), ink(3.5));
    p.fill(Path().ellipse(157, -178, 7, 4), Paint::solid(lighter(pal::blush, 0.2)));
  } else {
    p.stroke(Path().moveTo(146, -189).quadTo(156, -178, 168, -186), ink(3.5));
    p.stroke(Path().moveTo(166, -189).quadTo(169, -187, 169, -184), ink(3));
  }
  // muzzle shine
  p.stroke(Path().moveTo(138, -232).quadTo(152, -238, 166, -232), shine(4, 0.8));
}

void drawHead(const Pen& p, bool beaming) {
  // far ear peeks out behind the near one
  const Path farEar = Path().svg("M 62,-284 C 60,-304 66,-318 74,-330 C 84,-316 92,-300 92,-286 Z");
  // Both ears go down before the head, so its fill covers their roots where they overlap. The eye
  // and face must come after that fill or it would hide them.
  silhouette(p, farEar, {coatGlow({70, -318}, 50, 0.6)});
  p.fill(Path().svg("M 70,-290 C 69,-302 72,-312 75,-319 C 81,-309 85,-299 85,-291 Z"),
         Paint::solid(deeper(pal::blush, 0.1)));
  drawNearEar(p);
  const Path head = headPath();
  silhouette(p, head, {coatGlow({66, -266}, 140), pearl({160, -200}, pal::blush, 40, 0.22), underShade(-214, -166, 0.75)});
  p.stroke(Path().svg("M 40,-268 C 48,-282 62,-290 78,-292"), shine(5, 0.9));
  drawEye(p);
  drawFace(p, beaming);
}

void drawHorn(const Pen& p, double L) {
  // The half width is fixed and doesn't follow L, so a larger L gives a slimmer horn. Scale the
  // pen to keep the proportions.
  const double w = 13;
  const Path horn = Path()
                        .moveTo(-w, 0)
                        .cubicTo(-w * 0.85, -L * 0.4, -w * 0.4, -L * 0.8, 0, -L)
                        .cubicTo(w * 0.4, -L * 0.8, w * 0.85, -L * 0.4, w, 0)
                        .cubicTo(w * 0.5, 4, -w * 0.5, 4, -w, 0)
                        .close();
  p.fill(horn, Paint::linear({-w, 0}, {w, 0}, {{0, lighter(pal::hornGold, 0.55)}, {0.45, pal::hornGold}, {1, pal::hornGoldDeep}}));
  // spiral grooves, each with a glint above it
  auto halfWidth = [&](double y) { const double k = -y / L; return w * (1 - k) * (1 - 0.3 * k); };
  for (int i = 0; i < 4; ++i) {
    const double y = -L * (0.16 + 0.2 * i);
    // Half width falls from w at the base to 0 at the tip, so each groove fits the horn. With L =
    // 64 the first groove is at y = -10.24, where it is 13 * 0.84 * 0.952, about 10.4; the last,
    // at 0.76 of the height, gets about 2.4. L is a divisor and must not be 0.
    const double hw = halfWidth(y);
    p.stroke(Path().moveTo(-hw, y + 5).quadTo(0, y + 2, hw, y - 7), {withAlpha(deeper(pal::hornGoldDeep, 0.35), 0.9), 2.5});
    p.stroke(Path().moveTo(-hw * 0.75, y - 0.5).quadTo(-hw * 0.3, y - 2.5, hw * 0.05, y - 4.5), shine(2.2, 0.8));
  }
  // Outlined last, so the ink covers the ends of the grooves.
  p.stroke(horn, ink(3.5));
  drawTwinkle(p, {-3, -L * 0.82}, 6, pal::white);
}

void drawHornInPlace(const Pen& p) {
  // Move first, then turn: the horn leans about its own base. The other order would swing the base
  // around the model's origin.
  drawHorn(p.at(anchor::hornBase.x, anchor::hornBase.y).rotated(anchor::hornTilt));
}

void drawHoof(const Pen& p, bool far) {
  const Color h = far ? deeper(pal::hoof, 0.12) : pal::hoof;
  // The top corners at y = -24 match anchor::hoofHeight, which the leg uses to meet the hoof;
  // change them together.
  const Path hoof = Path().svg("M -18,-24 C -6,-27 6,-27 18,-24 C 21,-15 23,-8 23,-3 C 23,2 -23,2 -23,-3 C -23,-8 -21,-15 -18,-24 Z");
  silhouette(p, hoof, {Paint::linear({-22, 0}, {22, 0}, {{0, lighter(h, 0.45)}, {0.5, h}, {1, deeper(h, 0.22)}})});
  p.stroke(Path().moveTo(-13, -17).quadTo(-15, -11, -15, -6), shine(3.5, 0.85));
  p.stroke(Path().moveTo(-16, -21).quadTo(0, -17, 16, -21), {withAlpha(deeper(h, 0.4), 0.6), 2.5});
}

namespace {

Path legTube(double y0, double y1, double w0, double w1) {
  const double L = y1 - y0;
  return Path()
      .moveTo(-w0, y0)
      .lineTo(w0, y0)
      .cubicTo(w0, y0 + L * 0.45, w1 + 1, y0 + L * 0.8, w1, y1)
      .lineTo(-w1, y1)
      .cubicTo(-w1 - 1, y0 + L * 0.8, -w0, y0 + L * 0.45, -w0, y0)
      .close();
}

Paint legPaint(bool far) {
  const double shade = far ? 0.75 : 0;
  return Paint::linear({-19, 0}, {19, 0},
                       {{0, mix(pal::white, pal::coatShade, shade)},
                        {0.45, mix(pal::coat, pal::coatShade, shade)},
                        {1, mix(pal::coatShade, deeper(pal::coatShade, 0.2), shade)}});
}

}  // namespace

void drawLeg(const Pen& p, double length, bool far) {
  drawBentLeg(p, length, far, 0);
}

void drawBentLeg(const Pen& p, double length, bool far, double kneeDeg) {
  // The tube runs 4 units past the hoof's top corners so that no gap shows. A leg of length 108
  // gives L = 88 and a knee at 44.
  const double L = length - anchor::hoofHeight + 4;
  const double knee = L * 0.5;
  eng::Drawing scratch;
  // This pen only carries the knee's turn in leg units; nothing is drawn into scratch. The
  // caller's transform is left out because silhouette() applies it later, and including it here
  // would apply it twice.
  const Pen lower = Pen(scratch).rotatedAbout(0, knee, kneeDeg);
  Path leg = legTube(0, knee + 2, 20, 18.5);
  // Upper and lower tubes overlap by 4 units around the knee and share one path, so no ink line
  // crosses the joint.
  append(leg, lower.map(legTube(knee - 2, L, 18.5, 17)));
  // Once bent, the tubes' flat ends open a wedge on the outer side; a disc of the same half width
  // rounds it off.
  if (kneeDeg != 0) leg.circle(0, knee, 18.5);
  silhouette(p, leg, {legPaint(far)});
  p.stroke(Path().moveTo(-11, L * 0.3).lineTo(-11, knee), shine(4, far ? 0.4 : 0.8));
  // Caller's transform and knee turn combined, so the shine and hoof follow the shin.
  const Pen shin = p.with(lower.matrix());
  if (kneeDeg == 0) shin.stroke(Path().moveTo(-11, knee).lineTo(-11, L * 0.75), shine(4, far ? 0.4 : 0.8));
  drawHoof(shin.at(0, length), far);
}

// --- hair

void drawForelock(const Pen& p) {
  drawLock(p, {sp({56, -292}, {78, -312}, {104, -306}, {108, -276}), 26, 22, 0, hairColor(1)});
  drawLock(p, {sp({62, -290}, {78, -304}, {94, -298}, {96, -276}), 16, 14, 0, hairColor(0)});
}

void drawManeBase(const Pen& p) {
  const Color base = mix(pal::maneB, pal::maneA, 0.35);
  p.fill(blob({{64, -298}, {30, -304}, {-4, -282}, {-26, -240}, {-38, -196}, {-24, -176}, {8, -182}, {28, -196},
               {34, -222}, {38, -252}, {50, -280}}),
         Paint::linear({40, -300}, {-30, -180}, {{0, deeper(base, 0.1)}, {1, deeper(base, 0.25)}}), hairInk());
}

// Order is both stacking and an interface: the mane styles pick locks by index or drop the last
// one, so reordering or inserting here changes those styles too.
std::vector<Lock> naturalManeLocks() {
  return {
      {sp({0, -204}, {-22, -196}, {-46, -170}, {-46, -140}).to({-46, -124}, {-52, -112}, {-62, -104}), 30, 38, 0, hairColor(3)},
      {sp({14, -228}, {-14, -220}, {-38, -192}, {-38, -160}).to({-38, -146}, {-44, -134}, {-54, -128}), 32, 40, 0, hairColor(2)},
      {sp({30, -254}, {0, -250}, {-26, -224}, {-26, -192}).to({-26, -178}, {-32, -166}, {-42, -160}), 32, 38, 0, hairColor(1)},
      {sp({46, -278}, {14, -280}, {-12, -256}, {-12, -224}).to({-12, -210}, {-18, -198}, {-28, -192}), 30, 36, 0, hairColor(0)},
      {sp({60, -292}, {36, -312}, {2, -306}, {-10, -280}).to({-14, -270}, {-20, -264}, {-30, -262}), 26, 30, 0, hairColor(2)},
      {sp({56, -288}, {40, -270}, {30, -240}, {32, -210}).to({33, -198}, {28, -186}, {18, -178}), 22, 26, 0, hairColor(1)},
  };
}

void drawNaturalMane(const Pen& p) {
  drawManeBase(p);
  drawLocks(p, naturalManeLocks());
  drawForelock(p);
}

std::vector<Lock> naturalTailLocks() {
  // Only the roots follow this anchor; the other curve points are absolute. Moving the anchor
  // alone would stretch the locks, not shift the tail.
  const Point r = anchor::tailRoot;
  return {
      {sp(r + Point{-2, -4}, {-146, -190}, {-184, -184}, {-192, -148}).to({-196, -126}, {-192, -110}, {-180, -100}), 28, 34, 0, hairColor(0)},
      {sp(r, {-146, -168}, {-176, -148}, {-176, -108}).to({-176, -84}, {-168, -70}, {-150, -64}), 32, 42, 0, hairColor(2)},
      {sp(r + Point{2, 6}, {-136, -150}, {-160, -124}, {-156, -88}).to({-154, -66}, {-140, -54}, {-122, -52}), 30, 40, 0, hairColor(1)},
      {sp(r + Point{4, 12}, {-126, -130}, {-140, -100}, {-134, -72}).to({-131, -58}, {-120, -50}, {-104, -50}), 26, 32, 0, hairColor(3)},
  };
}

void drawNaturalTail(const Pen& p) { drawLocks(p, naturalTailLocks()); }

}  // namespace art::unicorn
