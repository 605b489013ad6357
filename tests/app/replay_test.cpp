/*
 * Runs short scripts through Replay on the fixture's stage and checks the result code, the error
 * text and the side effects. The helper parses the text, clears the error stream and runs the
 * commands on the shared harness, so state left by one run is still there for the next run in the
 * same test. A counting host takes the window's place to show how often a run pumps and presents.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <sstream>

#include "app/HarnessFixture.h"
#include "app/Replay.h"
#include "engine/platform/Host.h"

namespace app {
namespace {

class ReplayTest : public HarnessWorld {
 protected:
  int run(const std::string& text, Replay::Options opt = {}) {
    ParsedScript p = parseScript(text);
    EXPECT_TRUE(p.ok()) << p.error->describe();
    // Cleared here so that a check sees the messages of the latest run alone.
    err.str("");
    return Replay(h, std::move(opt)).run(p.script, err);
  }
  std::ostringstream err;
};

// Counts what the replay asks of a window.
class CountingHost : public eng::Host {
 public:
  int pumps = 0, presents = 0;
  bool quit = false;
  void pump() override { ++pumps; }
  void present() override { ++presents; }
  bool quitRequested() const override { return quit; }
  int runRealTime() override { return 0; }
};

TEST_F(ReplayTest, RunsEveryCommandUntilTheFirstFailedExpectation) {
  int clicks = 0;
  clip("box").on(eng::PointerType::Click, "t", [&](const eng::PointerEvent&) { ++clicks; });
  const std::string script =
      "click @box\n"
      "wait 100\n"
      "expect frame @anim 4\n"
      "# a comment line\n"
      "expect scene second\n"
      "click @box\n";
  EXPECT_EQ(run(script), kReplayFailed);
  EXPECT_EQ(err.str(), "line 5: expected scene second, saw scene first\n");
  EXPECT_EQ(clicks, 1);  // nothing after the failure ran
  EXPECT_EQ(run("waitfor frame @anim 6 1000\nrub @box 3\nhot @box\nkey back\ndeactivate\nactivate\nclear\n"),
            kReplayOk);
  EXPECT_EQ(err.str(), "");
}

TEST_F(ReplayTest, TargetsThatDoNotResolveFailAndUnwritableShotsAreMalformed) {
  EXPECT_EQ(run("wait 1\nmove @panel.gone\n"), kReplayFailed);
  EXPECT_EQ(err.str(), "line 2: no clip at @panel.gone (resolved up to @panel)\n");
  EXPECT_EQ(run("shot /nonexistent/dir/x.png\n"), kReplayMalformed);
  EXPECT_EQ(err.str(), "line 1: cannot write /nonexistent/dir/x.png\n");
}

TEST_F(ReplayTest, AWindowIsPumpedAndPresentedAfterEveryCommandAndFrame) {
  CountingHost host;
  int after = 0;
  Replay::Options opt;
  // The options refer to this test's locals. run takes them by value, so the same set serves again
  // below.
  opt.window = &host;
  opt.onStep = [&] { ++after; };
  EXPECT_EQ(run("wait 100\nmove 1 1\n", opt), kReplayOk);
  EXPECT_EQ(host.presents, 3 + 2);  // three frames in 100 ms, two commands
  EXPECT_EQ(after, host.presents);
  EXPECT_EQ(host.pumps, host.presents);

  // The replay notices the request at its first command and does not go on to the second.
  host.quit = true;
  EXPECT_EQ(run("move 2 2\nmove 3 3\n", opt), kReplayFailed);
  EXPECT_EQ(err.str(), "line 1: the window was closed\n");
}

TEST_F(ReplayTest, InRealTimeGameTimeKeepsPaceWithTheWallClock) {
  Replay::Options opt;
  opt.realTime = true;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(run("wait 120\n", opt), kReplayOk);
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(120));
  const auto again = std::chrono::steady_clock::now();
  // Real time is off by default: 120 ms of game time must pass in under 100 ms of real time.
  EXPECT_EQ(run("wait 120\n"), kReplayOk);  // as fast as it can
  EXPECT_LT(std::chrono::steady_clock::now() - again, std::chrono::milliseconds(100));
}

}  // namespace
}  // namespace app
