// The memory budget a replay holds the game to: `expect memory below MB`, read from the
// process's own peak resident memory and told whether it held or not.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "app/HarnessFixture.h"
#include "app/PeakMemory.h"
#include "app/Replay.h"

namespace app {
namespace {

// The kernel's own high-water mark of this process's resident memory, in MB.
double kernelPeakMb() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024;
  return -1;
}

TEST(PeakMemory, IsTheProcesssHighWaterMarkInMegabytes) {
  const std::optional<double> before = peakMemoryMb();
  const double kernel = kernelPeakMb();
  const std::optional<double> after = peakMemoryMb();
  ASSERT_TRUE(before && after);
  ASSERT_GT(kernel, 1) << "no VmHWM in /proc/self/status";
  EXPECT_GT(*before, 1);
  EXPECT_LE(*before, *after);
  // The same measure in the same unit as the kernel's, read between the two (the peak only
  // grows; the kernel's two counts of resident pages differ by some pages a thread).
  EXPECT_GE(kernel, *before - 4);
  EXPECT_LE(kernel, *after + 4);
}

TEST(PeakMemory, TellsItsShareOfTheBudget) {
  EXPECT_EQ(peakAgainstBudget(150.46, 160), "peak memory 150.5 MB, 0.94 of 160 MB");
  EXPECT_EQ(peakAgainstBudget(166.2, 160), "peak memory 166.2 MB, 1.04 of 160 MB");
  EXPECT_EQ(peakAgainstBudget(50, 0.5), "peak memory 50.0 MB, 100.00 of 0.5 MB");
  EXPECT_EQ(peakAgainstBudget(50, 0), "peak memory 50.0 MB, over a budget of 0 MB");
}

class MemoryConditionTest : public HarnessWorld {
 protected:
  int run(const std::string& text) {
    ParsedScript p = parseScript(text);
    EXPECT_TRUE(p.ok()) << p.error->describe();
    err.str("");
    return Replay(h, {}).run(p.script, err);
  }
  std::ostringstream err;
};

TEST_F(MemoryConditionTest, HoldsWithinTheBudgetAndFailsOverItTellingThePeakEitherWay) {
  struct Case {
    const char* script;
    int code;
    const char* said;  // stderr, as a pattern; PEAK stands for the figure
  };
  const Case cases[] = {
      {"wait 10\nexpect memory below 100000\n", kReplayOk, "line 2: peak memory PEAK MB, 0.00 of 100000 MB\n"},
      {"waitfor memory below 100000 50\n", kReplayOk, "line 1: peak memory PEAK MB, 0.00 of 100000 MB\n"},
      {"expect memory below 0.5\nwait 10\n", kReplayFailed,
       "line 1: expected memory below 0.5, saw peak memory PEAK MB, [0-9.]+ of 0.5 MB\n"},
      {"waitfor memory below 0.5 100\n", kReplayFailed,
       "line 1: expected memory below 0.5 within 100 ms, saw peak memory PEAK MB, [0-9.]+ of 0.5 MB\n"},
      {"expect memory below -1\n", kReplayFailed,
       "line 1: expected memory below -1, saw peak memory PEAK MB, over a budget of -1 MB\n"},
  };
  for (const Case& c : cases) {
    const std::regex pattern(std::regex_replace(c.said, std::regex("PEAK"), "([0-9]+\\.[0-9])"));
    const double before = *peakMemoryMb();
    EXPECT_EQ(run(c.script), c.code) << c.script << err.str();
    const double after = *peakMemoryMb();
    std::smatch m;
    const std::string said = err.str();
    ASSERT_TRUE(std::regex_match(said, m, pattern)) << c.script << "said: " << said;
    // The figure told is the process's own peak at that moment (to a tenth of a MB).
    EXPECT_GE(std::stod(m[1]), before - 0.05) << c.script;
    EXPECT_LE(std::stod(m[1]), after + 0.05) << c.script;
  }
}

TEST_F(MemoryConditionTest, OtherConditionsTellNothingWhenTheyHold) {
  EXPECT_EQ(run("expect scene first\nwaitfor frame @anim 3 1000\n"), kReplayOk);
  EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace app
