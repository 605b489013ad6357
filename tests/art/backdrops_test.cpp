// The logo's and the closing screen's backdrops cover the stage and hold no ink far past it:
// the letterbox shows nothing there, and a picture larger than the stage costs more to paint
// on the scene's entry (the game's very first frame, the closing screen's first) and to keep.
#include <gtest/gtest.h>

#include "art/scenes/Scenes.h"
#include "engine/display/Stage.h"
#include "engine/display/Symbol.h"

namespace {

TEST(Backdrops, TheLogoAndTheClosingStageReachLittlePastTheStage) {
  constexpr double kReach = 16;  // an outline or a drape's hem may cross the edge
  struct Case {
    const char* name;
    eng::SymbolPtr symbol;
  };
  namespace sc = art::scenes;
  const Case cases[] = {{"logo", sc::studioLogo()}, {"closing", sc::closingStage()}};
  for (const Case& c : cases) {
    ASSERT_TRUE(c.symbol && c.symbol->drawing) << c.name;
    const eng::DrawingPtr d = c.symbol->drawing(1);
    ASSERT_TRUE(d) << c.name;
    const eng::Rect ink = d->inkBounds();
    EXPECT_LE(ink.x0, 0) << c.name;
    EXPECT_LE(ink.y0, 0) << c.name;
    EXPECT_GE(ink.x1, eng::kStageWidth) << c.name;
    EXPECT_GE(ink.y1, eng::kStageHeight) << c.name;
    EXPECT_GE(ink.x0, -kReach) << c.name;
    EXPECT_GE(ink.y0, -kReach) << c.name;
    EXPECT_LE(ink.x1, eng::kStageWidth + kReach) << c.name;
    EXPECT_LE(ink.y1, eng::kStageHeight + kReach) << c.name;
  }
}

// The logo's fade into the curtain paints nothing large: the cloth is a plain rectangle the
// window fills without a picture, its little hearts one small picture placed at each.
TEST(Backdrops, TheLogosVeilIsPlainClothAndSmallHearts) {
  const eng::SymbolPtr logo = art::scenes::studioLogo();
  int veils = 0, hearts = 0;
  for (const eng::Placement& p : logo->placements) {
    if (p.name != "veil" && p.name != "veilHeart") continue;
    ASSERT_TRUE(p.symbol && p.symbol->drawing) << p.name;
    const eng::DrawingPtr d = p.symbol->drawing(1);
    ASSERT_TRUE(d) << p.name;
    if (p.name == "veil") {
      ++veils;
      EXPECT_NE(d->plainRect(), nullptr) << "the veil's cloth is one plain rectangle";
      const eng::Rect ink = d->inkBounds();
      EXPECT_TRUE(ink.x0 <= 0 && ink.y0 <= 0 && ink.x1 >= eng::kStageWidth && ink.y1 >= eng::kStageHeight)
          << "the veil covers the stage";
    } else {
      ++hearts;
      const eng::Rect ink = d->inkBounds();
      EXPECT_LE((ink.x1 - ink.x0) * (ink.y1 - ink.y0), 40.0 * 40.0) << "a heart is a small picture";
    }
  }
  EXPECT_GT(veils, 0);
  EXPECT_GT(hearts, veils) << "the cloth's hearts are placed over it";
}

}  // namespace
