// Sparkly tattoos on her hip, centred on the flank: little pictures with a white
// sticker rim so they read on the pearly coat.
#include <cmath>

#include "art/style/Palette.h"
#include "art/unicorn/Hair.h"
#include "art/unicorn/Trinkets.h"
#include "art/unicorn/items/Items.h"

namespace art::unicorn::items {

namespace pal = palette;
using eng::Paint;
using eng::Path;

void tattoo(const Pen& pen, int k) {
  const Pen p = pen.scaled(0.78);  // small enough to sit on the hip beside the cloth
  switch (std::clamp(k, 1, kTattoos)) {
    case 1:
      drawHeart(p, {0, 0}, 24, pal::maneA);
      drawHeart(p, {22, -20}, 9, pal::maneB);
      break;
    case 2:
      drawStar(p, {0, 0}, 26, pal::maneD, -8);
      drawStar(p, {26, -18}, 9, pal::maneC);
      break;
    case 3:
      drawMoon(p, {-4, 0}, 24, pal::maneD);
      drawStar(p, {16, -12}, 9, pal::maneD);
      drawTwinkle(p, {18, 14}, 7, pal::white);
      break;
    case 4: drawButterfly(p, {0, 0}, 28, pal::maneB, -10); break;
    case 5: drawRainbow(p, {0, 12}, 30, 5); break;
    case 6:
      drawFlower(p, {0, 0}, 22, pal::maneA);
      drawFlower(p, {22, -14}, 10, pal::maneC);
      drawFlower(p, {-20, 14}, 9, pal::maneB);
      break;
    case 7: drawClover(p, {0, -4}, 26, pal::grass); break;
    case 8: drawCrown(p, {0, 0}, 50, pal::hornGold); break;
  }
}

}  // namespace art::unicorn::items
