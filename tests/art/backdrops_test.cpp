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

}  // namespace
