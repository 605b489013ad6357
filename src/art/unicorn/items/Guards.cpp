// Guards: a festive saddle cloth over the middle of her back, draped down her side, with
// a trim and a pattern of its own.
#include <cmath>
#include <vector>

#include "art/style/Palette.h"
#include "art/unicorn/Hair.h"
#include "art/unicorn/Trinkets.h"
#include "art/unicorn/items/Items.h"

namespace art::unicorn::items {

namespace pal = palette;
using eng::Paint;
using eng::Path;

namespace {

struct ClothLook {
  Color cloth, trim;
  Motif motif;
  Color motifColour;
  bool rainbow;
};

constexpr ClothLook kGuardLooks[kGuards] = {
    {pal::maneA, pal::hornGold, Motif::Heart, pal::white, false},
    {pal::maneB, pal::maneD, Motif::Star, pal::maneD, false},
    {pal::maneC, pal::white, Motif::Pearl, pal::white, false},
    {Color::hex(0xc23b7a), pal::hornGold, Motif::Gem, pal::maneC, false},
    {Color::hex(0xb8f0c4), pal::maneA, Motif::Flower, pal::maneA, false},
    {pal::white, pal::maneA, Motif::Heart, pal::maneA, false},
    {pal::maneD, pal::maneB, Motif::Star, pal::white, true},
    {Color::hex(0x9a8cf0), pal::hornGold, Motif::Moon, pal::maneD, false},
};

// A rainbow band across the cloth, cut off where the cloth ends so that nothing sticks out
// past its outline: the band's centre line sampled across, kept where the band lies inside.
Path band(const eng::Drawing& cloth, double y0, double ym, double y1, double half) {
  std::vector<Point> top, bottom;
  for (double x = -60; x <= 60; x += 1) {
    const double t = (x + 60) / 120, y = (1 - t) * (1 - t) * y0 + 2 * t * (1 - t) * ym + t * t * y1;
    if (!cloth.contains({x, y - half}) || !cloth.contains({x, y + half})) continue;
    top.push_back({x, y - half});
    bottom.push_back({x, y + half});
  }
  Path b;
  if (top.empty()) return b;
  b.moveTo(top[0].x, top[0].y);
  for (size_t i = 1; i < top.size(); ++i) b.lineTo(top[i].x, top[i].y);
  for (size_t i = bottom.size(); i-- > 0;) b.lineTo(bottom[i].x, bottom[i].y);
  return b.close();
}

}  // namespace

void guards(const Pen& p, int k) {
  const ClothLook& c = kGuardLooks[std::clamp(k, 1, kGuards) - 1];
  // lies on the back from the withers to the croup and hangs down her side
  const Path cloth = Path().svg("M -50,-30 C -20,-38 20,-36 44,-28 C 46,-4 44,24 38,44 "
                                "C 14,52 -22,52 -46,44 C -52,22 -54,-6 -50,-30 Z");
  p.fill(cloth, Paint::linear({0, -34}, {0, 50}, {{0, lighter(c.cloth, 0.3)}, {0.7, c.cloth}, {1, deeper(c.cloth, 0.15)}}), ink(3.5));
  if (c.rainbow) {
    static const eng::DrawingPtr shape = [&cloth] {
      auto d = eng::Drawing::make();
      d->fill(cloth, Paint::solid(pal::white));
      return eng::DrawingPtr(d);
    }();
    for (int i = 0; i < 4; ++i)
      p.fill(band(*shape, -16 + i * 14, -22 + i * 14, -14 + i * 14, 4.5), Paint::solid(withAlpha(hairColor(i), 0.9)));
    p.stroke(cloth, ink(3.5));  // the outline again, over the bands' cut ends
  }
  // the trim along the hanging edge, with tassels
  const Path hem = Path().moveTo(-46, 40).cubicTo(-20, 48, 14, 48, 38, 40);
  p.stroke(hem, ink(12));
  p.stroke(hem, {c.trim, 7});
  for (int i = 0; i < 5; ++i) {
    const double x = -38 + i * 18;
    drawBead(p, {x, 52 - std::abs(i - 2) * 1.5}, 4.5, c.trim);
  }
  p.stroke(Path().moveTo(-42, -24).cubicTo(-14, -30, 14, -30, 36, -24), shine(4, 0.7));
  const Point spots[3] = {{-26, 8}, {-2, 18}, {22, 6}};
  for (int i = 0; i < 3; ++i) drawMotif(p, c.motif, spots[i], i == 1 ? 11 : 9, c.motifColour, i * 12 - 12);
}

}  // namespace art::unicorn::items
