// Bad input: presses on everything at the wrong moments, quick presses, releases with
// nothing in hand, and leaving with an item in hand.
#include "deco_fixture.h"

namespace game::test {
namespace {

struct DecoFaults : DecoFixture {
  // A press and release at every point of a coarse grid over the stage, but on the ways
  // out of the scene and the more-games button.
  void pressEverywhere() {
    for (double y = 20; y < 600; y += 60)
      for (double x = 20; x < 800; x += 60) {
        bool out = false;
        for (const char* b : {"menuBut2", "showbut", "moregames2"})
          if (const eng::Clip* c = clip(b)) out = out || c->stageBounds().contains({x, y});
        if (out) continue;
        expectOk(h->press(x, y));
        expectOk(h->release());
      }
  }
};

TEST_F(DecoFaults, AReleaseWithNothingInHandDoesNothing) {
  toLevel2(1, 1);
  h->clear();
  expectOk(h->release(400, 300));
  expectHolds("nosound wrongsound");
  expectHolds("nosound correctsound");
  EXPECT_EQ(cursorFrame(), 1);
}

TEST_F(DecoFaults, PressesDuringTheIntroNeverLeaveTheScene) {
  toLevel2(1, 1, false);
  for (int i = 0; i < 6; ++i) {
    pressEverywhere();
    h->wait(200);
  }
  EXPECT_EQ(scene(), "level2");
  h->wait(2000);
  EXPECT_TRUE(at("showbut").visible());
  EXPECT_EQ(cursorFrame(), 1);
  expectHolds("pointer shown");
}

TEST_F(DecoFaults, PressesWhileAStripMovesLeaveItOnAStop) {
  toLevel2(1, 1);
  open("butMc2");
  const deco::Strip& s = deco::strips()[12];
  expectOk(h->click(std::string("@") + s.forward));
  for (int i = 0; i < 8; ++i) {
    h->wait(90);
    expectOk(h->click(std::string("@") + s.forward));
    expectOk(h->click(std::string("@") + s.back));
  }
  h->wait(1100);
  const double y = at(s.strip).y();
  EXPECT_TRUE(y == s.stops[1]) << y;
  // Arrows agree with the stop.
  EXPECT_TRUE(at(s.back).buttonMode());
  EXPECT_TRUE(at(s.forward).buttonMode());
}

TEST_F(DecoFaults, ManyQuickPressesAnywhereLeaveNothingFollowingThePointer) {
  toLevel2(2, 3);
  open("butMc1");
  for (int round = 0; round < 3; ++round) {
    pressEverywhere();
    h->wait(40);
  }
  EXPECT_EQ(scene(), "level2");
  // Whatever was last pressed, a release put any item back.
  EXPECT_EQ(cursorFrame(), 1);
  expectHolds("pointer shown");
}

TEST_F(DecoFaults, PressesWhileTheOverlayPlaysDoNothing) {
  toLevel2(1, 1);
  expectOk(h->click("showbut"));
  const int captured = main().state().condition2;
  h->clear();
  pressEverywhere();
  expectHolds("nosound panel2sound");
  EXPECT_EQ(cursorFrame(), 1);
  EXPECT_DOUBLE_EQ(at("SubPanel").x(), 1000);
  EXPECT_EQ(main().state().condition2, captured);
  ASSERT_FALSE(h->waitFor("scene selectPage", 2500));
}

TEST_F(DecoFaults, LeavingWithAnItemInHandTakesNothingIntoTheChooser) {
  toLevel2(1, 1);
  open("butMc1");
  expectOk(h->press(reachItem(category(1), 1)));
  ASSERT_EQ(cursorFrame(), 23);
  // The release never came (the window lost the pointer); the next press is the menu.
  expectOk(h->press("menuBut2"));
  ASSERT_EQ(scene(), "selectPage");
  EXPECT_EQ(rt.stage().follower(), nullptr);
  expectHolds("pointer shown");
  h->clear();
  expectOk(h->release(400, 300));
  expectHolds("nosound wrongsound");
  expectHolds("nosound correctsound");
  expectOk(h->press(400, 300));
  expectHolds("nosound rollsound");
}

TEST_F(DecoFaults, FinishingWithAnItemInHandPutsItBack) {
  toLevel2(1, 1);
  open("butMc3");
  expectOk(h->press(reachItem(category(3), 2)));
  ASSERT_EQ(cursorFrame(), 31);
  expectOk(h->press("showbut"));
  EXPECT_EQ(cursorFrame(), 1);
  EXPECT_EQ(rt.stage().follower(), nullptr);
  expectHolds("pointer shown");
  EXPECT_EQ(frameOf("Model.Model1.deco5"), endOf("Model.Model1.deco5"));
}

}  // namespace
}  // namespace game::test
