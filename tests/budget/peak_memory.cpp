// The memory budget of the game as it grows: plays a replay headless and fails when the
// process's own peak resident memory went over the budget.
//
//   peak-memory-test SCRIPT.replay BUDGET_MB
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/HeadlessGame.h"
#include "app/PeakMemory.h"
#include "app/Replay.h"
#include "app/ReplayScript.h"
#include "engine/display/FrameStore.h"

// Exits with 2 when the arguments, script or budget cannot be used, and with 1 when the replay
// fails, no peak can be measured or the peak is over the budget. A peak exactly at the budget
// passes with 0.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SCRIPT.replay BUDGET_MB\n", argv[0]);
    return 2;
  }
  const app::ParsedScript script = app::loadScript(argv[1]);
  const double budgetMb = std::atof(argv[2]);
  // atof gives 0 for text that is not a number, so the test for a positive value refuses "abc",
  // "0" and "-5" alike; written as !(x > 0), it refuses NaN too.
  if (!script.ok() || !(budgetMb > 0)) {
    std::fprintf(stderr, "%s\n", script.ok() ? "the budget must be a number of MB" : script.error->describe().c_str());
    return 2;
  }
  int code = 0;
  {
    // The block ends the game before the peak is read, so its teardown counts as well. A failed
    // replay does not return here: the figures below are still printed.
    app::HeadlessGame g;
    std::ostringstream err;
    code = app::Replay(g.harness(), {}).run(script.script, err);
    if (code != app::kReplayOk) std::fprintf(stderr, "the replay failed: %s", err.str().c_str());
  }
  const std::optional<double> peak = app::peakMemoryMb();
  if (!peak) {
    std::fprintf(stderr, "no measure of the process's peak memory\n");
    return 1;
  }
  const double peakMb = *peak;
  const eng::FrameStore& frames = eng::FrameStore::shared();
  std::printf("peak memory %.1f MB of %.0f MB (%.2f of the budget); painted frames held at most %.1f MB of %.1f MB, %llu painted\n",
              peakMb, budgetMb, peakMb / budgetMb, double(frames.peakBytes()) / (1 << 20),
              double(frames.budget()) / (1 << 20), (unsigned long long)frames.painted());
  if (code != app::kReplayOk) return 1;
  return peakMb <= budgetMb ? 0 : 1;
}
