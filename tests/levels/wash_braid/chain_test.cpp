#include "levels/wash_braid/ChainRows.h"
#include "wash_fixture.h"

namespace game::test {
namespace {

struct Chain : WashFixture {};

// The art's frame scripts and the delays reach the chain by these names only.
TEST_F(Chain, EveryStepAndHookIsAGuardedStepOfTheScene) {
  std::vector<std::string> names;
  for (int i = 1; i <= 37; ++i) names.push_back("funAA" + std::to_string(i));
  for (int i = 72; i <= 88; ++i) names.push_back("funAA" + std::to_string(i));
  for (const char* n : {"funAAs2", "funAAs3", "funAAx15", "funAAs76", "funAAs77", "funAAs79", "funAAs82",
                        "funAAs84", "funAAs85", "FinalFunS", "FinalMc", "timesoundChannelStop"})
    names.push_back(n);
  for (const std::string& n : names) {
    EXPECT_TRUE(main().ops().has(n)) << n;
    EXPECT_EQ(main().ops().sceneOf(n), "level1") << n;
  }
  // Outside the scene they do nothing at all.
  toChooser();
  clearSteps();
  for (const std::string& n : names) EXPECT_FALSE(main().ops().run(n)) << n;
  EXPECT_TRUE(steps.empty());
}

TEST_F(Chain, ArrivalResetsTheSceneAndBringsItsClipsInInOrder) {
  toChooser();
  main().state().hairselect3 = 1;
  main().state().tailselect2 = 1;
  ASSERT_FALSE(h->click("iconMc1"));
  ASSERT_EQ(scene(), "level1");
  for (int i = 1; i <= 6; ++i) EXPECT_FALSE(body("germsMc" + std::to_string(i)).visible()) << i;
  EXPECT_FALSE(at("finaltxtS").visible());
  EXPECT_FALSE(at("selectPanel").visible());
  EXPECT_FALSE(at("menuBut1").visible());
  EXPECT_FALSE(at("moregames2").visible());
  EXPECT_EQ(at("drmMc").currentFrame(), 2);
  EXPECT_EQ(at("stepPanel").currentFrame(), 2);
  EXPECT_DOUBLE_EQ(at("hintMc").x(), -600);
  EXPECT_DOUBLE_EQ(at("toolbox").x(), 1200);
  EXPECT_DOUBLE_EQ(at("horseMc").x(), -500);
  EXPECT_DOUBLE_EQ(at("loaderClip").x(), -500);
  for (const char* f : {"count", "count1", "starthit1", "drawing1", "hairselect3", "tailselect2"})
    EXPECT_EQ(field(f), 0) << f;
  EXPECT_EQ(field("modelX1"), 365);
  EXPECT_EQ(field("modelY1"), 282);
  EXPECT_EQ(field("modelsX1"), 1);
  EXPECT_EQ(field("modelsY1"), 1);

  clearSteps();
  h->wait(299);
  EXPECT_FALSE(ran("funAA1"));
  h->wait(1);
  EXPECT_TRUE(ran("funAA1"));
  h->wait(300);
  EXPECT_TRUE(ran("funAA2"));
  h->wait(900);
  EXPECT_TRUE(ran("funAAs2"));
  EXPECT_TRUE(at("menuBut1").visible());
  EXPECT_TRUE(at("moregames2").visible());
  h->wait(900);
  EXPECT_TRUE(ran("funAA3"));
  EXPECT_TRUE(at("selectPanel").visible());
  EXPECT_EQ(at("selectPanel").currentFrame(), 1);
  EXPECT_EQ(at("screen1").currentFrame(), 2);
  h->wait(1000);
  EXPECT_NEAR(at("horseMc").x(), 365, 0.01);
  EXPECT_NEAR(at("toolbox").x(), 659, 0.01);
}

// The bubble shows for 2.8 s and takes 1 s to leave; the card steps empty it 500 ms into
// its exit, and funAA30 opens card 4 at the moment it starts to leave.
TEST_F(Chain, TheBubbleShowsForItsTimeAndTheNextCardFollows) {
  toFirstTool();
  struct Case {
    const char* show;
    int card;         // stepPanel frame
    double cardAt;    // ms after the bubble is shown
    bool emptied;     // the bubble's frame goes to 2 as the card opens
  };
  for (Case c : {Case{"funAA8", 3, 3300, true}, Case{"funAA19", 4, 3300, true}, Case{"funAA29", 5, 2800, false}}) {
    SCOPED_TRACE(c.show);
    eng::Clip& bubble = at("drmMc");
    eng::Clip& cards = at("stepPanel");
    cards.gotoAndStop(2);
    h->clear();
    run(c.show);
    expectHolds("sound panel2sound");
    EXPECT_TRUE(bubble.visible());
    EXPECT_EQ(bubble.currentFrame(), 1);
    h->wait(2799);
    EXPECT_FALSE(rt.effects().running(bubble, eng::Effect::Zoom)) << "shown, the entrance long over";
    EXPECT_EQ(cards.currentFrame(), 2);
    double now = 2799;
    if (c.cardAt > 2800) {
      h->wait(1);
      EXPECT_TRUE(rt.effects().running(bubble, eng::Effect::Zoom)) << "leaving";
      h->wait(c.cardAt - 2800 - 1);
      EXPECT_EQ(cards.currentFrame(), 2);
      EXPECT_EQ(bubble.currentFrame(), 1);
      now = c.cardAt - 1;
    }
    h->clear();
    h->wait(1);
    now += 1;
    EXPECT_TRUE(rt.effects().running(bubble, eng::Effect::Zoom)) << "leaving";
    EXPECT_EQ(cards.currentFrame(), c.card);
    EXPECT_TRUE(cards.visible());
    EXPECT_EQ(at("screen1").currentFrame(), 2);
    expectHolds("sound iconsound");
    EXPECT_EQ(bubble.currentFrame(), c.emptied ? 2 : 1);
    EXPECT_TRUE(bubble.visible());
    // Effects move on frame ticks: the exit ends on the first tick a second after it began.
    h->wait(3760 - now);
    EXPECT_TRUE(bubble.visible());
    h->wait(3800 + 1000.0 / 30 - 3760);
    EXPECT_FALSE(bubble.visible()) << "the exit of 1 s has ended";
    // Close the card for the next case.
    h->wait(500);
    const std::string next = "stepPanel.nextBut" + std::to_string(c.card - 1);
    ASSERT_FALSE(h->click(next));
    h->wait(1200);
    main().cursor().putAway(2800);
  }
}

TEST_F(Chain, CardButtonsCloseTheirCardAndStartTheirTool) {
  toFirstTool();
  struct Case { int frame; const char* button; const char* tool; };
  for (Case c : {Case{3, "nextBut2", "toolsMc3"}, Case{4, "nextBut3", "toolsMc7"}, Case{5, "nextBut4", "toolsMc10"}}) {
    SCOPED_TRACE(c.button);
    main().ops().run(c.frame == 3 ? "funAA10" : c.frame == 4 ? "funAA21" : "funAA30");
    h->wait(1100);
    const std::string b = std::string("stepPanel.") + c.button;
    h->move(b);
    h->clear();
    h->press();
    h->release();
    expectHolds("sound rollsound");
    expectHolds("sound dressupsound");
    EXPECT_FALSE(at(b).buttonMode());
    EXPECT_EQ(at("screen1").currentFrame(), 1);
    h->wait(299);
    EXPECT_NE(tool(c.tool).currentFrame(), 2);
    h->wait(1);
    EXPECT_EQ(tool(c.tool).currentFrame(), 2);
    h->wait(800);
    EXPECT_FALSE(at("stepPanel").visible());
    tool(c.tool).gotoAndStop(1);
  }
}

TEST_F(Chain, LeavingByTheMenuDuringADelayLeavesTheChooserUntouched) {
  toFirstTool();
  run("funAA8");  // the bubble, with funAA9 and funAA10 to come
  h->wait(1000);
  clearSteps();
  ASSERT_FALSE(h->click("menuBut1"));
  EXPECT_EQ(scene(), "selectPage");
  expectHolds("sound clicksound");
  h->wait(5000);
  EXPECT_FALSE(ran("funAA9"));
  EXPECT_FALSE(ran("funAA10"));
  EXPECT_EQ(scene(), "selectPage");
  expectHolds("frame @iconMc1 1");
}

// Every hand-off that can be pending while the menu button shows: the child leaves by the
// menu and comes straight back, and the step the earlier visit scheduled does not act in
// the new one (the new visit's own arrival goes on as usual).
TEST_F(Chain, AStepPendingAtTheMenuDoesNotActInTheNextVisit) {
  struct Pending {
    std::string step, next;
    double delay;
  };
  std::vector<Pending> pending = {{"funAAs2", "funAA3", 900}};  // the menu button zooms in here
  for (const wash::ChainRow& r : wash::chainRows())
    if (r.next) pending.push_back({r.name, r.next, r.delay});
  toLevel1();
  for (const Pending& p : pending) {
    SCOPED_TRACE(p.step);
    h->wait(3000);  // the arrival brings the menu button in
    run(p.step);
    h->wait(std::min(p.delay - 100, 500.0));  // the menu button's own zoom, when it is the step's
    ASSERT_FALSE(h->click("menuBut1"));
    if (scene() != "selectPage") {
      ADD_FAILURE() << "the menu button did not leave";
      main().goToScene("selectPage");
    }
    main().goToScene("level1");
    clearSteps();
    h->wait(p.delay + 50);
    EXPECT_FALSE(ran(p.next)) << p.next << " of the earlier visit acted";
    EXPECT_TRUE(ran("funAA1")) << "the new visit's arrival";
  }
}

TEST_F(Chain, TheWaitingClockReadiesTheCombWhenItsCountdownEnds) {
  toFirstTool();
  h->clear();
  run("funAAx15");
  expectHolds("sound panel2sound");
  eng::Clip& clock = at("clockMc");
  EXPECT_EQ(clock.currentFrame(), 2);
  EXPECT_TRUE(clock.visible());
  h->wait(200);
  expectHolds("playing timesoundChannel yes");
  ASSERT_FALSE(h->waitFor("frame @toolbox.toolsMc5 2", 5000));
  expectHolds("playing timesoundChannel no");
  expectHolds("sound correctsound");
  h->wait(600);
  EXPECT_FALSE(clock.visible());
}

TEST_F(Chain, TheSecondCombingEndsWithTheManeZoom) {
  toFirstTool();
  at("horseMc").setScale(1);
  clearSteps();
  run("funAA36");
  h->wait(499);
  EXPECT_FALSE(ran("funAA37"));
  h->wait(1);
  EXPECT_TRUE(ran("funAA37"));
  h->wait(1100);
  expectHolds("prop @horseMc scaleX 1.7");
  expectHolds("prop @horseMc x 318");
  expectHolds("prop @horseMc y 390");
}

TEST_F(Chain, TheClosingPanelFinishesTheActivity) {
  toFirstTool();
  h->clear();
  run("FinalMc");
  expectHolds("sound dressupsound");
  EXPECT_TRUE(at("finaltxtS").visible());
  EXPECT_EQ(at("starMc").currentFrame(), 2);
  h->wait(1100);
  EXPECT_NEAR(at("toolbox").x(), 1000, 0.01);
  EXPECT_NEAR(at("horseMc").x(), 432, 0.01);
  main().state().level1Played = 1;
  h->clear();
  ASSERT_FALSE(h->click("finaltxtS.nextButW1"));
  expectHolds("sound rollsound");
  EXPECT_EQ(scene(), "selectPage");
  EXPECT_EQ(field("selectNo1"), 1);
  EXPECT_EQ(field("level1Played"), 0);
}

}  // namespace
}  // namespace game::test
