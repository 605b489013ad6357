// A delayed step acts only in the visit of its scene that scheduled it: leaving by the menu
// and coming straight back must not let the earlier visit's steps act in the new one.
#include "engine/core/Trace.h"
#include "game_fixture.h"
#include "shell/activity/Activity.h"
#include "shell/activity/ActivityContext.h"

namespace game::test {
namespace {

// A small activity on the first activity's scene: its arrival schedules one step of its scene
// and one unguarded operation, each counting the times it acts.
class GuardProbe final : public Activity {
 public:
  static constexpr double kDelay = 2000;
  GuardProbe(ActivityContext& c, int& steps, int& anywhere) : c_(c) {
    c.ops().step(scene::level1, "probeStep", [&steps] { ++steps; });
    c.ops().unguarded("probeAnywhere", [&anywhere] { ++anywhere; });
  }
  const ActivityInfo& info() const override {
    static const ActivityInfo kInfo{.label = scene::level1, .menuButton = "menuBut1", .pressHandler = "probePress",
                                    .releaseHandler = "probeRelease"};
    return kInfo;
  }
  void setup() override {
    c_.after(kDelay, "probeStep");
    c_.after(kDelay, "probeAnywhere");
  }
  bool press(const eng::PointerEvent&) override { return false; }

 private:
  ActivityContext& c_;
};

struct VisitGuard : GameFixture {
  int steps = 0, anywhere = 0;
  void SetUp() override {
    plugIn = [this](Game& g) {
      g.add([this](ActivityContext& c) { return std::make_unique<GuardProbe>(c, steps, anywhere); });
    };
    start();
    toChooser();
  }
  void enter() {
    main().goToScene("level1");
    ASSERT_EQ(scene(), "level1");
  }
  void leaveByMenu() {
    main().with("menuBut1", [](eng::Clip& b) { b.setVisible(true); });
    ASSERT_FALSE(h->click("menuBut1"));
    ASSERT_EQ(scene(), "selectPage");
  }
};

TEST_F(VisitGuard, AStepActsInTheVisitThatScheduledIt) {
  enter();
  h->wait(GuardProbe::kDelay - 1);
  EXPECT_EQ(steps, 0);
  h->wait(1);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(anywhere, 1);
}

TEST_F(VisitGuard, AStepOfAnEarlierVisitDoesNothingInTheNext) {
  struct Case {
    const char* how;
    double away;  // ms in the chooser before coming back
  };
  for (Case c : {Case{"straight back", 0}, Case{"back just before the step was due", GuardProbe::kDelay - 600},
                 Case{"back after the step was due", GuardProbe::kDelay + 500}}) {
    SCOPED_TRACE(c.how);
    steps = anywhere = 0;
    enter();
    h->wait(500);
    leaveByMenu();
    h->wait(c.away);
    enter();
    // The earlier visit's step falls due by now; only the new visit's own acts, on time. The
    // unguarded operation acts whenever it comes due, as its marking says.
    h->wait(GuardProbe::kDelay - 1);
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(anywhere, 1);
    h->wait(1);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(anywhere, 2);
    leaveByMenu();
    h->wait(3000);
  }
}

TEST_F(VisitGuard, EveryEntryIsANewVisit) {
  const uint64_t before = main().ops().visit();
  enter();
  main().goToScene("selectPage");
  enter();
  EXPECT_EQ(main().ops().visit(), before + 3);
}

// The title's last intro steps skip the scene test, yet belong to the title's visit: left
// while one is pending (Play pressed as soon as it shows), it does nothing in the chooser.
struct TitleIntroLeft : GameFixture {};

TEST_F(TitleIntroLeft, APendingIntroStepDoesNothingInTheChooser) {
  ASSERT_FALSE(h->waitFor("scene startPage"));
  h->wait(750);  // funV4 has shown Play; funV5 is due at 1000 ms
  ASSERT_TRUE(clip("playbut")->visible());
  expectOk(h->click("playbut"));
  ASSERT_EQ(scene(), "selectPage");
  h->clear();
  int steps = 0;
  const int observer = rt.trace().addObserver([&](const eng::TraceEvent& e) {
    if (e.kind == "step" && e.fields.size() == 1 && e.fields[0].second == "\"funV5\"") ++steps;
  });
  h->wait(1000);
  rt.trace().removeObserver(observer);
  EXPECT_EQ(steps, 0);
  expectHolds("nolog \"Missing clip moregames\"");
  expectHolds("nosound dressupsound");
  EXPECT_EQ(scene(), "selectPage");
}

}  // namespace
}  // namespace game::test
