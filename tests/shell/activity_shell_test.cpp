// How the shell hosts a plugged-in activity, shown on a probe: its handlers go on at the
// arrival and come off when it is left, the menu button leaves without reaching it, its loops
// stop, a later activity on the same scene takes the place of the earlier one, and a finish
// follows the scene flow.
#include <string>
#include <vector>

#include "game_fixture.h"
#include "shell/activity/Activity.h"
#include "shell/activity/ActivityContext.h"

namespace game::test {
namespace {

constexpr const char* kLoops[] = {"watersoundChannel"};
constexpr ActivityInfo kProbeInfo{.label = scene::level1,
                                  .menuButton = "menuBut1",
                                  .pressHandler = "probePress",
                                  .releaseHandler = "probeRelease",
                                  .moveHandler = "probeMove",
                                  .loops = kLoops};

class Probe final : public Activity {
 public:
  Probe(ActivityContext& c, std::vector<std::string>& log, std::string name) : c_(c), log_(log), name_(std::move(name)) {}
  const ActivityInfo& info() const override { return kProbeInfo; }
  void setup() override {
    // The shell's arrival has run: the music is on and the menu button is live.
    log_.push_back(name_ + " setup" + (c_.sounds().playing("bgChannel") ? " after music" : ""));
  }
  bool press(const eng::PointerEvent& e) override {
    log_.push_back(name_ + " press " + (e.target ? e.target->name() : ""));
    return false;
  }
  void release(const eng::PointerEvent&) override { log_.push_back(name_ + " release"); }
  void move(const eng::PointerEvent&) override { ++moves; }
  int moves = 0;

 private:
  ActivityContext& c_;
  std::vector<std::string>& log_;
  std::string name_;
};

struct Hosting : GameFixture {
  std::vector<std::string> log;
  std::vector<std::string> probes = {"probe"};
  void SetUp() override {
    plugIn = [this](Game& g) {
      for (const std::string& n : probes)
        g.add([this, n](ActivityContext& c) { return std::make_unique<Probe>(c, log, n); });
    };
    start();
    toChooser();
  }
  bool listening() {
    return rt.stage().hasListener(eng::PointerType::Press, "probePress") &&
           rt.stage().hasListener(eng::PointerType::Release, "probeRelease") &&
           rt.stage().hasListener(eng::PointerType::Move, "probeMove");
  }
  void enter() {
    main().goToScene("level1");
    main().with("menuBut1", [](eng::Clip& b) { b.setVisible(true); });
  }
};

TEST_F(Hosting, TheArrivalInstallsTheHandlersThenRunsTheActivitysSetup) {
  EXPECT_FALSE(listening());
  enter();
  EXPECT_TRUE(listening());
  ASSERT_EQ(log, std::vector<std::string>{"probe setup after music"});
  h->press(400, 300);
  h->release(400, 300);
  EXPECT_EQ(log.size(), 3u);
  EXPECT_EQ(log.back(), "probe release");
}

TEST_F(Hosting, TheMenuButtonLeavesWithoutReachingTheActivityAndStopsItsLoops) {
  enter();
  main().ops().run("showersound");
  expectHolds("playing watersoundChannel yes");
  log.clear();
  h->clear();
  ASSERT_FALSE(h->press("menuBut1"));
  EXPECT_EQ(scene(), "selectPage");
  EXPECT_TRUE(log.empty()) << log.front();
  expectHolds("sound clicksound");
  expectHolds("playing watersoundChannel no");
  EXPECT_FALSE(listening());
  h->move(100, 100);
  h->press(100, 100);
  EXPECT_TRUE(log.empty()) << "a handler of the scene left behind";
}

TEST_F(Hosting, ALaterActivityOnTheSameSceneTakesThePlaceOfTheEarlier) {
  probes = {"first", "second"};
  start();
  toChooser();
  enter();
  EXPECT_EQ(log, std::vector<std::string>{"second setup after music"});
}

TEST_F(Hosting, AFinishTakesTheHandlersOffAndGoesOnByTheSceneFlow) {
  enter();
  main().context().finish();
  EXPECT_EQ(scene(), "selectPage");
  EXPECT_EQ(main().state().selectNo1, 1);
  EXPECT_FALSE(listening());
}

TEST_F(Hosting, TheContextLeavesByTheMenuAsTheButtonDoes) {
  enter();
  h->clear();
  main().context().leaveByMenu();
  EXPECT_EQ(scene(), "selectPage");
  expectHolds("sound clicksound");
  EXPECT_FALSE(listening());
  EXPECT_EQ(main().state().selectNo1, 0);
}

}  // namespace
}  // namespace game::test
