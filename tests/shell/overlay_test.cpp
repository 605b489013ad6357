/*
 * Checks what finishing an activity does: it sets the activity's flag and leads to the next scene,
 * either directly or through the Loading overlay. The second and third activities use the overlay
 * unless the game was started with noAds; the first does not use it. Tests count frame ticks with
 * frames() where the overlay's exact frame matters.
 */
#include "game_fixture.h"
#include "shell/scenes/ActivityShell.h"

namespace game::test {
namespace {

struct Overlay : GameFixture {
  // Arrives at the activity the way the chooser sends the player there.
  void enter(const char* level) {
    toTitle();
    main().goToScene(level);
    h->wait(500);
  }
};

TEST_F(Overlay, SecondActivityFinishRunsTheOverlayToTheChooser) {
  enter("level2");
  h->clear();
  // enter() jumps past the first activity, so its flag is set by hand.
  main().state().selectNo1 = 1;
  main().activities().finish(scene::level2);
  EXPECT_EQ(main().state().selectNo2, 1);
  EXPECT_EQ(main().state().level1Played, 0);
  ASSERT_TRUE(clip("Loading")->visible());
  // The overlay is on frame 2 before any tick, so frame f is reached after f - 2 ticks: 43 after
  // 41 and 53 after 51.
  EXPECT_EQ(clip("Loading")->currentFrame(), 2);
  EXPECT_EQ(scene(), "level2");  // the scene stays beneath the overlay
  frames(40);  // frame 42
  EXPECT_EQ(clip("Loading")->currentFrame(), 42);
  expectHolds("nolog \"Interstitials not supported\"");
  frames(1);  // frame 43: the interstitial is asked for
  expectHolds("log \"Interstitials not supported\"");
  frames(9);  // frame 52
  EXPECT_EQ(scene(), "level2");
  frames(1);  // frame 53: on to the chooser
  EXPECT_EQ(scene(), "selectPage");
  EXPECT_FALSE(clip("Loading"));  // it belongs to the activity frames
}

TEST_F(Overlay, ThirdActivityFinishRunsTheOverlayToTheClosingScreen) {
  enter("level3");
  main().activities().finish(scene::level3);
  EXPECT_EQ(main().state().selectNo3, 1);
  EXPECT_EQ(main().state().level1Played, 1);
  // 50 ticks reach frame 52, still in the activity; the next one leaves it, as in the second
  // activity.
  frames(50);
  EXPECT_EQ(scene(), "level3");
  frames(1);
  EXPECT_EQ(scene(), "finalPage");
}

TEST_F(Overlay, WithNoAdsTheFinishesGoStraightOn) {
  struct Case { const char* level; const char* next; };
  for (Case c : {Case{"level2", "selectPage"}, Case{"level3", "finalPage"}}) {
    // Replaces the game that SetUp() started, since the settings are handed over at the start.
    start(Config{.noAds = true});
    enter(c.level);
    h->clear();
    main().activities().finish(c.level);
    EXPECT_EQ(scene(), c.next) << c.level;
    // The new scene may have no Loading clip at all, so its presence is tested before its
    // visibility.
    EXPECT_FALSE(clip("Loading") && clip("Loading")->visible());
    // 3 seconds are 90 ticks, well past the 41 that the overlay needs to ask for an interstitial.
    h->wait(3000);
    expectHolds("nolog \"Interstitials not supported\"");
  }
}

TEST_F(Overlay, FirstActivityFinishNeverUsesTheOverlay) {
  enter("level1");
  h->clear();
  main().activities().finish(scene::level1);
  EXPECT_EQ(scene(), "selectPage");
  EXPECT_EQ(main().state().selectNo1, 1);
  h->wait(3000);
  expectHolds("nolog \"Interstitials not supported\"");
  h->wait(1200);
  EXPECT_EQ(clip("iconMc1")->currentFrame(), 3);
  EXPECT_EQ(clip("iconMc2")->currentFrame(), 1);
}

}  // namespace
}  // namespace game::test
