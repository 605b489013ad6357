// Hoof shoes, the same on all four legs: glossy slippers over the hoof with hearts, stars,
// flowers, stripes or a fluffy cuff. The origin is the middle of the hoof.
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

// Paints one hoof shoe, built up from the back: the shaded shoe with its outline, any stripes, a
// streak of shine, then the mark. hoof() takes all that varies from one row of kShoeLooks, chosen
// by a 1-based number clamped to the table. Stripes are the one mark painted before the shine, so
// the gloss runs over them while the other marks sit on top of it.
enum class Mark { Heart, Star, Twinkles, Flowers, Stripes, Gems, Fluff, Glitter };

struct ShoeLook {
  Color face;
  Mark mark;
  Color markColour;
};

constexpr ShoeLook kShoeLooks[kHooves] = {
    {pal::maneA, Mark::Heart, pal::white},      {pal::hornGold, Mark::Star, pal::white},
    {pal::maneC, Mark::Twinkles, pal::white},   {pal::maneB, Mark::Glitter, pal::maneD},
    {Color::hex(0xfff1f6), Mark::Flowers, pal::maneA}, {pal::white, Mark::Stripes, pal::maneA},
    {Color::hex(0xd9d6ea), Mark::Gems, pal::maneC},    {pal::maneA, Mark::Fluff, pal::white},
};

}  // namespace

void hoof(const Pen& p, int k) {
  const ShoeLook& s = kShoeLooks[std::clamp(k, 1, kHooves) - 1];
  // the shoe covers the hoof (24 tall, 46 wide) and a little more
  const Path shoe = Path().svg("M -20,-14 C -7,-18 7,-18 20,-14 C 24,-4 26,3 26,8 C 26,14 -26,14 -26,8 C -26,3 -24,-4 -20,-14 Z");
  p.fill(shoe, Paint::linear({-26, 0}, {26, 0}, {{0, lighter(s.face, 0.5)}, {0.5, s.face}, {1, deeper(s.face, 0.2)}}), ink(3.5));
  if (s.mark == Mark::Stripes) {
    // Each stripe is 7 lower and 2 shorter at both ends, following the shoe: the first spans -22
    // to 22, the third -18 to 18. The colours come from the hair, not from markColour.
    for (int i = 0; i < 3; ++i)
      p.stroke(Path().moveTo(-22 + i * 2, -6 + i * 7).quadTo(0, -9 + i * 7, 22 - i * 2, -6 + i * 7), {hairColor(i), 4});
  }
  p.stroke(Path().moveTo(-16, -9).quadTo(-19, -1, -19, 6), shine(3, 0.85));
  switch (s.mark) {
    case Mark::Heart: drawHeart(p, {2, 1}, 7, s.markColour); break;
    case Mark::Star: drawStar(p, {2, 0}, 8, s.markColour); break;
    case Mark::Twinkles:
      drawTwinkle(p, {-4, -2}, 7, s.markColour);
      drawTwinkle(p, {10, 5}, 4.5, s.markColour);
      break;
    case Mark::Glitter:
      for (const Point c : {Point{-10, -4}, Point{4, -8}, Point{12, 4}, Point{-2, 6}}) drawBead(p, c, 2.4, s.markColour);
      break;
    case Mark::Flowers:
      // The flowers stand at x -18, -6, 6 and 18 along the top edge. The 12.0 keeps the sum a
      // double, as an int would be a narrowing conversion inside the braces.
      for (int i = 0; i < 4; ++i) drawFlower(p, {-18 + i * 12.0, -15}, 6.5, i % 2 ? pal::maneB : s.markColour);
      break;
    case Mark::Gems:
      drawGem(p, {0, 0}, 6, s.markColour);
      drawBead(p, {-13, 2}, 3, pal::white);
      drawBead(p, {13, 2}, 3, pal::white);
      break;
    case Mark::Fluff: {
      // All the puffs go into one path that is inked first, so the coloured puffs painted over it
      // hide the inner lines and leave a single outline round the cuff.
      Path cuff;
      for (int i = 0; i < 6; ++i) cuff.circle(-20 + i * 8, -16 + (i % 2) * 2, 7);
      p.fill(cuff, Paint::solid(pal::ink), ink(6));
      // Centres and radius must match the loop that built the cuff, or the ink rim turns uneven.
      // Puffs 8 apart with radius 7 overlap, so no gaps open between them.
      for (int i = 0; i < 6; ++i) p.fill(Path().circle(-20 + i * 8, -16 + (i % 2) * 2, 7), glossy(s.markColour, {-22 + i * 8.0, -19}, 8, 0.4, 0.1));
      break;
    }
    // Already painted under the shine; the empty case keeps every Mark listed in the switch.
    case Mark::Stripes: break;
  }
}

}  // namespace art::unicorn::items
