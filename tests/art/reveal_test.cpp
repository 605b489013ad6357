// The scene-entry reveal is drawn in pieces; put together they must look like one curtain
// with its window, at whole and at fractional scales, on every frame it shows.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "art/scenes/Curtain.h"
#include "art/scenes/Scenes.h"
#include "engine/display/Clip.h"
#include "engine/display/Stage.h"
#include "engine/render/CairoBackend.h"
#include "engine/render/DisplayList.h"

namespace art::scenes {
namespace {

int channel(uint32_t p, int shift) { return int(p >> shift & 255); }

// Renders `list` at w x h and returns the pixel differences from `want` of more than two
// levels, away from the window's rim (where the sparkles ride) and the stage's letterbox edge:
// the cloth and the open window must match.
int differences(const eng::DisplayList& list, const eng::DisplayList& want, int w, int h, double hole) {
  eng::CairoBackend backend;
  const auto box = eng::Letterbox::fit(w, h);
  eng::Image got, ref, rim;
  backend.render(list, w, h, box, got);
  backend.render(want, w, h, box, ref);
  if (hole > 0) {
    // The rim's band, as wide as its sparkles reach from it.
    auto band = Drawing::make();
    band->stroke(Path().heart(400, 320, hole), {Color::hex(0xffffff), 2 * (0.08 * hole + 26)});
    eng::DisplayList bands;
    bands.items.push_back({band, {}, 1, {}, nullptr});
    backend.render(bands, w, h, box, rim);
  }
  int bad = 0;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const eng::Point st = box.toStage({x + 0.5, y + 0.5});
      if (st.x < 1 || st.y < 1 || st.x > kW - 1 || st.y > kH - 1) continue;
      if (hole > 0 && (rim.at(x, y) & 0xFFFFFF) != 0) continue;
      // A small window is all sparkles.
      if (hole > 0 && hole < 60 && std::hypot(st.x - 400, st.y - 320) < 1.15 * hole + 24) continue;
      for (int shift : {0, 8, 16, 24})
        if (std::abs(channel(got.at(x, y), shift) - channel(ref.at(x, y), shift)) > 2) {
          ++bad;
          break;
        }
    }
  return bad;
}

TEST(Reveal, PiecesLookLikeOneCurtain) {
  eng::Stage stage;
  stage.setRoot(maskAnim());
  eng::Clip& reveal = stage.root();
  struct Size { int w, h; };
  const Size sizes[] = {{800, 600}, {1600, 1200}, {1037, 711}};
  int opened = 0;
  for (int f = 1; f <= kMaskFrames; ++f) {
    reveal.gotoAndStop(f);
    eng::DisplayList pieces, whole;
    eng::buildDisplayList(reveal, pieces);
    const double hole = revealWindow(f);
    if (pieces.items.empty()) continue;
    opened += hole > 0;
    auto one = Drawing::make();
    curtain(*one, 1, hole);
    whole.items.push_back({one, {}, 1, {}, nullptr});
    for (const Size& s : sizes) EXPECT_EQ(differences(pieces, whole, s.w, s.h, hole), 0) << "frame " << f << " at " << s.w << "x" << s.h;
  }
  EXPECT_GT(opened, 5) << "the window opens over several frames";
}

// Each frame's own picture (the pieces its window crosses) is painted whole: nothing of it may
// lie off the cloth but the rim's sparkles reaching out, however wide the window grows.
TEST(Reveal, WindowPictureKeepsToTheCloth) {
  const Area cloth = clothBox();
  constexpr double kSparkleReach = 30;
  const eng::SymbolPtr reveal = maskAnim();
  int drawn = 0;
  for (int f = 1; f <= kMaskFrames; ++f) {
    const DrawingPtr d = reveal->drawing(f);
    if (!d) continue;
    ++drawn;
    const eng::Rect ink = d->inkBounds();
    EXPECT_GE(ink.x0, cloth.x0 - kSparkleReach) << "frame " << f;
    EXPECT_GE(ink.y0, cloth.y0 - kSparkleReach) << "frame " << f;
    EXPECT_LE(ink.x1, cloth.x1 + kSparkleReach) << "frame " << f;
    EXPECT_LE(ink.y1, cloth.y1 + kSparkleReach) << "frame " << f;
  }
  EXPECT_GT(drawn, 5) << "the window is drawn over several frames";
}

}  // namespace
}  // namespace art::scenes
