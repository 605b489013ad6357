// Arriving in the treats scene: the unicorn dressed from the record (a condition of 0 and a
// style never chosen included), the intro's timing, and the two ways out.
#include "levels/treats/ScenePaths.h"
#include "levels/treats/treats_fixture.h"

namespace game::test {
namespace {

using TreatsEntry = TreatsFixture;

// Passing the intro takes the card's delay, its press, then the wish and the panel's rise; the
// fixture's passIntro() waits 2200 and 1900 ms to cover the same stretch.
TEST_F(TreatsEntry, TheIntroCardComesInAfterElevenHundredMsAndTheFirstWishOnlyAfterItsPress) {
  toLevel3();
  expectHolds("visible @txtPanelS no");
  expectHolds("visible @menuBut3 no");
  // The two waits bracket the delay: at 1050 ms the card is still hidden, at 1050 + 100 = 1150 ms
  // it must show.
  h->wait(1050);
  expectHolds("visible @txtPanelS no");
  h->wait(100);
  expectHolds("visible @txtPanelS yes");
  expectHolds("frame @screen2 2");
  h->wait(5000);  // however long the child waits, no wish before the press
  expectHolds("prop @thingsPanel y 1000");
  expectHolds("label @drmSc end");
  expectOk(h->click("txtPanelS.nextButs1"));
  expectHolds("frame @screen2 1");
  // Bracketed again from the press: no wish at 750 ms, the first at 850 ms. Another 1100 ms lets
  // the panel finish its rise from y 1000 to 450.
  h->wait(750);
  expectHolds("label @drmSc end");
  h->wait(100);
  expectHolds("frame @drmSc 3");
  h->wait(1100);
  expectHolds("prop @thingsPanel y 450");
  expectHolds("prop @ldS x 49");
  EXPECT_TRUE(at(item(3)).buttonMode());
  EXPECT_FALSE(at(item(2)).buttonMode());
}

TEST_F(TreatsEntry, EveryLayerShowsItsConditionAndAZeroShowsTheLayerUndecorated) {
  toChooser(2, 3, [](MakeoverState& s) {
    s.condition1 = 3, s.condition2 = 2, s.condition5 = 4, s.condition8 = 5, s.condition9 = 2, s.condition13 = 3;
    s.condition15 = 4, s.condition16 = 0;  // the tail item was never captured
  });
  enter();
  for (const DecorationLayer& l : kDecorationLayers) {
    if (l.styled()) continue;  // below, with the styles
    const std::string layer = treats::path::layers.pathOf(l);
    // A condition is itself the frame number, so 3 expects frame 3, while 0 expects the frame
    // labelled "end", looked up in the layer's own symbol.
    const int want = main().state().*l.condition;
    const int end = at(layer).symbol().frameOf("end");
    EXPECT_EQ(frameOf(layer), want ? want : end) << layer;
  }
  // Mane style 2 and tail style 3 pick the group's frame, and the capture picks aa1 inside it:
  // condition15 = 4 gives frame 4, condition16 = 0 leaves frame 1 rather than "end".
  EXPECT_EQ(frameOf("Model1.deco1"), 2);
  EXPECT_EQ(frameOf("Model1.deco1.aa1"), 4);
  EXPECT_EQ(frameOf("Model1.deco2"), 3);
  EXPECT_EQ(frameOf("Model1.deco2.aa1"), 1);
}

TEST_F(TreatsEntry, AStyleNeverChosenLeavesThatGroupAsAuthored) {
  toChooser(0, 2, [](MakeoverState& s) { s.condition15 = 0, s.condition16 = 3; });
  enter();
  EXPECT_EQ(frameOf("Model1.deco1"), 1);
  // Frames count from 1, so what this proves is that the clip exists: frameOf() throws on a path
  // that finds nothing.
  EXPECT_GE(frameOf("Model1.deco1.aa1"), 1);
  EXPECT_EQ(frameOf("Model1.deco2"), 2);
  EXPECT_EQ(frameOf("Model1.deco2.aa1"), 3);
}

struct Finish {
  bool noAds;
  const char* atOnce;  // the scene at once
};

TEST_F(TreatsEntry, TheClosingPanelLeadsOnThroughTheOverlayOrWithNoAdsStraightToTheClosingScreen) {
  for (const Finish& f : {Finish{false, "level3"}, Finish{true, "finalPage"}}) {
    SCOPED_TRACE(f.noAds ? "noAds" : "ads");
    start(Config{.noAds = f.noAds});
    toLevel3();
    passIntro();
    serve(1, 10);
    expectOk(h->waitFor("visible @finaltxtS1 yes", 3000));
    h->wait(600);
    // Finishing the ten wishes records nothing by itself; selectNo3 turns 1 only with the press on
    // the closing panel.
    EXPECT_EQ(main().state().selectNo3, 0);
    h->clear();
    expectOk(h->click("finaltxtS1.nextButW2"));
    expectHolds("sound rollsound");
    EXPECT_EQ(main().state().selectNo3, 1);
    EXPECT_EQ(main().state().level1Played, 1);
    EXPECT_FALSE(rt.stage().hasListener(eng::PointerType::Press, "downfunS2"));
    EXPECT_EQ(scene(), f.atOnce);
    if (!f.noAds) expectHolds("visible @Loading yes");
    // With ads the scene is still level3 behind the Loading clip and changes within 3000 ms; with
    // noAds this holds already.
    expectOk(h->waitFor("scene finalPage", 3000));
    expectOk(h->waitFor("visible @bgMc.Model1 yes", 100));
  }
}

}  // namespace
}  // namespace game::test
