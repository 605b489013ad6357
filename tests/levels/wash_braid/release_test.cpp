/*
 * Each test picks up one tool of the wash scene, brings its hot spot over the clips it works on
 * and checks which of them react. The usual path is toFirstTool, pickUp with the use number and
 * button, then a release that ends the pick-up press, so that later presses and releases belong to
 * the tool. Outcomes are read from clip frames, the cursor's frame (1 once the tool is put away)
 * and the scene's counters. Some tests run a hook or jump a clip to its last frame instead, to
 * reach the end of a use directly.
 */
#include "wash_fixture.h"

namespace game::test {
namespace {

struct Release : WashFixture {
  // Moves the clip far off the unicorn, so that it overlaps nothing a test aims at.
  void putAside(eng::Clip& c) { c.setX(c.x() + 5000); }
  // Undoes one putAside by the same 5000, so the calls must pair up; a clip still at home would
  // end up 5000 to the left.
  void putBack(eng::Clip& c) { c.setX(c.x() - 5000); }
  // Copies plain x and y, which makes the clips overlap because the germs share one parent.
  void putOn(eng::Clip& c, const eng::Clip& on) { c.setPos(on.x(), on.y()); }
};

TEST_F(Release, OneMoveRevealsEveryHiddenGermUnderTheHotSpotAndEachCountsOnce) {
  toFirstTool();
  eng::Clip* g[7] = {};
  // Seven slots let the index equal the germ's number; slot 0 stays null.
  for (int i = 1; i <= 6; ++i) g[i] = &body("germsMc" + std::to_string(i));
  for (int i = 3; i <= 6; ++i) putAside(*g[i]);
  putOn(*g[2], *g[1]);
  pickUp(1, "toolsMc1");
  h->release();
  ASSERT_TRUE(!g[1]->visible() && !g[2]->visible());
  h->hot("horseMc.horseMc1.germsMc1");
  EXPECT_TRUE(g[1]->visible());
  EXPECT_TRUE(g[2]->visible());
  EXPECT_TRUE(rt.effects().running(*g[1], eng::Effect::Fade));
  // Both germs appear at once but are counted 300 ms later: the count is 0 at 299 ms and 2 at 300.
  h->wait(299);
  EXPECT_EQ(field("count"), 0);
  h->wait(1);
  EXPECT_EQ(field("count"), 2);
  h->rub("horseMc.horseMc1.germsMc1", 6);  // shown germs never count again
  h->wait(400);
  EXPECT_EQ(field("count"), 2);
  EXPECT_EQ(cursorFrame(), 2);
}

TEST_F(Release, TheSixthRevealedGermPutsTheFinderAway) {
  toFirstTool();
  pickUp(1, "toolsMc1");
  h->release();
  // Each call adds one to count without any germ being revealed, so five calls give 5 and the
  // sixth ends the use.
  for (int i = 0; i < 5; ++i) run("funAA5");
  EXPECT_EQ(field("count"), 5);
  EXPECT_EQ(cursorFrame(), 2) << "the first five only count";
  h->clear();
  run("funAA5");
  EXPECT_EQ(cursorFrame(), 1);
  EXPECT_EQ(tool("toolsMc1").currentFrame(), 1);
  expectHolds("sound dressupsound");
  h->wait(499);
  EXPECT_EQ(tool("toolsMc2").currentFrame(), 1);
  h->wait(1);
  EXPECT_EQ(tool("toolsMc2").currentFrame(), 2);  // funAA6
  h->wait(600);
  EXPECT_NEAR(at("hintMc").x(), -500, 0.01);
}

TEST_F(Release, OverTwoMarkedGermsOnlyTheLowerNumberedOneIsRemoved) {
  toFirstTool();
  eng::Clip* g[7] = {};
  for (int i = 1; i <= 6; ++i) {
    g[i] = &body("germsMc" + std::to_string(i));
    // The finder's use is skipped here, so the germs it would have revealed are shown by hand.
    g[i]->setVisible(true);
  }
  for (int i : {1, 4, 5, 6}) putAside(*g[i]);
  putOn(*g[3], *g[2]);
  pickUp(2, "toolsMc2");
  h->release();
  ASSERT_EQ(cursorFrame(), 3);

  // A release that hits no marked germ keeps the remover in hand.
  missMove({g[2], g[3]});
  h->press();
  h->release();
  EXPECT_EQ(cursorFrame(), 3);

  h->hot("horseMc.horseMc1.germsMc2");
  h->press();
  // Cleared between press and release, so the sound checked next can only come from the release.
  h->clear();
  h->release();
  expectHolds("sound rollsound");
  EXPECT_EQ(cursorFrame(), 1);
  // The tool is parked at 1200 while a germ plays out; the end of the whole use parks it at 2800
  // instead.
  EXPECT_NEAR(at("dragMc").x(), 1200, 0.01);
  EXPECT_TRUE(g[2]->isPlaying());
  EXPECT_EQ(g[3]->currentFrame(), 2);
  EXPECT_FALSE(g[3]->isPlaying());

  // The germ's last frame gives the remover back while others are left.
  ASSERT_FALSE(h->waitFor("label @horseMc.horseMc1.germsMc2 end", 3000));
  EXPECT_EQ(cursorFrame(), 3);
  expectHolds("pointer hidden");
  h->hot("horseMc.horseMc1.germsMc3");
  h->press();
  h->release();
  EXPECT_TRUE(g[3]->isPlaying());
}

TEST_F(Release, TheLastGermEndsTheRemoversUse) {
  toFirstTool();
  pickUp(2, "toolsMc2");
  h->release();
  // Each germ's last frame calls funAA7: the remover comes back until all six have ended.
  for (int i = 1; i <= 5; ++i) {
    // Putting the remover away first means cursor frame 3 can only come from the germ's last frame
    // giving it back.
    main().cursor().putAway(1200);
    body("germsMc" + std::to_string(i)).gotoAndStop("end");
    EXPECT_EQ(cursorFrame(), 3) << i;
  }
  main().cursor().putAway(1200);
  // Starts zoomed in, so the scale of 1 checked at the end proves that the view was zoomed back
  // out.
  at("horseMc").setScale(1.7);
  clearSteps();
  body("germsMc6").gotoAndStop("end");
  EXPECT_TRUE(ran("funAA7"));
  EXPECT_EQ(cursorFrame(), 1);
  EXPECT_NEAR(at("dragMc").x(), 2800, 0.01);
  EXPECT_EQ(tool("toolsMc2").currentFrame(), 1);
  h->wait(599);
  EXPECT_FALSE(ran("funAA8"));
  h->wait(1);
  EXPECT_TRUE(ran("funAA8"));
  h->wait(500);
  EXPECT_NEAR(at("horseMc").scaleX(), 1, 0.001);
}

TEST_F(Release, CuttingExtra4AloneLeavesTheDustAndKeepsTheScissors) {
  toFirstTool();
  eng::Clip* piece[5] = {};
  for (int i = 1; i <= 4; ++i) piece[i] = &body("extra" + std::to_string(i));
  // With pieces 1 to 3 out of reach, the release can cut only extra4.
  for (int i = 1; i <= 3; ++i) putAside(*piece[i]);
  pickUp(6, "toolsMc6");
  h->release();
  eng::Clip& dust = at("horseMc.horseMc1.dustM1.dustq1");
  ASSERT_EQ(dust.currentFrame(), 1);

  h->hot("horseMc.horseMc1.extra4.hit");
  h->press();
  h->clear();
  h->release();
  expectHolds("sound clicksound");
  EXPECT_EQ(piece[4]->currentFrame(), 3);
  EXPECT_EQ(dust.currentFrame(), 1);
  EXPECT_EQ(cursorFrame(), 7);
  EXPECT_TRUE(at("dragMc.sciM").isPlaying());

  // Any other piece sends the dust's part to frame 2.
  for (int i = 1; i <= 3; ++i) putBack(*piece[i]);
  h->hot("horseMc.horseMc1.extra1.hit");
  h->press();
  h->release();
  EXPECT_EQ(piece[1]->currentFrame(), 3);
  EXPECT_EQ(dust.currentFrame(), 2);
}

TEST_F(Release, TheFourthCutPieceEndsTheScissorsUse) {
  toFirstTool();
  pickUp(6, "toolsMc6");
  h->release();
  for (int i = 1; i <= 4; ++i) {
    h->hot("horseMc.horseMc1.extra" + std::to_string(i) + ".hit");
    h->press();
    h->release();
  }
  for (int i = 1; i <= 4; ++i) EXPECT_EQ(body("extra" + std::to_string(i)).currentFrame(), 3) << i;
  // All four pieces are already on frame 3, yet the scissors stay in hand: the use ends when
  // count1 reaches 4, which comes later than the cuts.
  EXPECT_EQ(cursorFrame(), 7);
  ASSERT_FALSE(h->waitFor("field count1 4", 2000));
  EXPECT_EQ(cursorFrame(), 1);
  EXPECT_EQ(tool("toolsMc6").currentFrame(), 1);
  h->wait(1100);
  EXPECT_NEAR(at("horseMc").scaleX(), 1, 0.001);
}

TEST_F(Release, AShampooReleaseAwayFromItsTargetKeepsTheBottleInHand) {
  toFirstTool();
  pickUp(8, "toolsMc8");
  h->release();
  eng::Clip& shampoo = body("shampooM");
  missMove({&shampoo});
  h->press();
  h->release();
  EXPECT_EQ(cursorFrame(), 9);
  EXPECT_FALSE(shampoo.isPlaying());

  h->hot("horseMc.horseMc1.shampooM");
  h->press();
  h->release();
  // The bottle leaves the hand on the release itself, while the next tool is readied only when the
  // shampoo clip reaches frame 38.
  EXPECT_EQ(cursorFrame(), 1);
  EXPECT_TRUE(shampoo.isPlaying());
  ASSERT_FALSE(h->waitFor("frame @horseMc.horseMc1.shampooM 38", 3000));
  EXPECT_EQ(tool("toolsMc8").currentFrame(), 1);  // funAA25
  EXPECT_EQ(tool("toolsMc9").currentFrame(), 2);
}

}  // namespace
}  // namespace game::test
