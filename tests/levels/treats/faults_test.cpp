// Leaving and hostile input: the menu with a treat, a piece or the knife in hand, the menu
// while she eats or during an interlude with the next visit started at once, presses on
// everything while she eats, quick drops, and releases with nothing in hand.
#include "levels/treats/treats_fixture.h"

namespace game::test {
namespace {

using TreatsFaults = TreatsFixture;

enum class InHand { Treat, Piece, Knife };

TEST_F(TreatsFaults, TheMenuWithSomethingInHandLeavesThePointerShownAndNothingFollowing) {
  for (InHand held : {InHand::Treat, InHand::Piece, InHand::Knife}) {
    SCOPED_TRACE(int(held));
    start();
    toLevel3();
    passIntro();
    if (held == InHand::Treat) {
      reach(3);
      expectOk(h->press(item(3)));
      EXPECT_EQ(cursorFrame(), 158);
    } else {
      serve(1, 4);
      waitWish(5);
      reach(6);
      expectOk(h->click(item(6)));
      h->wait(1100);
      expectOk(h->press("arrMs.hitAc2"));
      if (held == InHand::Knife) {
        expectOk(h->hot("arrMs.hitAc3"));
        expectOk(h->release());
        h->wait(600);
        expectOk(h->press("arrMs.hitAc4"));
      }
    }
    expectHolds("pointer hidden");
    expectOk(h->press("menuBut3"));
    EXPECT_EQ(scene(), "selectPage");
    expectHolds("pointer shown");
    EXPECT_EQ(rt.stage().follower(), nullptr);
    expectOk(h->release());
    EXPECT_EQ(scene(), "selectPage");
    h->wait(1200);
    enter();
    EXPECT_EQ(cursorFrame(), 1);
    expectHolds("pointer shown");
  }
}

TEST_F(TreatsFaults, LeavingWhileSheEatsOrInAnInterludeAndComingStraightBackStartsAtTheIntro) {
  for (const int wish : {1, 2}) {  // the eating after wish 1; the interlude after wish 2
    SCOPED_TRACE(wish);
    start();
    toLevel3();
    passIntro();
    serve(1, wish);
    if (wish == 2) expectOk(h->waitFor("frame @drmSc 8", 3000));  // funUU7 and funUU8 pending
    else frames(10);
    expectOk(h->click("menuBut3"));
    h->wait(100);
    enter();
    h->wait(4000);
    EXPECT_EQ(frameOf("Model1.foodMc"), 1);
    EXPECT_EQ(at("drmSc").currentLabel(), "end") << "no step of the left visit shows a wish";
    EXPECT_FALSE(at(item(2)).buttonMode());
    EXPECT_FALSE(at(item(5)).buttonMode());
    EXPECT_TRUE(at("txtPanelS").visible());
    EXPECT_EQ(main().state().selectNo3, 0);
    EXPECT_EQ(main().state().level1Played, 0);
  }
}

TEST_F(TreatsFaults, PressesOnEverythingWhileSheEatsAndQuickDropsChangeNothing) {
  toLevel3();
  passIntro();
  serve(1, 1);
  h->clear();
  for (int k = 1; k <= 7; ++k) {
    if (reachable(item(k))) {
      expectOk(h->press(item(k)));
      expectOk(h->release());
    }
  }
  for (const char* p : {"thingsPanel", "Model1", "drmSc", "bgM1"}) {
    expectOk(h->press(p));
    expectOk(h->release());
  }
  EXPECT_EQ(cursorFrame(), 1);
  expectHolds("nosound wrongsound");
  expectHolds("nosound clicksound");
  EXPECT_EQ(frameOf("Model1.foodMc"), 7);
  // Wish 2: many quick drops, each a miss but the last.
  waitWish(2);
  reach(5);
  for (int i = 0; i < 6; ++i) {
    expectOk(h->press(item(5)));
    expectOk(h->release());
  }
  EXPECT_EQ(frameOf(item(5)), 1);
  EXPECT_EQ(frameOf("drmSc"), 5);
  give(5);
  EXPECT_EQ(frameOf("Model1.foodMc"), 4);
  // A release with nothing in hand does nothing.
  h->clear();
  expectOk(h->release());
  expectHolds("nosound wrongsound");
  EXPECT_EQ(frameOf("Model1.foodMc"), 4);
}

}  // namespace
}  // namespace game::test
