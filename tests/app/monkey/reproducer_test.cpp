// A failing monkey run leaves a replay script that fails the same way when the game runs it
// with --replay; a run that dies leaves what it had sent on the disk.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Harness.h"
#include "app/monkey/Journal.h"
#include "app/monkey/Run.h"
#include "app/monkey/StartingPoint.h"
#include "engine/Runtime.h"

namespace app::monkey {
namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& p) {
  std::ifstream in(p);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

class MonkeyReproducer : public ::testing::Test {
 protected:
  MonkeyReproducer() : dir_(fs::temp_directory_path() / ("us_monkey_test_" + std::to_string(getpid()))) {
    fs::create_directories(dir_);
  }
  ~MonkeyReproducer() override { fs::remove_all(dir_); }
  fs::path dir_;
};

// A rule the real game breaks on purpose: `cond` must hold whenever `clip` is on the stage.
std::function<std::optional<Broken>(const Harness&)> planted(std::string clip, std::string cond) {
  return [clip, cond](const Harness& h) -> std::optional<Broken> {
    if (!h.find(clip)) return std::nullopt;
    if (auto saw = h.expect(cond)) return Broken{"planted: " + cond, cond, *saw};
    return std::nullopt;
  };
}

TEST_F(MonkeyReproducer, APlantedFaultGivesAScriptThatFailsTheSameWayWithReplay) {
  std::string error;
  auto scripts = scriptPrefixes({US_SCENARIO_DIR "/play_mane1_tail2.replay", US_SCENARIO_DIR "/treats_mane4_tail3.replay"},
                                error);
  ASSERT_TRUE(scripts) << error;
  auto bot = botPlay();
  struct Case {
    const char* clip;
    const char* cond;
    StartingPoint* start;
  };
  const Case cases[] = {
      {"mcExitAnim", "visible @mcExitAnim no", bot.get()},  // keys and the close button open it
      {"dragMc", "cursor 1", bot.get()},                    // a tool or an item taken in an activity
      {"dragMc", "cursor 1", scripts.get()},
      {"iconMc2", "frame @iconMc2 2", scripts.get()},       // the chooser once the first activity is done
  };
  for (const Case& c : cases) {
    RunResult r;
    int run = 0;
    for (; run < 60 && !r.broken; ++run) {
      RunSettings s;
      s.seed = runSeed(7, run);
      s.events = 150;
      s.start = c.start;
      s.testAds = run % 2 == 1;
      s.extraRule = planted(c.clip, c.cond);
      r = runOnce(s);
    }
    ASSERT_TRUE(r.broken) << c.cond << ": no run of 60 broke it";
    EXPECT_EQ(r.broken->expect, c.cond);
    const fs::path script = dir_ / "found.replay";
    std::ofstream(script) << r.script;
    // The options the script names for itself (its seed, the ad network).
    const size_t at = r.script.find("#options: ");
    ASSERT_NE(at, std::string::npos);
    const std::string options = r.script.substr(at + 10, r.script.find('\n', at) - at - 10);
    EXPECT_NE(options.find("--seed " + std::to_string(runSeed(7, run - 1))), std::string::npos) << options;
    const std::string cmd = "SDL_AUDIODRIVER=dummy XDG_PICTURES_DIR=" + (dir_ / "pictures").string() + " " US_EXE
                            " --headless " + options + " --replay " + script.string() + " 2>" +
                            (dir_ / "err.txt").string();
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status)) << c.cond;
    EXPECT_EQ(WEXITSTATUS(status), 1) << c.cond << "\n" << r.script;
    const std::string line = "line " + std::to_string(r.failingLine) + ": " + r.broken->message + "\n";
    EXPECT_NE(read(dir_ / "err.txt").find(line), std::string::npos)
        << c.cond << ": the replay said\n" << read(dir_ / "err.txt") << "the monkey saw\n" << line;
  }
}

TEST_F(MonkeyReproducer, TheJournalIsOnTheDiskAfterEveryEventAndKeptOnlyWhenAsked) {
  const fs::path running = dir_ / "running.replay";
  {
    Journal j;
    ASSERT_TRUE(j.open(running));
    j.add("wait 10");
    j.add("click @playbut");
    j.unsend("no clip");
    j.flush();
    // What a run that dies here leaves behind.
    EXPECT_EQ(read(running), "wait 10\n# (not sent: no clip) click @playbut\n");
    j.add("key back");
    EXPECT_TRUE(j.close(dir_ / "kept.replay"));
  }
  EXPECT_FALSE(fs::exists(running));
  EXPECT_EQ(read(dir_ / "kept.replay"), "wait 10\n# (not sent: no clip) click @playbut\nkey back\n");

  Journal j;
  ASSERT_TRUE(j.open(running));
  j.add("wait 10");
  EXPECT_TRUE(j.close());
  EXPECT_FALSE(fs::exists(running));  // a run that held leaves nothing
}

}  // namespace
}  // namespace app::monkey
