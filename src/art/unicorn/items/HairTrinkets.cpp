// The mane decoration (a headband on the body layer and trinkets in the mane) and the tail
// trinkets. Item k has one motif throughout, so the headband, the mane and the tail match:
// 1 a ribbon band (the mane and tail stay bare), 2 flowers, 3 stars, 4 hearts, 5 pearls,
// 6 butterflies, 7 bows, 8 gems, 9 rainbow clips.
#include <cmath>

#include "art/style/Palette.h"
#include "art/unicorn/Hair.h"
#include "art/unicorn/Parts.h"
#include "art/unicorn/Styles.h"
#include "art/unicorn/Trinkets.h"
#include "art/unicorn/items/Items.h"

namespace art::unicorn::items {

namespace pal = palette;
using eng::Paint;
using eng::Path;

namespace {

struct Trinket {
  Motif motif;
  Color a, b;  // alternating colours
};

// Index k - 2 (item 1 has no trinkets).
constexpr Trinket kTrinkets[kHeadbands - 1] = {
    {Motif::Flower, pal::maneA, pal::white},  {Motif::Star, pal::maneD, pal::white},  {Motif::Heart, pal::maneA, pal::maneB},
    {Motif::Pearl, pal::white, Color::hex(0xffe6f3)}, {Motif::Butterfly, pal::maneC, pal::maneB},
    {Motif::Bow, pal::maneA, pal::maneC},     {Motif::Gem, pal::maneB, pal::maneC},    {Motif::Star, pal::maneA, pal::maneC},
};

constexpr Color kBands[kHeadbands] = {pal::maneA, pal::grass, pal::maneB, pal::maneA, pal::white,
                                      pal::maneC, pal::maneA, pal::hornGold, pal::maneD};

void trinketsAt(const Pen& p, const StyleArt& style, int k, double size) {
  const Trinket& t = kTrinkets[std::clamp(k, 2, kHeadbands) - 2];
  const bool rainbow = k == kHeadbands;
  int i = 0;
  for (const Point s : style.decoSpots) {
    const Point c = s - style.decoAnchor;
    const Color col = rainbow ? hairColor(i) : (i % 2 ? t.b : t.a);
    drawMotif(p, t.motif, c, t.motif == Motif::Pearl ? size * 1.2 : size, col, i * 20 - 15);
    ++i;
  }
}

}  // namespace

void headband(const Pen& p, int k) {
  k = std::clamp(k, 1, kHeadbands);
  // over the top of her head, between the ears and the horn (anchor: the base of the neck)
  const Point from{16, -98}, to{80, -114};
  const Spine band = Spine(from).to({24, -122}, {56, -132}, to);
  Path line;
  for (size_t i = 0; i < band.points().size(); ++i)
    i == 0 ? line.moveTo(band.points()[i].x, band.points()[i].y) : line.lineTo(band.points()[i].x, band.points()[i].y);
  p.stroke(line, ink(13));
  p.stroke(line, {kBands[k - 1], 8});
  p.stroke(line, shine(2.5, 0.7));
  if (k == 1) {
    drawBow(p, band.at(0.4), 40, pal::maneA, -12);
    return;
  }
  const Trinket& t = kTrinkets[k - 2];
  const int n = t.motif == Motif::Pearl ? 5 : 3;
  for (int i = 0; i < n; ++i) {
    const double at = 0.15 + 0.7 * i / (n - 1);
    const Color col = k == kHeadbands ? hairColor(i) : (i % 2 ? t.b : t.a);
    drawMotif(p, t.motif, band.at(at), i == n / 2 ? 11 : 8.5, col, band.angleDeg(at));
  }
}

void maneTrinkets(const Pen& p, int style, int k) { trinketsAt(p, maneStyle(style), k, 11); }

void tailTrinkets(const Pen& p, int style, int k) { trinketsAt(p, tailStyle(style), k, 12); }

}  // namespace art::unicorn::items
