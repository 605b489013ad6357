// Wings at the withers: feathered, butterfly and fairy wings, rising up and back from the
// wing root at (0, 0). The far wing peeks out a little ahead of the near one.
#include <cmath>

#include "art/style/Palette.h"
#include "art/unicorn/Hair.h"
#include "art/unicorn/Trinkets.h"
#include "art/unicorn/items/Items.h"

namespace art::unicorn::items {

namespace pal = palette;
using eng::Paint;
using eng::Path;

namespace {

// Paints a pair of wings that spread from a root at (0, 0) towards negative x and y. wings() looks
// up a row of kWingLooks and calls oneWing() twice, first for the far wing with a moved, turned
// and smaller pen and then for the near one, which covers it. oneWing() only chooses the painter
// for the row's kind. The shade passed down darkens the far wing's base colours; the near wing
// gets 0 and shows them as listed.
enum class Kind { Feather, Butterfly, Fairy, Heart };

struct WingLook {
  Kind kind;
  Color a, b;      // root and tip colours
  Color spots;     // marks on the wing
  // Read by featherWing() alone; for the other kinds the flag changes nothing.
  bool rainbow;
};

// Row k - 1 is wing k. The two Fairy rows give their colours an alpha of 0.75 and 0.8, unlike the
// rest.
constexpr WingLook kWingLooks[kWings] = {
    {Kind::Feather, pal::white, Color::hex(0xe9dcff), pal::maneB, false},
    {Kind::Feather, Color::hex(0xffd6ea), pal::maneA, pal::white, false},
    {Kind::Feather, pal::maneA, pal::maneC, pal::white, true},
    {Kind::Feather, Color::hex(0xfff0b8), pal::hornGold, pal::white, false},
    {Kind::Butterfly, pal::maneC, Color::hex(0x5fb0e8), pal::maneD, false},
    {Kind::Butterfly, pal::maneA, pal::maneB, pal::white, false},
    {Kind::Fairy, Color::hex(0xf1e6ff, 0.75), Color::hex(0xc9a8ff, 0.8), pal::white, false},
    {Kind::Fairy, Color::hex(0xe6f8ff, 0.75), Color::hex(0x9fdcff, 0.8), pal::maneD, false},
    {Kind::Heart, Color::hex(0xffd6ea), Color::hex(0xff6fa8), pal::white, false},
    {Kind::Feather, Color::hex(0x8a7bd6), Color::hex(0x3f3a8c), pal::maneD, false},
};

// One feathered wing: an arched leading edge from the root up and back to the tip, and a
// scalloped trailing edge of feather tips; two inner rows of feathers.
void featherWing(const Pen& p, const WingLook& w, double shade) {
  const Color a = deeper(w.a, shade), b = deeper(w.b, shade);
  // lead runs from root to tip and trail from the tip back to the root, so the point across the
  // wing from trail.at(t) is lead.at(1 - t).
  const Spine lead = Spine({0, 0}).to({-6, -70}, {-60, -128}, {-132, -118});
  const Spine trail = Spine({-132, -118}).to({-120, -60}, {-70, -14}, {-6, 12});
  // Builds one row of feathers: out along the leading edge, back along the trailing edge, then
  // circles on that edge as feather tips. inset is the share of the way the trailing edge moves
  // towards the leading one, so 0 is the full wing and 0.3 a row drawn in by nearly a third.
  auto rowPath = [&](double inset, double r0, double r1) {
    Path shape = Path().moveTo(0, 0);
    // Adding 0.05 repeatedly can land just above 1; the 1.0001 limit keeps that last sample,
    // without which the edge would stop short of the tip.
    for (double t = 0; t <= 1.0001; t += 0.05) {
      const Point q = lead.at(t);
      shape.lineTo(q.x, q.y);
    }
    for (double t = 0; t <= 1.0001; t += 0.05) {
      const Point q = trail.at(t) + (lead.at(1 - t) - trail.at(t)) * inset;
      shape.lineTo(q.x, q.y);
    }
    shape.close();
    for (int i = 0; i <= 6; ++i) {
      // Seven tips from t = 0.08 to 0.92. As trail starts at the wing tip, r0 is the size out
      // there and r1 the size by the root: the outer row goes from about 21 down to 13.
      const double t = 0.08 + i * 0.14;
      const Point q = trail.at(t) + (lead.at(1 - t) - trail.at(t)) * inset;
      shape.circle(q.x, q.y, r0 + (r1 - r0) * t);
    }
    return shape;
  };
  // The full wing comes first and the narrower rows cover its inner part, so the order of the
  // insets has to stay rising.
  const double insets[3] = {0, 0.3, 0.58};
  for (int row = 0; row < 3; ++row) {
    const Path shape = rowPath(insets[row], 22 - row * 3, 12 - row * 2);
    // The factor is 0, 0.5 and 1 for the three rows. Dividing by 2.0 matters, since int division
    // would give 0, 0 and 1. A rainbow wing takes hair colours 0, 2 and 4 instead.
    const Color c = w.rainbow ? deeper(hairColor(row * 2), shade) : mix(b, a, row / 2.0);
    // one outline round each row's scallops: the plum one round the wing, soft ones inside
    const Color edge = row == 0 ? pal::ink : deeper(c, 0.3);
    p.fill(shape, Paint::solid(edge), {edge, row == 0 ? 7.0 : 4.0});
    // Covers the solid fill and the inner half of its stroke, along with the lines where circles
    // cross, so just the outer rim remains: 3.5 wide on the first row and 2 on the others.
    p.fill(shape, Paint::linear({-130, -110}, {0, 0}, {{0, lighter(c, 0.15)}, {1, lighter(c, 0.55)}}));
  }
  p.stroke(Path().moveTo(-14, -40).cubicTo(-30, -90, -70, -112, -112, -112), shine(4, 0.75));
  drawTwinkle(p, {-96, -70}, 8, w.spots);
}

void butterflyWing(const Pen& p, const WingLook& w, double shade) {
  const Color a = deeper(w.a, shade), b = deeper(w.b, shade);
  const Path upper = blob({{0, 0}, {-30, -60}, {-70, -118}, {-118, -120}, {-128, -84}, {-96, -40}, {-40, -4}});
  // Painted after the upper lobe, so it overlaps it near the root.
  const Path lower = blob({{-4, 4}, {-48, 10}, {-86, 30}, {-92, 60}, {-62, 66}, {-26, 36}});
  p.fill(upper, Paint::radial({-20, -20}, 0, {-70, -70}, 100, {{0, lighter(a, 0.5)}, {0.6, a}, {1, b}}), ink(3.5));
  p.fill(lower, Paint::radial({-10, 10}, 0, {-50, 30}, 70, {{0, lighter(a, 0.4)}, {1, b}}), ink(3.5));
  for (const Point c : {Point{-92, -92}, Point{-66, -56}, Point{-60, 40}}) drawBead(p, c, 9, w.spots);
  p.stroke(Path().moveTo(-20, -18).quadTo(-60, -70, -100, -104), shine(4, 0.7));
}

void fairyWing(const Pen& p, const WingLook& w, double shade) {
  // Half the shade of the other kinds: the far fairy wing is darkened by 0.06, not 0.12.
  const Color a = deeper(w.a, shade * 0.5), b = deeper(w.b, shade * 0.5);
  const Path upper = Path().svg("M 0,0 C -20,-60 -70,-140 -110,-132 C -140,-126 -110,-70 0,0 Z");
  const Path lower = Path().svg("M 0,4 C -40,-6 -110,-10 -112,20 C -114,46 -50,40 0,4 Z");
  for (const Path& part : {upper, lower}) {
    p.fill(part, Paint::linear({0, 0}, {-110, -100}, {{0, lighter(a, 0.4)}, {1, b}}), {withAlpha(pal::ink, 0.8), 3});
  }
  p.stroke(Path().moveTo(-6, -8).quadTo(-50, -70, -100, -118), {withAlpha(pal::white, 0.8), 2.5});
  p.stroke(Path().moveTo(-8, 2).quadTo(-60, -2, -100, 14), {withAlpha(pal::white, 0.8), 2.5});
  for (const Point c : {Point{-80, -100}, Point{-50, -50}, Point{-86, 18}}) drawTwinkle(p, c, 8, w.spots);
}

void heartWing(const Pen& p, const WingLook& w, double shade) {
  const Color a = deeper(w.a, shade), b = deeper(w.b, shade);
  // The heart, its shine and the small heart all go through q, so they move and turn as one piece.
  const Pen q = p.at(-58, -62).rotated(-35);
  q.fill(Path().heart(0, 0, 62), Paint::radial({-20, -20}, 0, {0, 0}, 80, {{0, lighter(a, 0.4)}, {0.6, a}, {1, b}}), ink(3.5));
  q.stroke(Path().arc(-26, -16, 22, M_PI * 1.1, M_PI * 1.6), shine(5, 0.85));
  drawHeart(q, {14, 12}, 14, w.spots);
}

// There is no default, so a Kind added without a case here would paint nothing.
void oneWing(const Pen& p, const WingLook& w, double shade) {
  switch (w.kind) {
    case Kind::Feather: featherWing(p, w, shade); break;
    case Kind::Butterfly: butterflyWing(p, w, shade); break;
    case Kind::Fairy: fairyWing(p, w, shade); break;
    case Kind::Heart: heartWing(p, w, shade); break;
  }
}

}  // namespace

void wings(const Pen& p, int k) {
  const WingLook& w = kWingLooks[std::clamp(k, 1, kWings) - 1];
  oneWing(p.at(22, -6).rotated(12).scaled(0.9), w, 0.12);  // the far wing
  oneWing(p, w, 0);
}

}  // namespace art::unicorn::items
