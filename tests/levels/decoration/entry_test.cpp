// Entering the decoration scene, its intro, and the two ways out: the menu and the finish
// with the decoration capture.
#include "deco_fixture.h"
#include "levels/decoration/Capture.h"
#include "levels/decoration/ScenePaths.h"

namespace game::test {
namespace {

// Drives the decoration scene from arrival to departure and checks what it shows, plays and writes
// to the makeover state. toLevel2 takes the recorded mane and tail styles, and the cases that pass
// false as its third argument begin with the intro still to come. Delayed intro steps bring in the
// model, the panel and the buttons. After that, menuBut2 leaves at once with the captured fields
// zeroed, while showbut first writes the layers' frames into those fields and then goes on to the
// chooser.
struct DecoEntry : DecoFixture {};

TEST_F(DecoEntry, ArrivalHidesTheWayOutAndStartsUndecorated) {
  main().state().condition5 = 7;  // left over from an earlier finish
  toLevel2(3, 2, false);
  for (const DecorationLayer& layer : kDecorationLayers) {
    // Styled layers rest on a style or on item 1 rather than on an "end" frame, so they are
    // checked by path below.
    if (layer.styled()) continue;
    const std::string l = deco::path::layers.pathOf(layer);
    EXPECT_EQ(frameOf(l), endOf(l)) << l;
    EXPECT_GE(endOf(l), 2) << l << " has no \"end\" frame after its items";
  }
  // The two outer clips stand on the styles handed to toLevel2, mane 3 and tail 2, while their
  // inner aa1 clips hold the item number, still 1.
  EXPECT_EQ(frameOf("Model.deco1"), 3);
  EXPECT_EQ(frameOf("Model.deco2"), 2);
  EXPECT_EQ(frameOf("Model.deco1.aa1"), 1);
  EXPECT_EQ(frameOf("Model.deco2.aa1"), 1);
  EXPECT_EQ(main().state().condition5, 0);
  EXPECT_DOUBLE_EQ(at("Model").x(), -600);
  EXPECT_DOUBLE_EQ(at("iconMc").x(), 1000);
  EXPECT_DOUBLE_EQ(at("SubPanel").x(), 1000);
  for (const char* b : {"menuBut2", "showbut", "moregames2"}) EXPECT_FALSE(at(b).visible()) << b;
  EXPECT_TRUE(at("showbut").buttonMode());
  EXPECT_FALSE(at("showbut").mouseChildren());
  // The idle cursor follows the pointer from the start.
  EXPECT_EQ(rt.stage().follower(), &at("dragMc"));
  EXPECT_EQ(cursorFrame(), 1);
  expectHolds("sound bg2soundChannel");
}

TEST_F(DecoEntry, WithNoStyleRecordedTheManeAndTailStayAsAuthored) {
  toLevel2(0, 0, false);
  EXPECT_EQ(frameOf("Model.deco1"), 1);
  EXPECT_EQ(frameOf("Model.deco2"), 1);
}

TEST_F(DecoEntry, IntroBringsInTheUnicornThePanelAndTheButtonsInTurn) {
  toLevel2(1, 1, false);
  struct Beat {
    double wait;
    const char* sound;
    // The waits add up to 399, 401, 901 and 1401 ms, so each sound is pinned to a window. The
    // first must not come before 400 ms, and the buttons must stay hidden until the last.
    bool buttons;
  } beats[] = {{399, nullptr, false}, {2, "levelupsound", false}, {500, "iconsound", false}, {500, "dressupsound", true}};
  for (const Beat& b : beats) {
    h->clear();
    h->wait(b.wait);
    if (b.sound) expectHolds(std::string("sound ") + b.sound);
    EXPECT_EQ(at("showbut").visible(), b.buttons) << b.wait;
  }
  h->wait(1100);
  EXPECT_DOUBLE_EQ(at("Model").x(), 88);
  EXPECT_DOUBLE_EQ(at("iconMc").x(), 775);
  for (const char* b : {"menuBut2", "showbut", "moregames2"}) EXPECT_TRUE(at(b).visible()) << b;
}

TEST_F(DecoEntry, IntroStepsDueAfterLeavingActNeitherInTheChooserNorInTheNextVisit) {
  toLevel2(1, 1, false);
  expectOk(h->press("menuBut2"));  // still hidden: the press finds the backdrop
  EXPECT_EQ(scene(), "level2");
  // From the first arrival the clock reads 600 ms here, 700 after the chooser and 950 after the
  // wait in the second visit. That passes the old 900 ms step, while the second visit is 250 ms
  // old and has not reached its own first step at 400 ms.
  h->wait(600);  // funSS2 has run, funSS3 is due at 900 ms
  main().goToScene("selectPage");
  h->clear();
  h->wait(100);
  ASSERT_FALSE(h->click("iconMc2"));
  ASSERT_EQ(scene(), "level2");
  h->wait(250);  // the first visit's funSS3 came due here, in the second visit
  expectHolds("nosound iconsound");
  expectHolds("nosound dressupsound");
  EXPECT_DOUBLE_EQ(at("iconMc").x(), 1000);
  h->wait(2000);  // this visit's own chain
  EXPECT_TRUE(at("showbut").visible());
}

TEST_F(DecoEntry, TheMenuLeavesAsSoonAsItShows) {
  toLevel2(1, 1, false);
  // waitFor gives back something that tests true on failure, so ASSERT_FALSE here means the button
  // did appear in time.
  ASSERT_FALSE(h->waitFor("visible @menuBut2 yes", 2000));
  h->wait(100);
  expectOk(h->press("menuBut2"));
  // No wait stands between the press and this check, so the scene has to change within the press
  // itself.
  EXPECT_EQ(scene(), "selectPage");
}

TEST_F(DecoEntry, MenuLeavesWithoutCaptureAndAfterASecondVisitZerosTheCapture) {
  toLevel2(2, 4);
  // Item 3 of category 1 sits on the horn's layer, which the finish captures in condition2. This
  // gives the second visit a nonzero value to wipe.
  dropItem(category(1), 3);
  expectOk(h->click("showbut"));
  ASSERT_FALSE(h->waitFor("scene selectPage", 3000));
  EXPECT_EQ(main().state().condition2, 3);
  h->wait(1200);
  ASSERT_FALSE(h->click("iconMc2"));
  // Long enough for the second visit's intro: its last step comes at about 1400 ms and its moves
  // need up to 1100 ms more.
  h->wait(2700);
  dropItem(category(3), 2);
  h->clear();
  expectOk(h->click("menuBut2"));
  EXPECT_EQ(scene(), "selectPage");
  expectHolds("sound clicksound");
  expectHolds("field selectNo2 1");
  // Covers both the 3 captured by the first visit and the item dropped in this one, which must not
  // be captured on the way out.
  for (const DecorationLayer& l : kDecorationLayers) EXPECT_EQ(main().state().*l.condition, 0) << l.name;
  h->wait(1200);
  EXPECT_EQ(frameOf("iconMc3"), 1);  // the treats stay open
}

// The capture's expected value: the layer's frame, or its "end" frame when left bare.
struct CaptureCase {
  const char* field;
  const char* layer;
  int value;  // 0: the "end" frame of the layer
};

TEST_F(DecoEntry, FinishWithoutDecorationCapturesEndFramesAndBareManeAndTail) {
  toLevel2(4, 3);
  h->clear();
  expectOk(h->click("showbut"));
  expectHolds("sound clicksound");
  const MakeoverState& s = main().state();
  EXPECT_EQ(s.selectNo2, 1);
  EXPECT_EQ(s.level1Played, 0);
  for (const DecorationLayer& l : kDecorationLayers) {
    // A bare styled layer captures item 1, where arrival left it, and the others capture their
    // "end" frame, whose number is read from the art.
    const int want = l.styled() ? 1 : endOf(deco::path::layers.pathOf(l));
    EXPECT_EQ(s.*l.condition, want) << l.name;
  }
}

TEST_F(DecoEntry, FinishCapturesEveryLayerAndRunsTheOverlayToTheChooser) {
  toLevel2(3, 2);
  // One mane drop feeds two captures: condition1 from the deco3 layer and condition15 from the
  // mane's inner clip, both 6.
  dropItem(category(14), 6);  // mane style 3
  dropItem(category(9), 4);   // tail style 2
  dropItem(category(4), 5);   // hooves
  dropItem(category(2), 10);  // wings
  // Backgrounds are chosen with a click, as they are never carried to the model.
  open("butMc10");
  expectOk(h->click(reachItem(category(16), 8)));
  expectOk(h->click("showbut"));
  const MakeoverState& s = main().state();
  const CaptureCase cases[] = {
      {"condition1", "Model.Model1.deco3", 6}, {"condition2", "Model.Model1.deco4", 0},
      {"condition5", "Model.Model1.deco7", 10}, {"condition8", "Model.Model1.leg4.deco9", 5},
      {"condition9", "bgM.deco10", 8},         {"condition13", "bgM.deco14", 8},
  };
  for (const CaptureCase& c : cases) expectHolds(std::string("field ") + c.field + " " + std::to_string(c.value ? c.value : endOf(c.layer)));
  EXPECT_EQ(s.condition15, 6);
  // The outer clip still shows style 3. The captured number is the item within that style, not the
  // style.
  EXPECT_EQ(frameOf("Model.deco1"), 3);
  EXPECT_EQ(s.condition16, 4);
  EXPECT_TRUE(at("Loading").visible());
  h->clear();
  expectOk(h->click("iconMc.Mcc.butMc1"));  // the scene no longer answers
  expectHolds("nosound panel2sound");
  ASSERT_FALSE(h->waitFor("scene selectPage", 2500));
}

TEST_F(DecoEntry, WithNoAdsTheFinishGoesStraightToTheChooser) {
  start(Config{.noAds = true});
  toLevel2(1, 1);
  expectOk(h->click("showbut"));
  // With ads the cases above wait up to 2500 ms or more for the chooser; here it must be reached
  // within the click.
  EXPECT_EQ(scene(), "selectPage");
  expectHolds("field selectNo2 1");
}

}  // namespace
}  // namespace game::test
