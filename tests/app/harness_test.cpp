/*
 * Runs scripted-play commands and conditions against a small fixture world and pins down the exact
 * failure texts, the events that reach the stage and the game time spent. A test changes the
 * runtime, the clips or the game directly, or acts through the harness, and then asks the harness
 * what it sees. Outcomes are optional strings that are empty on success and hold the reason
 * otherwise, so ASSERT_FALSE on a call means that it worked. Harness times are in milliseconds
 * while the clock counts microseconds. Waits within a test add up, so later expected times depend
 * on the earlier steps.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "app/Harness.h"
#include "app/Numbers.h"
#include "app/HarnessFixture.h"
#include "app/TraceWriter.h"
#include "engine/core/Log.h"
#include "engine/core/Trace.h"
#include "engine/platform/UrlOpener.h"

namespace app {
namespace {

// The empty subclass gives these tests their own suite name; the world itself comes from
// HarnessWorld, which other suites derive from too.
class HarnessTest : public HarnessWorld {};

TEST_F(HarnessTest, EveryExpectFormHoldsOrSaysWhatItSaw) {
  // These three calls feed the log, sound and opened conditions below. Opening the address also
  // writes a log line, which is why the failed search for "bye" lists two lines. The clock has not
  // moved, so they are reported at 0 ms.
  eng::logLine("hello");
  rt.trace().sound("rollsound", "Roll", "fx");
  eng::UrlOpener(&rt.trace()).open("https://example.com/");

  struct Case {
    const char* body;
    const char* failure;  // null: it holds
  };
  // Numbers are compared with a small tolerance: y 100.009 holds for a clip at 100, while x 100.5
  // fails. A path that does not resolve fails even where the condition asks about a property, and
  // the message names the longest part that did resolve.
  const Case cases[] = {
      {"scene first", nullptr},
      {"scene second", "expected scene second, saw scene first"},
      {"frame @box 1", nullptr},
      {"frame @box 2", "expected frame @box 2, saw frame 1"},
      {"label @ first", nullptr},
      {"label @ second", "expected label @ second, saw label first"},
      {"label @box \"\"", nullptr},
      {"visible @hidden no", nullptr},
      {"visible @hidden yes", "expected visible @hidden yes, saw no"},
      {"exists @panel.inner yes", nullptr},
      {"exists @panel.nope no", nullptr},
      {"exists @panel.inner no", "expected exists @panel.inner no, saw @panel.inner there"},
      {"exists @panel.nope.x yes", "expected exists @panel.nope.x yes, saw no clip at @panel.nope.x (resolved up to @panel)"},
      {"prop @box x 100", nullptr},
      {"prop @box y 100.009", nullptr},
      {"prop @box x 100.5", "expected prop @box x 100.5, saw x 100"},
      {"prop @panel.inner scaleX 1", nullptr},
      {"prop @hidden alpha 0.5", "expected prop @hidden alpha 0.5, saw alpha 1"},
      {"field count 3", nullptr},
      {"field count 4", "expected field count 4, saw 3"},
      {"field nofield 1", "expected field nofield 1, saw no field nofield"},
      {"log \"hello\"", nullptr},
      {"log \"bye\"", "expected log \"bye\", saw only \"hello\", \"Would open https://example.com/\" since the last clear"},
      {"nolog \"bye\"", nullptr},
      {"nolog \"hello\"", "expected nolog \"hello\", saw it at 0 ms"},
      {"sound rollsound", nullptr},
      {"sound clicksound", "expected sound clicksound, saw only rollsound since the last clear"},
      {"nosound clicksound", nullptr},
      {"nosound rollsound", "expected nosound rollsound, saw it at 0 ms"},
      {"playing bg1 yes", nullptr},
      {"playing bg1 no", "expected playing bg1 no, saw yes"},
      {"playing bg9 yes", "expected playing bg9 yes, saw no channel bg9"},
      {"volume bg1 0.4", nullptr},
      {"volume bg1 1", "expected volume bg1 1, saw 0.4"},
      {"volume bg9 1", "expected volume bg9 1, saw no channel bg9"},
      {"cursor 1", nullptr},
      {"cursor 8", "expected cursor 8, saw frame 1"},
      {"pointer shown", nullptr},
      {"pointer hidden", "expected pointer hidden, saw shown"},
      {"follower none", nullptr},
      {"follower @dragMc", "expected follower @dragMc, saw none following"},
      {"handler downfun1 no", nullptr},
      {"handler downfun1 yes", "expected handler downfun1 yes, saw no"},
      {"framerate 30", nullptr},
      {"framerate 0", "expected framerate 0, saw 30"},
      {"exited no", nullptr},
      {"exited yes", "expected exited yes, saw no"},
      {"opened \"https://example.com/\"", nullptr},
      {"opened \"https://other/\"", "expected opened \"https://other/\", saw only \"https://example.com/\" since the last clear"},
      {"opened none", "expected opened none, saw only \"https://example.com/\" since the last clear"},
      {"frame @nope 1", "expected frame @nope 1, saw no clip at @nope (no part of it resolves)"},
      {"visible @panel.inner.deep yes", "expected visible @panel.inner.deep yes, saw no clip at @panel.inner.deep (resolved up to @panel.inner)"},
      {"bogus", "bad condition \"bogus\": unknown condition \"bogus\""},
  };
  for (const Case& c : cases) {
    Outcome o = h.expect(c.body);
    // The streamed *o is evaluated only when the assertion fails, which is just when the optional
    // holds a text. In the other branch "(held)" stands in for an empty outcome, so a condition
    // that wrongly holds shows up as a readable mismatch.
    if (!c.failure)
      EXPECT_FALSE(o) << c.body << ": " << *o;
    else
      EXPECT_EQ(o.value_or("(held)"), c.failure) << c.body;
  }
}

TEST_F(HarnessTest, FollowerAndHandlerSeeWhatFollowsAndWhatIsInstalled) {
  rt.stage().setFollower(&clip("dragMc"));
  rt.stage().on(eng::PointerType::Release, "upfun1", [](const eng::PointerEvent&) {});
  EXPECT_EQ(h.expect("follower @dragMc"), std::nullopt);
  EXPECT_EQ(h.expect("follower none").value_or("(held)"), "expected follower none, saw @dragMc following");
  EXPECT_EQ(h.expect("follower @box").value_or("(held)"), "expected follower @box, saw @dragMc following");
  EXPECT_EQ(h.expect("handler upfun1 yes"), std::nullopt);
  // Removal goes by the same event type and name as the installation, so both must match for the
  // condition to turn back to no.
  rt.stage().off(eng::PointerType::Release, "upfun1");
  EXPECT_EQ(h.expect("handler upfun1 no"), std::nullopt);
}

// The expected lines are plain input with targets already resolved: a click becomes a press and a
// release at the centre of the box, and a key name becomes its number. Such a list can be played
// back without looking up clips again.
TEST_F(HarnessTest, OnInputTellsEveryInputAsTheLineThatDeliversTheSame) {
  std::vector<std::string> lines;
  h.onInput([&](const std::string& l) { lines.push_back(l); });
  h.wait(1000.0 / 30);
  ASSERT_FALSE(h.click("@box"));
  ASSERT_FALSE(h.move(10.25, 20));
  EXPECT_TRUE(h.click("@nope")) << "a target that does not resolve delivers nothing";
  // A waitFor is told as the time it really took. Frame 4 comes at 100 ms and 33.333 ms have
  // already passed, so the line is "wait 66.667"; the failing one after it uses up its whole limit
  // and gives "wait 100".
  ASSERT_FALSE(h.waitFor("frame @anim 4", 1000));
  EXPECT_TRUE(h.waitFor("frame @anim 99", 100));
  ASSERT_FALSE(h.key("back"));
  h.deactivate();
  h.activate();
  // A wait of zero gives no line, and after the callback is taken away the wait of 5 gives none
  // either.
  h.wait(0);
  h.onInput(nullptr);
  h.wait(5);
  EXPECT_EQ(lines, (std::vector<std::string>{"wait 33.333", "press 150 150", "release 150 150", "move 10.25 20",
                                             "wait 66.667", "wait 100", "key 16777238", "deactivate", "activate"}));
}

TEST_F(HarnessTest, ChangesAreSeenAndClearForgets) {
  // State is changed behind the harness's back, which shows that conditions read the live runtime
  // and game rather than anything remembered from the harness's own actions.
  clip("").gotoAndStop("second");
  clip("hidden").setVisible(true);
  clip("box").setAlpha(0.25);
  rt.stage().setSystemPointerShown(false);
  rt.stage().requestExit();
  rt.setFrameRate(0);
  game.channels["bg1"] = {false, 0};
  for (const char* body : {"scene second", "visible @hidden yes", "prop @box alpha 0.25", "pointer hidden",
                           "exited yes", "framerate 0", "playing bg1 no", "volume bg1 0"})
    EXPECT_FALSE(h.expect(body)) << body << ": " << *h.expect(body);

  eng::logLine("one");
  rt.trace().sound("clicksound", "Click", "fx");
  // Clearing drops the remembered logs, sounds and addresses, so the positive forms now fail with
  // a "since the last clear" text and the negative forms hold.
  h.clear();
  EXPECT_EQ(h.expect("log \"one\"").value_or(""), "expected log \"one\", saw no log lines since the last clear");
  EXPECT_EQ(h.expect("sound clicksound").value_or(""), "expected sound clicksound, saw no sounds since the last clear");
  EXPECT_EQ(h.expect("opened \"x:y\"").value_or(""), "expected opened \"x:y\", saw no addresses opened since the last clear");
  EXPECT_FALSE(h.expect("opened none"));
  EXPECT_FALSE(h.expect("nolog \"one\""));
}

TEST_F(HarnessTest, WaitAdvancesExactlyAndWaitforStopsAtTheFirstFrameThatHolds) {
  h.wait(100);
  // 100 ms is 100000 on the clock. At 30 frames a second three ticks fit, the last one exactly at
  // the end, so a clip that began on frame 1 stands on frame 4.
  EXPECT_EQ(rt.clock().now(), 100000);
  EXPECT_EQ(clip("anim").currentFrame(), 4);  // ticks at 33.3, 66.7 and 100 ms

  ASSERT_FALSE(h.waitFor("frame @anim 6"));
  EXPECT_EQ(rt.clock().now(), 166667);  // the fifth tick

  // The delay starts at 166.667 ms and fires at 416.667 ms, between the ticks at 400 and 433.333
  // ms. The condition is seen to hold at the later tick, not at the moment the field changes.
  rt.scheduler().after(250, [this] { game.fields["count"] = 9; });
  ASSERT_FALSE(h.waitFor("field count 9", 1000));
  EXPECT_EQ(rt.clock().now(), 433333);  // the first tick after 416.7 ms

  // Already true: no time passes.
  ASSERT_FALSE(h.waitFor("field count 9", 1000));
  EXPECT_EQ(rt.clock().now(), 433333);
}

TEST_F(HarnessTest, WaitforFailsAtItsLimitWithWhatItSaw) {
  // The failure text gains the limit, "within 100 ms", and tells the state at the end of the wait.
  EXPECT_EQ(h.waitFor("frame @anim 99", 100).value_or(""),
            "expected frame @anim 99 within 100 ms, saw frame 4");
  EXPECT_EQ(rt.clock().now(), 100000);
  // Without frames the limit is still kept, and delays still run.
  rt.setFrameRate(0);
  bool ran = false;
  rt.scheduler().after(50, [&] { ran = true; });
  EXPECT_TRUE(h.waitFor("scene second", 200));
  EXPECT_TRUE(ran);
  // The clock stood at 100 ms after the first failure, and the full 200 ms limit is added even
  // though no frame ticks.
  EXPECT_EQ(rt.clock().now(), 300000);
}

TEST_F(HarnessTest, ClickGoesToTheCentreOfTheTargetAndTheRuntimeCatchesUp) {
  int clicks = 0;
  bool followUp = false;
  eng::Point pressedAt;
  clip("box").on(eng::PointerType::Click, "t", [&](const eng::PointerEvent&) { ++clicks; });
  clip("box").on(eng::PointerType::Press, "t", [&](const eng::PointerEvent& e) {
    pressedAt = {e.stageX, e.stageY};
    // The delay is set from inside the press handler, so it can run only if the harness lets due
    // work run after delivering input.
    rt.scheduler().after(0, [&] { followUp = true; });
  });
  ASSERT_FALSE(h.click("@box"));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(pressedAt.x, 150);
  EXPECT_EQ(pressedAt.y, 150);
  EXPECT_TRUE(followUp);  // the zero delay ran, at the same game time
  EXPECT_EQ(rt.clock().now(), 0);

  // Press and release without a target stay where the pointer is.
  ASSERT_FALSE(h.move(120, 130));
  ASSERT_FALSE(h.press());
  ASSERT_FALSE(h.release());
  // The point 120, 130 still lies on the box, so the separate press and release make a second
  // click there.
  EXPECT_EQ(clicks, 2);
  EXPECT_EQ(pressedAt.x, 120);
  EXPECT_EQ(rt.stage().pointer().y, 130);

  // An unresolved target returns the reason and delivers nothing, so the count stays at 2.
  EXPECT_EQ(h.click("@box.nothing").value_or(""), "no clip at @box.nothing (resolved up to @box)");
  EXPECT_EQ(clicks, 2);
}

TEST_F(HarnessTest, PressAndReleaseElsewhereMoveThePointerThereOnceFirst) {
  std::vector<std::string> seen;
  // One name is used for three event types. The expected list needs all three handlers to stay
  // installed, so a name is distinct only within its type.
  for (auto type : {eng::PointerType::Move, eng::PointerType::Press, eng::PointerType::Release})
    rt.stage().on(type, "seen", [&](const eng::PointerEvent& e) {
      seen.push_back(std::string(eng::pointerTypeName(e.type)) + " " + formatNumber(e.stageX));
    });
  ASSERT_FALSE(h.press("@box"));        // from outside the stage: it moves there
  ASSERT_FALSE(h.release("@box"));      // already there: no move
  ASSERT_FALSE(h.release(20, 20));      // elsewhere: it moves there
  ASSERT_FALSE(h.click("@panel.inner"));
  EXPECT_EQ(seen, (std::vector<std::string>{"move 150", "press 150", "release 150", "move 20", "release 20",
                                            "move 435", "press 435", "release 435"}));
}

TEST_F(HarnessTest, HotPutsTheCursorsHotSpotOnTheTarget) {
  // No cursor following: a plain move to the centre.
  ASSERT_FALSE(h.hot("@box"));
  EXPECT_EQ(rt.stage().pointer().x, 150);
  EXPECT_EQ(rt.stage().pointer().y, 150);

  rt.stage().setFollower(&clip("dragMc"));
  ASSERT_FALSE(h.hot("@panel.inner"));  // inner's box: 410..460, 310..360
  // The hot spot is the centre of hitMc, which sits 25 right of and 35 below the pointer that
  // dragMc follows. To bring it to 435, 335 the pointer has to go to 410, 300.
  const eng::Point hot = clip("dragMc.hitMc").stageBounds().centre();
  EXPECT_DOUBLE_EQ(hot.x, 435);
  EXPECT_DOUBLE_EQ(hot.y, 335);
  EXPECT_DOUBLE_EQ(rt.stage().pointer().x, 435 - 25);
  EXPECT_DOUBLE_EQ(rt.stage().pointer().y, 335 - 35);
}

TEST_F(HarnessTest, RubKeepsTheHotSpotOverTheTargetAlternatingTwoPoints) {
  rt.stage().setFollower(&clip("dragMc"));
  int moves = 0, over = 0;
  std::vector<eng::Point> seen;
  rt.stage().on(eng::PointerType::Move, "count", [&](const eng::PointerEvent& e) {
    ++moves;
    // The overlap is tested during each move and added as 0 or 1, so six moves with six overlaps
    // mean that the tool never left the box while rubbing.
    over += clip("dragMc.hitMc").overlaps(clip("box"));
    seen.push_back({e.stageX, e.stageY});
  });
  ASSERT_FALSE(h.rub("@box", 6));
  EXPECT_EQ(moves, 6);
  EXPECT_EQ(over, 6);
  ASSERT_EQ(seen.size(), 6u);
  // Strokes 0 and 2 share one point and strokes 1 and 3 the other. The two points must differ, or
  // the pointer would not really travel.
  EXPECT_NE(seen[0].x, seen[1].x);
  EXPECT_EQ(seen[0].x, seen[2].x);
  EXPECT_EQ(seen[1].y, seen[3].y);
  EXPECT_EQ(h.rub("@gone", 3).value_or(""), "no clip at @gone (no part of it resolves)");
}

TEST_F(HarnessTest, KeysAndLifecycleReachTheStage) {
  std::vector<int> codes;
  rt.stage().onKey("k", [&](eng::KeyEvent& e) { codes.push_back(e.code); });
  int down = 0, up = 0;
  rt.stage().onDeactivate("d", [&] { ++down; });
  rt.stage().onActivate("a", [&] { ++up; });
  // A single letter is sent as its capital's code, so "q" arrives as 'Q', and a number is passed
  // on as the code itself. Other names must be known ones, as "enter" shows.
  for (const char* k : {"back", "menu", "home", "escape", "space", "q", "95"}) EXPECT_FALSE(h.key(k)) << k;
  EXPECT_EQ(codes, (std::vector<int>{eng::key::Back, eng::key::Menu, eng::key::Home, eng::key::Escape,
                                     eng::key::Space, 'Q', 95}));
  EXPECT_EQ(h.key("enter").value_or(""), "unknown key \"enter\"");
  h.deactivate();
  h.activate();
  EXPECT_EQ(down, 1);
  EXPECT_EQ(up, 1);
}

TEST_F(HarnessTest, ShotWritesAPngOfTheRequestedSize) {
  const auto dir = std::filesystem::temp_directory_path() / "harness_shot_test";
  std::filesystem::create_directories(dir);
  const std::string file = (dir / "frame.png").string();
  ASSERT_FALSE(h.shot(file, 200, 150));
  std::ifstream in(file, std::ios::binary);
  // Unsigned bytes matter for the shifts below: the width's last byte is 200, which a signed char
  // would turn into a negative number. The 24 bytes reach just to the end of the height.
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  ASSERT_TRUE(in);
  EXPECT_EQ(head[1], 'P');
  EXPECT_EQ(head[2], 'N');
  EXPECT_EQ(head[3], 'G');
  EXPECT_EQ((head[16] << 24) | (head[17] << 16) | (head[18] << 8) | head[19], 200);  // IHDR width
  EXPECT_EQ((head[20] << 24) | (head[21] << 16) | (head[22] << 8) | head[23], 150);  // and height
  std::filesystem::remove_all(dir);
  // A folder that cannot be written to comes back as a failure text.
  EXPECT_TRUE(h.shot("/nonexistent/dir/frame.png"));
}

TEST_F(HarnessTest, DumpWritesTheClipsStateAsOneTraceEvent) {
  std::vector<std::string> lines;
  int obs = rt.trace().addObserver(
      [&](const eng::TraceEvent& e) { lines.push_back(TraceWriter::line(e, rt.clock().now())); });
  clip("panel").setButtonMode(true);
  ASSERT_FALSE(h.dump("@panel"));
  EXPECT_EQ(h.dump("@panel.x").value_or(""), "no clip at @panel.x (resolved up to @panel)");
  // The observer holds a reference to the local list while the runtime belongs to the fixture and
  // outlives it, so it is removed here. One line after two dumps shows that the failed one wrote
  // no event.
  rt.trace().removeObserver(obs);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0],
            "{\"t\":0,\"e\":\"dump\",\"path\":\"panel\",\"frame\":1,\"label\":\"\",\"x\":400,\"y\":300,"
            "\"scaleX\":1,\"scaleY\":1,\"alpha\":1,\"visible\":true,\"mouseEnabled\":true,"
            "\"mouseChildren\":true,\"buttonMode\":true,\"bounds\":[400,300,600,400],"
            "\"children\":[\"inner\"]}");
}

}  // namespace
}  // namespace app
