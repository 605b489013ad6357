// The mane decoration (face jewels on the body layer and trinkets in the mane) and the tail
// trinkets. Item k has one motif throughout, so the face, the mane and the tail match:
// 1 a heart and twinkles on the cheek (the mane and tail stay bare), 2 flowers, 3 stars, 4 hearts, 5 pearls,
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
constexpr Trinket kTrinkets[kFaceJewels - 1] = {
    {Motif::Flower, pal::maneA, pal::white},  {Motif::Star, pal::maneD, pal::white},  {Motif::Heart, pal::maneA, pal::maneB},
    {Motif::Pearl, pal::white, Color::hex(0xffe6f3)}, {Motif::Butterfly, pal::maneC, pal::maneB},
    {Motif::Bow, pal::maneA, pal::maneC},     {Motif::Gem, pal::maneB, pal::maneC},    {Motif::Star, pal::maneA, pal::maneC},
};

void trinketsAt(const Pen& p, const StyleArt& style, int k, double size) {
  const Trinket& t = kTrinkets[std::clamp(k, 2, kFaceJewels) - 2];
  const bool rainbow = k == kFaceJewels;
  int i = 0;
  for (const Point s : style.decoSpots) {
    const Point c = s - style.decoAnchor;
    const Color col = rainbow ? hairColor(i) : (i % 2 ? t.b : t.a);
    drawMotif(p, t.motif, c, t.motif == Motif::Pearl ? size * 1.2 : size, col, i * 20 - 15);
    ++i;
  }
}

}  // namespace

void faceJewels(const Pen& p, int k) {
  k = std::clamp(k, 1, kFaceJewels);
  // a little arc of jewels on the cheek, from below the eye back towards the ear
  const Point spots[3] = {{-12, -8}, {4, 4}, {-20, 10}};
  const double sizes[3] = {9, 7, 5.5};
  if (k == 1) {
    drawHeart(p, spots[0], 8, pal::maneA);
    drawTwinkle(p, spots[1], 6, pal::white);
    drawTwinkle(p, spots[2], 5, pal::maneD);
    return;
  }
  const Trinket& t = kTrinkets[k - 2];
  for (int i = 0; i < 3; ++i) {
    const Color col = k == kFaceJewels ? hairColor(i) : (i % 2 ? t.b : t.a);
    drawMotif(p, t.motif, spots[i], t.motif == Motif::Pearl ? sizes[i] * 1.3 : sizes[i], col, -20 + i * 25);
  }
}

void trinketPosy(const Pen& p, int k) {
  const Trinket& t = kTrinkets[std::clamp(k, 2, kFaceJewels) - 2];
  const Point spots[3] = {{-16, 10}, {16, 10}, {0, -14}};
  for (int i = 0; i < 3; ++i) {
    const Color col = k == kFaceJewels ? hairColor(i) : (i % 2 ? t.b : t.a);
    drawMotif(p, t.motif, spots[i], t.motif == Motif::Pearl ? 18 : 15, col, i * 20 - 20);
  }
}

void maneTrinkets(const Pen& p, int style, int k) { trinketsAt(p, maneStyle(style), k, 11); }

void tailTrinkets(const Pen& p, int style, int k) { trinketsAt(p, tailStyle(style), k, 12); }

}  // namespace art::unicorn::items
