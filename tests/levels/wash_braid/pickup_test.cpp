#include <algorithm>
#include <string>

#include "levels/wash_braid/ToolUses.h"
#include "wash_fixture.h"

namespace game::test {
namespace {

struct ToolPickUp : WashFixture {
  // Back to a neutral stage between uses: no tool in hand, the unicorn at home, hint and
  // meter parked.
  void neutral() {
    main().cursor().putAway(2800);
    eng::Clip& horse = at("horseMc");
    rt.tweens().stop(horse);
    horse.setPos(365, 282);
    horse.setScale(1);
    for (const char* p : {"hintMc", "loaderClip"}) {
      rt.tweens().stop(at(p));
      at(p).setX(-600);
    }
  }
};

// Each use's pick-up does what its row asks, and only that: the pick-up sounds it lists and
// no other, the hint and meter only when it has them, the zoom only when it asks.
TEST_F(ToolPickUp, EachUseTakesItsCursorSoundsHintMeterZoomAndPrimedClips) {
  toFirstTool();
  int n = 0;
  for (const wash::ToolUse& u : wash::toolUses()) {
    ++n;
    SCOPED_TRACE("use " + std::to_string(n));
    neutral();
    const int hintBefore = at("hintMc").currentFrame();
    pickUp(n, u.button);
    eng::Clip& button = tool(u.button);
    EXPECT_EQ(cursorFrame(), u.cursorFrame);
    EXPECT_EQ(button.currentFrame(), 3);
    EXPECT_FALSE(button.mouseEnabled());
    expectHolds("pointer hidden");
    expectHolds("sound rollsound");
    for (const char* s : {"dressupsound", "showersound", "dryersound"}) {
      const bool listed = std::find_if(std::begin(u.sounds), std::end(u.sounds), [s](const char* x) {
                            return x && std::string_view(x) == s;
                          }) != std::end(u.sounds);
      expectHolds(std::string(listed ? "sound " : "nosound ") + s);
    }
    for (const char* p : u.primed) EXPECT_EQ(at(p).currentFrame(), 2) << p;
    h->release();
    h->wait(1050);
    eng::Clip& hint = at("hintMc");
    EXPECT_EQ(hint.currentFrame(), u.hint ? u.hint : hintBefore);
    EXPECT_NEAR(hint.x(), u.hint ? 87 : -600, 0.01);
    eng::Clip& loader = at("loaderClip");
    EXPECT_NEAR(loader.x(), u.meter ? 88 : -600, 0.01);
    if (u.meter) EXPECT_EQ(loader.currentFrame(), u.meter);
    eng::Clip& horse = at("horseMc");
    const double homeX = n == 14 ? 396 : 365;  // the tail's readying step moves the unicorn
    EXPECT_NEAR(horse.scaleX(), u.zoom ? 1.7 : 1, 0.001);
    EXPECT_NEAR(horse.scaleY(), u.zoom ? 1.7 : 1, 0.001);
    EXPECT_NEAR(horse.x(), u.zoom ? 318 : homeX, 0.01);
    EXPECT_NEAR(horse.y(), u.zoom ? 390 : 282, 0.01);
    button.gotoAndStop(1);
  }
}

TEST_F(ToolPickUp, APressCountsOnlyOnTheReadyFrameTheStageExpects) {
  toFirstTool();
  // toolsMc7 ready for its second use (frame 4): the first-use test (frame 2) must not act,
  // and a button on frame 1 takes no pick-up at all.
  run("funAA27");
  eng::Clip& shower = tool("toolsMc7");
  ASSERT_EQ(shower.currentFrame(), 4);
  h->move("toolbox.toolsMc7");
  h->press();
  EXPECT_EQ(cursorFrame(), 11);
  h->release();
  main().cursor().putAway(2800);

  eng::Clip& comb = tool("toolsMc5");
  comb.gotoAndStop(1);
  main().controls().live(comb);
  h->move("toolbox.toolsMc5");
  h->clear();
  h->press();
  h->release();
  EXPECT_EQ(cursorFrame(), 1);
  EXPECT_EQ(comb.currentFrame(), 1);
  expectHolds("nosound correctsound");
  expectHolds("nosound dressupsound");
}

}  // namespace
}  // namespace game::test
