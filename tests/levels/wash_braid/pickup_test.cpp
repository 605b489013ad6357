#include <array>

#include "wash_fixture.h"

namespace game::test {
namespace {

struct PickUpCase {
  int use;
  const char* button;
  int readyFrame;
  int cursor;
  bool dress, shower, dryer;  // pick-up sounds after rollsound
  int hint;                   // 0: the hint card stays where it was
  int meter;                  // frame of loaderClip, 0: none
  bool zoom;
  std::array<const char*, 6> primed;
};

const PickUpCase kCases[] = {
    {1, "toolsMc1", 2, 2, true, false, false, 2, 0, true, {}},
    {2, "toolsMc2", 2, 3, false, false, false, 0, 0, false,
     {"germsMc1", "germsMc2", "germsMc3", "germsMc4", "germsMc5", "germsMc6"}},
    {3, "toolsMc3", 2, 4, true, false, false, 3, 2, true, {}},
    {4, "toolsMc4", 2, 5, false, false, false, 0, 0, false, {"spray1", "spray2", "spray3"}},
    {5, "toolsMc5", 2, 6, true, false, false, 4, 3, false, {}},
    {6, "toolsMc6", 2, 7, false, false, false, 0, 0, false, {"extra1", "extra2", "extra3", "extra4"}},
    {7, "toolsMc7", 2, 8, true, true, false, 5, 4, true, {}},
    {8, "toolsMc8", 2, 9, false, false, false, 0, 0, false, {"shampooM"}},
    {9, "toolsMc9", 2, 10, true, false, false, 6, 5, false, {}},
    {10, "toolsMc7", 4, 11, true, true, false, 7, 6, false, {}},
    {11, "toolsMc10", 2, 12, true, false, false, 8, 7, true, {}},
    {12, "toolsMc11", 2, 13, true, false, true, 9, 8, false, {}},
    {13, "toolsMc5", 4, 14, true, false, false, 10, 9, false, {}},
    {14, "toolsMc7", 5, 16, true, true, false, 11, 10, false, {}},
    {15, "toolsMc8", 4, 17, false, false, false, 0, 0, false, {"shampooM1"}},
    {16, "toolsMc9", 4, 18, true, false, false, 12, 11, false, {}},
    {17, "toolsMc7", 6, 19, true, true, false, 13, 12, false, {}},
    {18, "toolsMc10", 4, 20, true, false, false, 14, 13, false, {}},
    {19, "toolsMc11", 4, 21, true, false, true, 15, 14, false, {}},
    {20, "toolsMc5", 5, 22, true, false, false, 16, 15, false, {}},
};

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

TEST_F(ToolPickUp, EachUseTakesItsCursorSoundsHintMeterZoomAndPrimedClips) {
  toFirstTool();
  for (const PickUpCase& c : kCases) {
    SCOPED_TRACE("use " + std::to_string(c.use));
    neutral();
    const int hintBefore = at("hintMc").currentFrame();
    pickUp(c.use, c.button);
    eng::Clip& button = tool(c.button);
    EXPECT_EQ(cursorFrame(), c.cursor);
    EXPECT_EQ(button.currentFrame(), 3);
    EXPECT_FALSE(button.mouseEnabled());
    expectHolds("pointer hidden");
    expectHolds("sound rollsound");
    expectHolds(c.dress ? "sound dressupsound" : "nosound dressupsound");
    expectHolds(c.shower ? "sound showersound" : "nosound showersound");
    expectHolds(c.dryer ? "sound dryersound" : "nosound dryersound");
    for (const char* p : c.primed)
      if (p) EXPECT_EQ(body(p).currentFrame(), 2) << p;
    h->release();
    h->wait(1050);
    eng::Clip& hint = at("hintMc");
    if (c.hint) {
      EXPECT_EQ(hint.currentFrame(), c.hint);
      EXPECT_NEAR(hint.x(), 87, 0.01);
    } else {
      EXPECT_EQ(hint.currentFrame(), hintBefore);
      EXPECT_NEAR(hint.x(), -600, 0.01);
    }
    eng::Clip& loader = at("loaderClip");
    if (c.meter) {
      EXPECT_EQ(loader.currentFrame(), c.meter);
      EXPECT_NEAR(loader.x(), 88, 0.01);
      EXPECT_NE(loader.child("ldM" + std::to_string(c.meter - 1)), nullptr);
    } else {
      EXPECT_NEAR(loader.x(), -600, 0.01);
    }
    eng::Clip& horse = at("horseMc");
    const double homeX = c.use == 14 ? 396 : 365;  // the tail's readying step moves the unicorn
    EXPECT_NEAR(horse.scaleX(), c.zoom ? 1.7 : 1, 0.001);
    EXPECT_NEAR(horse.scaleY(), c.zoom ? 1.7 : 1, 0.001);
    EXPECT_NEAR(horse.x(), c.zoom ? 318 : homeX, 0.01);
    EXPECT_NEAR(horse.y(), c.zoom ? 390 : 282, 0.01);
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
