// Horn covers: seven horns that slip over her golden one, each a little longer and
// brighter, base at (0, 0) and pointing up.
#include <cmath>

#include "art/style/Palette.h"
#include "art/unicorn/Hair.h"
#include "art/unicorn/Parts.h"
#include "art/unicorn/Trinkets.h"
#include "art/unicorn/items/Items.h"

namespace art::unicorn::items {

namespace pal = palette;
using eng::Paint;
using eng::Path;

namespace {

// Paints a horn cover standing on (0, 0) with its tip at negative y. horn() picks a row of
// kHornLooks by a clamped 1-based number, fills the outline from hornPath(), lays slanted bands
// across it, then adds shine, the outline and an ornament. Bands and pearls are both placed by one
// width estimate, so they narrow together towards the tip.
enum class Top { None, Star, Heart, Flowers, Pearls };

struct HornLook {
  Color light, mid, deep;
  Color groove;        // the spiral bands
  bool rainbow;        // bands in every colour of the hair
  Top top;
  // Used by Star, Heart and Pearls; Flowers and None paint in fixed colours.
  Color topColour;
};

constexpr HornLook kHornLooks[kHorns] = {
    {Color::hex(0xfff3fa), pal::maneA, Color::hex(0xe0609f), pal::white, true, Top::None, pal::white},
    {Color::hex(0xffe6f3), Color::hex(0xffb8dc), pal::actionDeep, pal::white, false, Top::Heart, pal::maneA},
    {Color::hex(0xeafaff), Color::hex(0xa8e6ff), Color::hex(0x5fb0e8), pal::white, false, Top::Star, Color::hex(0xbfefff)},
    {pal::white, Color::hex(0xfff1f6), Color::hex(0xf0c4d8), Color::hex(0xff6fa8), false, Top::None, pal::white},
    {Color::hex(0xf4ebff), pal::maneB, Color::hex(0x8a5cd6), pal::maneD, false, Top::Star, pal::maneD},
    {Color::hex(0xfff4c2), pal::hornGold, pal::hornGoldDeep, Color::hex(0xffffff), false, Top::Flowers, pal::maneA},
    {pal::white, Color::hex(0xe4e2f0), Color::hex(0xa9a3c4), Color::hex(0xc9b8ff), false, Top::Pearls, pal::white},
};

// L is the height and w half the width at the base. The bottom edge bulges to 3.75 below y = 0,
// which gives the base a rounded look.
Path hornPath(double L, double w) {
  return Path()
      .moveTo(-w, 0)
      .cubicTo(-w * 0.85, -L * 0.4, -w * 0.4, -L * 0.8, 0, -L)
      .cubicTo(w * 0.4, -L * 0.8, w * 0.85, -L * 0.4, w, 0)
      .cubicTo(w * 0.5, 5, -w * 0.5, 5, -w, 0)
      .close();
}

}  // namespace

void horn(const Pen& p, int k) {
  const HornLook& h = kHornLooks[std::clamp(k, 1, kHorns) - 1];
  const double L = anchor::hornLength + 10, w = 15;
  const Path shape = hornPath(L, w);
  p.fill(shape, Paint::solid(pal::ink), ink(7));
  p.fill(shape, Paint::linear({-w, 0}, {w, 0}, {{0, h.light}, {0.45, h.mid}, {1, h.deep}}));
  // An estimate of the half width at height y, kept apart from hornPath(): 15 at the base, about
  // 6.4 halfway up, 0 at the tip. It runs inside the real outline, so reshaping the path means
  // checking this formula too.
  auto halfWidth = [&](double y) { const double t = -y / L; return w * (1 - t) * (1 - 0.3 * t); };
  const int bands = 5;
  for (int i = 0; i < bands; ++i) {
    // The five bands sit at 0.10, 0.27, 0.44, 0.61 and 0.78 of the height. Each ends 12 higher on
    // the right than on the left, which makes them read as a spiral.
    const double y = -L * (0.1 + 0.17 * i), hw = halfWidth(y);
    const Color c = h.rainbow ? hairColor(i + 1) : h.groove;
    const double width = h.rainbow ? 8 : 4;
    p.stroke(Path().moveTo(-hw + 1, y + 5).quadTo(0, y + 2, hw - 1, y - 7), {c, width});
  }
  p.stroke(Path().moveTo(-w * 0.55, -L * 0.12).quadTo(-w * 0.45, -L * 0.5, -w * 0.08, -L * 0.86), shine(3, 0.85));
  // Stroked after the bands so that the edge line stays unbroken where a wide band comes near it.
  p.stroke(shape, ink(3.5));
  switch (h.top) {
    case Top::Star: drawStar(p, {0, -L - 6}, 13, h.topColour); break;
    case Top::Heart: drawHeart(p, {0, -L - 4}, 11, h.topColour); break;
    case Top::Flowers:
      for (int i = 0; i < 4; ++i) drawFlower(p, {-16 + i * 11.0, (i % 2 ? -2.0 : 4.0)}, 9, i % 2 ? pal::maneB : pal::maneA);
      break;
    case Top::Pearls:
      for (int i = 0; i < 6; ++i) {
        // Six pearls climb from 0.12 to 0.82 of the height while their radius shrinks from 4.2 to
        // 2.7, in step with the narrowing horn.
        const double y = -L * (0.12 + 0.14 * i);
        drawBead(p, {halfWidth(y) * 0.2 - 2, y - 2}, 4.2 - i * 0.3, h.topColour);
      }
      drawTwinkle(p, {0, -L - 4}, 9, pal::maneB);
      break;
    case Top::None: drawTwinkle(p, {-3, -L * 0.8}, 7, pal::white); break;
  }
}

}  // namespace art::unicorn::items
