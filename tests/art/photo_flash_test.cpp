// The camera's flash: one soft veil, the same picture on every frame it shows (painted once,
// then only blended), at a strength that falls from full to nothing; whiter in the middle of
// the stage than at its corners, and it never takes the pointer or counts in the bounds.
#include <gtest/gtest.h>

#include "art/scenes/Scenes.h"
#include "engine/display/Clip.h"
#include "engine/display/Stage.h"
#include "engine/render/CairoBackend.h"
#include "engine/render/DisplayList.h"

namespace {

// A channel of the pixel at stage point (x, y) of an 800x600 image.
int red(const eng::Image& img, int x, int y) { return int((img.pixels[size_t(y) * 800 + x] >> 16) & 255); }

TEST(PhotoFlash, OneVeilFadingFromFullToNothing) {
  auto root = eng::Symbol::make("Root");
  root->place("flash", art::scenes::photoFlash());
  eng::Stage stage;
  stage.setRoot(root);
  eng::Clip& flash = *stage.root().find("flash");
  EXPECT_EQ(flash.currentFrame(), 1);
  eng::DisplayList list;
  eng::CairoBackend cairo;
  eng::Image img;
  uint64_t picture = 0;
  double last = 2;
  int middleBefore = 256;
  for (int f = 1; f <= flash.totalFrames(); ++f) {
    SCOPED_TRACE(f);
    flash.gotoAndStop(f);
    eng::buildDisplayList(stage.root(), list);
    const bool shows = f >= 2 && f < flash.totalFrames();
    ASSERT_EQ(list.items.size(), shows ? 1u : 0u) << "the flash shows from its second frame until its last";
    if (!shows) continue;
    const eng::DisplayItem& veil = list.items[0];
    if (!picture) picture = veil.drawing->id();
    EXPECT_EQ(veil.drawing->id(), picture) << "one picture for the whole flash";
    EXPECT_GT(veil.drawing->softness(), 1);
    EXPECT_TRUE(veil.drawing->bounds().empty());
    EXPECT_TRUE(flash.stageBounds().empty()) << "not counted in the bounds";
    EXPECT_LT(veil.alpha, last);
    EXPECT_GT(veil.alpha, 0);
    last = veil.alpha;
    // Over black: white in the middle at its brightest, a fifth less at the corners.
    cairo.render(list, 800, 600, img);
    const int middle = red(img, 400, 300), corner = red(img, 2, 2);
    if (f == 2) {
      EXPECT_GE(middle, 253);
      EXPECT_NEAR(corner, 0.82 * 255, 4);
    }
    EXPECT_LT(corner, middle);
    EXPECT_LT(middle, middleBefore);
    middleBefore = middle;
  }
  EXPECT_LT(last, 0.1) << "it fades almost to nothing before it ends";
  flash.gotoAndStop(2);
  EXPECT_EQ(stage.hitTest(400, 300), nullptr) << "never takes the pointer";
}

}  // namespace
