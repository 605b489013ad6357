// The monkey's rules and its closing probes on the real game, each with a fault planted in
// a small fixture.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/monkey/GameWorld.h"
#include "app/monkey/Invariants.h"
#include "app/monkey/Probes.h"

namespace app::monkey {
namespace {

// Runs the probes' lines on the world's harness and remembers them.
struct Lines {
  GameWorld& w;
  std::vector<std::string> sent;
  // The callable keeps a pointer to this object, so the Lines must stay in place while a probe
  // runs. A line is stored before it is played, so a line that fails is still the last entry of
  // sent.
  RunLine runner() {
    return [this](const std::string& line) {
      sent.push_back(line);
      return w.play(line);
    };
  }
};

// Each case gets a fresh world, plays to a scene, plants one change and asks firstBroken which
// rule no longer holds. The untouched rows and the dragMc row expect none, so the rules must
// accept a normal scene as well as catch a fault.
TEST(MonkeyRules, AHandlerOrAFollowingClipLeftInTheWrongSceneBreaksARule) {
  auto nothing = [](eng::Stage&) {};
  // The planted handler does nothing, since being registered is what the rule looks at. The id is
  // kept as a bare pointer, which holds because the callers pass string literals.
  auto handler = [](eng::PointerType t, const char* id) {
    return [t, id](eng::Stage& s) { s.on(t, id, [](const eng::PointerEvent&) {}); };
  };
  struct Case {
    const char* name;
    std::string_view reach;
    std::function<void(eng::Stage&)> plant;
    const char* expect;  // null: nothing broken
    const char* saw;
  };
  const Case cases[] = {
      {"the title as it is", kToTitle, nothing, nullptr, nullptr},
      {"the first activity as it is", kToLevel1, nothing, nullptr, nullptr},
      {"its press handler on the title", kToTitle, handler(eng::PointerType::Press, "downfun1"),
       "handler downfun1 no", "yes"},
      {"the chooser's handler in an activity", kToLevel1, handler(eng::PointerType::Press, "downfun10"),
       "handler downfun10 no", "yes"},
      {"another activity's move handler", kToLevel1, handler(eng::PointerType::Move, "moveFun3"),
       "handler moveFun3 no", "yes"},
      {"a clip following on the title", kToTitle, [](eng::Stage& s) { s.setFollower(s.find("playbut")); },
       "follower none", "@playbut following"},
      {"the cursor following in an activity", kToLevel1, [](eng::Stage& s) { s.setFollower(s.find("dragMc")); },
       nullptr, nullptr},
  };
  for (const Case& c : cases) {
    GameWorld w;
    // play returns an empty result when the script ran through, so ASSERT_FALSE means success
    // here.
    ASSERT_FALSE(w.play(c.reach)) << c.name;
    c.plant(w.stage());
    const std::optional<Broken> b = firstBroken(w.h);
    // Rows without an expectation leave here, because the string built from expect below must not
    // get a null pointer.
    if (!c.expect) {
      EXPECT_FALSE(b) << c.name << ": " << b->message;
      continue;
    }
    ASSERT_TRUE(b) << c.name;
    EXPECT_EQ(b->expect, c.expect) << c.name;
    EXPECT_EQ(b->message, "expected " + std::string(c.expect) + ", saw " + c.saw) << c.name;
  }
}

// The probe runs twice in one world: first with a working panel, where its four lines are pinned
// in order, then with No disabled. Both runs add to sent, so only its last entry tells how the
// second one ended.
TEST(MonkeyRules, TheExitPanelOpensWithBackAndClosesWithItsNo) {
  GameWorld w;
  ASSERT_FALSE(w.play(kToTitle));
  Lines l{w};
  EXPECT_FALSE(exitPanelCloses(w.h, l.runner()));
  EXPECT_EQ(l.sent, (std::vector<std::string>{"key back", "expect visible @mcExitAnim yes", "click @mcExitAnim.No",
                                              "expect visible @mcExitAnim no"}));

  // A No that no longer takes the pointer: the panel stays, and the probe says so.
  w.stage().find("mcExitAnim.No")->setMouseEnabled(false);
  const std::optional<Broken> b = exitPanelCloses(w.h, l.runner());
  ASSERT_TRUE(b);
  EXPECT_EQ(b->expect, "visible @mcExitAnim no");
  EXPECT_EQ(l.sent.back(), "expect visible @mcExitAnim no");
  EXPECT_NE(b->message.find("expected visible @mcExitAnim no, saw yes"), std::string::npos) << b->message;
}

TEST(MonkeyRules, TheMenuButtonReachesTheChooserThroughTheOpenPanels) {
  GameWorld w;
  ASSERT_FALSE(w.play(kToLevel1));
  // The more-games panel over the activity is closed first, as a child would.
  const auto opened = w.play("wait 1500\nclick @moregames2\nexpect visible @ad_mc2 yes\n");
  ASSERT_FALSE(opened) << *opened;
  Lines l{w};
  EXPECT_FALSE(menuReachesChooser(w.h, l.runner()));
  EXPECT_FALSE(w.play("expect scene selectPage"));
  // Stops the test before front() is called on an empty vector, which would be undefined.
  ASSERT_FALSE(l.sent.empty());
  EXPECT_EQ(l.sent.front(), "click @ad_mc2.close");

  // A menu button that takes no press: the probe gives up after its few seconds.
  ASSERT_FALSE(w.play("wait 1200\nclick @iconMc1\nexpect scene level1\n"));
  w.stage().find("menuBut1")->setMouseEnabled(false);
  // Taken from the game's clock, not the wall clock, because the probe waits in game time. A
  // difference below kReachChooserMs would mean it gave up early.
  const eng::Micros start = w.rt.clock().now();
  const std::optional<Broken> b = menuReachesChooser(w.h, l.runner());
  ASSERT_TRUE(b);
  EXPECT_EQ(b->expect, "scene selectPage");
  EXPECT_NE(b->message.find("expected scene selectPage, saw scene level1"), std::string::npos) << b->message;
  EXPECT_GE(w.rt.clock().now() - start, eng::msToMicros(kReachChooserMs));
}

// Two starting points outside the activities: a world in which nothing has been played, and one
// run from a replay file until finalPage. From both the probe must report nothing broken and leave
// startPage showing.
TEST(MonkeyRules, FromTheLogoTheTitleAndFromTheClosingScreenReplay) {
  GameWorld logo;
  Lines l{logo};
  EXPECT_FALSE(menuReachesChooser(logo.h, l.runner()));
  EXPECT_FALSE(logo.play("expect scene startPage"));

  GameWorld closing;
  ASSERT_FALSE(closing.playUntil(US_SCENARIO_DIR "/treats_mane1_tail2.replay", "finalPage"));
  Lines c{closing};
  EXPECT_FALSE(menuReachesChooser(closing.h, c.runner()));
  EXPECT_FALSE(closing.play("expect scene startPage"));
  EXPECT_EQ(c.sent.front(), "click @replayBut");
}

}  // namespace
}  // namespace app::monkey
