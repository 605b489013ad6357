// Chest decorations: necklaces, pendants, a bow, a flower garland, a medal, a bell and a
// scarf, hanging round the front of her neck below the chin.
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

// The line a necklace follows round the front of the neck, from behind the jaw to the chest.
const Spine& collar() {
  // Built once on first use and shared by the chains, beads and pendants, so they all follow the
  // same line.
  static const Spine s = Spine({-40, -40}).to({-30, -8}, {0, 10}, {18, 8});
  return s;
}

void chain(const Pen& p, Color c, double width) {
  Path line;
  const auto& pts = collar().points();
  line.moveTo(pts[0].x, pts[0].y);
  for (size_t i = 1; i < pts.size(); ++i) line.lineTo(pts[i].x, pts[i].y);
  // The wider ink stroke goes underneath and shows as a rim of 1.5 on each side.
  p.stroke(line, ink(width + 3));
  p.stroke(line, {c, width});
}

// Spreads the beads evenly from 0.04 to 0.96 of the collar, alternating the two colours. n must be
// at least 2, because the step divides by n - 1.
void beads(const Pen& p, int n, double r, Color a, Color b) {
  for (int i = 0; i < n; ++i) drawBead(p, collar().at(0.04 + 0.92 * i / (n - 1)), r, i % 2 ? b : a);
}

}  // namespace

void chest(const Pen& p, int k) {
  // The hanging point for pendants: 78% along the collar and 6 units lower.
  const Point drop = collar().at(0.78) + Point{0, 6};
  // Numbers outside the range take the nearest valid decoration, so 0 draws the beads.
  switch (std::clamp(k, 1, kChests)) {
    case 1: beads(p, 9, 5.5, pal::white, Color::hex(0xfff0f8)); break;
    case 2:
      chain(p, pal::hornGold, 3);
      drawHeart(p, drop + Point{0, 12}, 15, pal::maneA);
      break;
    case 3: drawBow(p, drop + Point{0, -2}, 62, pal::maneA, -8); break;
    case 4:
      // Seven flowers at steps of 0.16 run from 0.02 to 0.98, nearly the whole collar.
      for (int i = 0; i < 7; ++i) drawFlower(p, collar().at(0.02 + i * 0.16), 10, i % 2 ? pal::maneB : pal::maneA);
      break;
    case 5: {
      const Point a = drop + Point{-7, -6}, b = drop + Point{7, -6};
      p.fill(Path().moveTo(a.x - 6, a.y - 8).lineTo(a.x + 4, a.y - 8).lineTo(drop.x + 3, drop.y + 10).lineTo(drop.x - 5, drop.y + 10).close(),
             Paint::solid(pal::maneC), ink(2.5));
      p.fill(Path().moveTo(b.x + 6, b.y - 8).lineTo(b.x - 4, b.y - 8).lineTo(drop.x - 3, drop.y + 10).lineTo(drop.x + 5, drop.y + 10).close(),
             Paint::solid(pal::maneA), ink(2.5));
      // Painted after both straps to cover their lower ends: the disc's top is at drop.y + 5 and
      // the straps reach down to drop.y + 10.
      p.fill(Path().circle(drop.x, drop.y + 20, 15), glossy(pal::hornGold, drop + Point{-5, 14}, 18, 0.5, 0.2), ink(3));
      drawStar(p, drop + Point{0, 20}, 9, pal::white);
      break;
    }
    case 6:
      chain(p, pal::maneC, 7);
      p.fill(Path().circle(drop.x, drop.y + 12, 12), glossy(pal::hornGold, drop + Point{-4, 8}, 14, 0.5, 0.2), ink(3));
      p.stroke(Path().moveTo(drop.x - 8, drop.y + 14).lineTo(drop.x + 8, drop.y + 14), ink(2.5));
      p.fill(Path().circle(drop.x, drop.y + 19, 3), Paint::solid(pal::ink));
      break;
    case 7:
      chain(p, Color::hex(0xd9d6ea), 3);
      drawGem(p, drop + Point{0, 12}, 14, pal::maneB);
      break;
    case 8: {
      const Spine& s = collar();
      for (int i = 0; i < 4; ++i) {
        // Takes the whole collar, resampled into evenly spaced points.
        const Spine part = s.sub(0.0, 1.0);
        Path band;
        const auto& pts = part.points();
        // The four stripes are shifted by -9, -3, 3 and 9. At 7 wide and 6 apart they overlap by
        // about 1, which leaves no gaps where they run level.
        band.moveTo(pts[0].x, pts[0].y + i * 6 - 9);
        for (size_t j = 1; j < pts.size(); ++j) band.lineTo(pts[j].x, pts[j].y + i * 6 - 9);
        p.stroke(band, {hairColor(i), 7});
      }
      // The loose end comes after the stripes so that it hangs over them.
      p.fill(ribbon(Spine(drop + Point{-4, -4}).to(drop + Point{-8, 12}, drop + Point{-2, 26}, drop + Point{-10, 40}), 14, 13, 9),
             Paint::linear(drop, drop + Point{0, 40}, {{0, pal::maneA}, {1, pal::maneB}}), ink(3));
      break;
    }
  }
}

}  // namespace art::unicorn::items
