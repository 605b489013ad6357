/*
 * Checks what surrounds play: the exit panel, going to the background and back, a restart on the
 * same runtime, and the clips that open over the title. Time is simulated through h->wait(), so
 * three-minute limits can be tested to the millisecond. The runtime outlives a game, which is why
 * a restart must leave no handlers on its stage.
 */
#include "game_fixture.h"

namespace game::test {
namespace {

struct LifecycleTest : GameFixture {};

TEST_F(LifecycleTest, DeviceKeysOpenTheExitPanelAndOtherKeysCloseIt) {
  toTitle();
  struct Step { const char* key; bool shown; };
  // The second "back" shows that the key opens the panel rather than toggling it. The last two
  // steps give the key as a number.
  for (Step s : {Step{"back", true}, Step{"back", true}, Step{"a", false}, Step{"menu", true}, Step{"space", false},
                 Step{"home", true}, Step{"escape", false}, Step{"95", true}, Step{"27", false}}) {
    expectOk(h->key(s.key));
    EXPECT_EQ(clip("mcExitAnim")->visible(), s.shown) << s.key;
  }
}

TEST_F(LifecycleTest, EveryKeysDefaultActionIsPrevented) {
  toTitle();
  // Covers keys that open the panel and one that does not; the result does not depend on what the
  // key does.
  for (int code : {eng::key::Back, eng::key::Menu, 65, 95}) EXPECT_TRUE(rt.stage().keyDown(code)) << code;
}

TEST_F(LifecycleTest, CloseButtonAsksAndNoHidesWhileTheSceneGoesOn) {
  toTitle();
  expectOk(h->click("closeBtn"));
  expectHolds("visible @mcExitAnim yes");
  expectOk(h->click("mcExitAnim.No"));
  expectHolds("visible @mcExitAnim no");
  expectHolds("exited no");
  expectHolds("scene startPage");
  h->click("closeBtn");
  expectOk(h->click("mcExitAnim.Yes"));
  expectHolds("exited yes");
}

TEST_F(LifecycleTest, BackgroundStopsFramesAndSoundAndExitsAfter180Seconds) {
  toTitle();
  h->deactivate();
  expectHolds("framerate 0");
  EXPECT_DOUBLE_EQ(rt.mixer().masterVolume(), 0);
  h->wait(179'000);
  expectHolds("exited no");
  h->activate();
  expectHolds("framerate 30");
  EXPECT_DOUBLE_EQ(rt.mixer().masterVolume(), 1);
  // The background silences the master volume only, so the channel still has its own 0.4 on
  // return.
  expectHolds("volume bgChannel 0.4");
  h->wait(10'000);
  expectHolds("exited no");
  h->deactivate();  // counts afresh
  // Had the first 179 seconds still counted, the exit would come one second into this wait. It
  // comes at 179,999 + 1 = 180,000 ms.
  h->wait(179'999);
  expectHolds("exited no");
  h->wait(1);
  expectHolds("exited yes");
}

TEST_F(LifecycleTest, AnActivationStopsOnlyTheLatestExitTimer) {
  toTitle();
  h->deactivate();
  h->wait(100'000);
  h->deactivate();  // a second one in a row: a fresh timer, the first keeps counting
  // 100,000 + 79,999 + 1 = 180,000 ms after the first deactivation. The second timer alone would
  // not be due until 280,000.
  h->wait(79'999);
  expectHolds("exited no");
  h->wait(1);
  expectHolds("exited yes");
}

TEST_F(LifecycleTest, LeavingTheFirstActivityByItsMenuStopsItsLoops) {
  toTitle();
  main().goToScene("level1");
  main().ops().run("showersound");
  main().ops().run("dryersound");
  main().ops().run("timer1sound");
  h->wait(3000);
  expectOk(h->click("menuBut1"));
  expectHolds("scene selectPage");
  for (const char* ch : {"watersoundChannel", "dryersoundChannel", "timesoundChannel"})
    expectHolds(std::string("playing ") + ch + " no");
}

TEST_F(LifecycleTest, AGameStartedAgainOnTheSameRuntimeLeavesNoHandlersOfTheOld) {
  toTitle();
  // Also points game and h at the new run, so the calls below reach it.
  start();  // a new run on the same runtime
  toTitle();
  h->move(10, 590);
  expectOk(h->press("snd_mc"));  // the old game's handlers would act on freed state here
  expectHolds("frame @snd_mc 2");
}

TEST_F(LifecycleTest, FramesDoNotAdvanceInTheBackground) {
  toTitle();
  const auto ticks = rt.scheduler().framesTicked();
  h->deactivate();
  h->wait(5000);
  EXPECT_EQ(rt.scheduler().framesTicked(), ticks);
  h->activate();
  h->wait(100);
  // 100 ms at 30 frames a second is 3 ticks; the 5 seconds in the background are not caught up.
  EXPECT_EQ(rt.scheduler().framesTicked(), ticks + 3);
}

TEST_F(LifecycleTest, TheExitPanelIsHiddenOnEveryArrivalAtTheTitle) {
  toTitle();
  main().goToScene("finalPage");
  // Opens the panel outside the title, so that the arrival has something to hide.
  h->key("back");
  main().goToScene("startPage");
  expectHolds("visible @mcExitAnim no");
}

TEST_F(LifecycleTest, MoreGamesOpensTheCarouselAndItsCloseHidesIt) {
  toTitle();
  expectHolds("visible @ad_mc2 no");
  expectOk(h->click("moregames"));
  expectHolds("visible @ad_mc2 yes");
  expectHolds("sound clicksound");
  expectHolds("scene startPage");
  expectOk(h->click("ad_mc2.close"));
  expectHolds("visible @ad_mc2 no");
}

TEST_F(LifecycleTest, AdsAreNotSupportedOnThisPlatform) {
  toTitle();
  expectHolds("log \"Ads not supported on this platform\"");
}

}  // namespace
}  // namespace game::test
