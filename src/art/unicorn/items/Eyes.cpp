// Eye looks: shimmering eyeshadow over the lid, long lashes, glitter and heart glasses,
// centred on the eye. The eye itself stays in view.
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

// Paints one of kEyes make-up looks over an eye, with y growing downwards. eyes() turns its
// 1-based number into a row of kLooks and passes that row's colours to the helpers. Shadow goes
// down first, then the lashes, then the extra, so each later layer lies over the earlier ones.
// Nothing is kept between calls.
enum class Extra { None, Glitter, Star, Glasses, Rainbow };

struct EyeLook {
  Color shadow;
  Color lash;
  Extra extra;
};

// Row k - 1 holds look k, so the order of the rows is the numbering callers use.
constexpr EyeLook kLooks[kEyes] = {
    {pal::maneA, pal::ink, Extra::None},
    {pal::maneC, Color::hex(0x2f4f9a), Extra::Glitter},
    {pal::maneD, pal::ink, Extra::Star},
    {pal::maneB, pal::ink, Extra::Glasses},
    {pal::maneB, pal::ink, Extra::Rainbow},
};

// The shadow sits on the lid above the eye's upper edge, fading upwards.
void eyeshadow(const Pen& p, Color c) {
  // The path runs out along the high edge to (26, -10) and returns along a lower one, which leaves
  // a crescent and keeps the eye below it uncovered.
  const Path lid = Path().moveTo(-26, -2).cubicTo(-24, -26, -8, -38, 10, -36).cubicTo(24, -34, 30, -22, 26, -10)
                       .cubicTo(18, -24, 4, -30, -8, -26).cubicTo(-18, -22, -22, -14, -26, -2).close();
  p.fill(lid, Paint::linear({0, -8}, {0, -38}, {{0, withAlpha(c, 0.95)}, {1, withAlpha(lighter(c, 0.4), 0.55)}}));
  p.stroke(Path().moveTo(-12, -30).quadTo(0, -35, 12, -33), shine(2.5, 0.8));
}

void lashes(const Pen& p, Color c, bool rainbow) {
  const Point roots[4] = {{-20, -8}, {-16, -17}, {-9, -23}, {-1, -26}};
  for (int i = 0; i < 4; ++i) {
    const Point r = roots[i];
    // From i = 0 to 3 the angle goes from -150 to -96 and the length from 20 to 26, so the lashes
    // fan out and grow.
    const Point tip = r + polar(-150 + i * 18, 20 + i * 2) + Point{0, -4};
    const Color col = rainbow ? deeper(hairColor(i), 0.15) : c;
    p.fill(ribbon(Spine(r).to(lerp(r, tip, 0.4), lerp(r, tip, 0.8) + Point{-2, 3}, tip), 4.5, 3.5, 0, 16), Paint::solid(col),
           {withAlpha(pal::ink, 0.8), 1});
  }
}

void glasses(const Pen& p) {
  const Path frame = Path().heart(0, 2, 31);
  // The lens fill has an alpha of only 0.18 so the eye shows through. The 5 wide stroke then runs
  // along the middle of the 8 wide ink, leaving 1.5 of ink on either side.
  p.fill(frame, Paint::solid(withAlpha(pal::maneC, 0.18)), {pal::ink, 8});
  p.stroke(frame, {pal::maneA, 5});
  p.stroke(Path().arc(-12, -8, 14, M_PI * 1.1, M_PI * 1.5), shine(3, 0.85));
  p.stroke(Path().moveTo(-30, -10).lineTo(-44, -14), {pal::ink, 8});
  p.stroke(Path().moveTo(-30, -10).lineTo(-44, -14), {pal::maneA, 4.5});
}

}  // namespace

void eyes(const Pen& p, int k) {
  // Out-of-range numbers take the nearest look: 0 gives row 0 and 9 gives row 4.
  const EyeLook& e = kLooks[std::clamp(k, 1, kEyes) - 1];
  eyeshadow(p, e.shadow);
  lashes(p, e.lash, e.extra == Extra::Rainbow);
  switch (e.extra) {
    case Extra::Glitter:
      for (const Point c : {Point{-16, -30}, Point{2, -38}, Point{18, -30}, Point{-26, -18}}) drawTwinkle(p, c, 5, pal::white);
      break;
    case Extra::Star: drawStar(p, {26, 12}, 9, pal::maneD, 12); break;
    case Extra::Glasses: glasses(p); break;
    case Extra::Rainbow: drawHeart(p, {24, 16}, 6, pal::maneA); break;
    // A look without an extra still gets one twinkle on the lid.
    case Extra::None: drawTwinkle(p, {-4, -34}, 6, pal::white); break;
  }
}

}  // namespace art::unicorn::items
