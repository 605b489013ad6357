// Whether the game's memory grows from one playthrough to the next: plays whole playthroughs
// headless, each ending with the closing screen's Replay (a replay script of them, or the
// autoplay bot for ROUNDS of them), reads the process's resident memory (VmRSS) as each Replay
// leaves the closing screen, and fails when the last reading passes the one after Replay WARM
// by more than ALLOWED_MB. The first playthroughs paint and keep pictures never shown before
// (the art's caches warm up); WARM (default 2) is where that is done.
//
//   round-memory SCRIPT.replay ALLOWED_MB [WARM]
//   round-memory --autoplay ROUNDS ALLOWED_MB [WARM]
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Harness.h"
#include "app/HeadlessGame.h"
#include "app/Replay.h"
#include "app/ReplayScript.h"
#include "app/autoplay/Runner.h"

namespace {

// The process's resident memory in MB, from /proc/self/status, once the heap has handed its
// free pages back (so that what a busy moment freed does not count); -1 when it cannot be read.
double residentMb() {
  malloc_trim(0);
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmRSS:") {
      double kb = -1;
      status >> kb;
      return kb / 1024;
    }
    status.ignore(1 << 12, '\n');
  }
  return -1;
}

}  // namespace

int main(int argc, char** argv) {
  const bool bot = argc > 1 && std::string(argv[1]) == "--autoplay";
  const int first = bot ? 2 : 1;  // where the words after the driver start
  if (argc != first + 2 && argc != first + 3) {
    std::fprintf(stderr, "usage: %s SCRIPT.replay ALLOWED_MB [WARM]\n       %s --autoplay ROUNDS ALLOWED_MB [WARM]\n",
                 argv[0], argv[0]);
    return 2;
  }
  app::ParsedScript script;
  const int rounds = bot ? std::atoi(argv[first]) : 0;
  if (!bot) script = app::loadScript(argv[first]);
  const double allowedMb = std::atof(argv[first + 1]);
  const int warm = argc == first + 3 ? std::atoi(argv[first + 2]) : 2;
  const char* problem = !script.ok()       ? nullptr
                        : bot && rounds < 1 ? "ROUNDS must be a whole number from 1 on"
                        : !(allowedMb > 0)  ? "ALLOWED_MB must be a number of MB"
                        : warm < 1          ? "WARM must be a Replay from 1 on"
                                            : nullptr;
  if (!script.ok() || problem) {
    std::fprintf(stderr, "%s\n", problem ? problem : script.error->describe().c_str());
    return 2;
  }
  std::vector<double> afterReplay;
  int code = 0;
  {
    app::HeadlessGame g;
    app::Harness& h = g.harness();
    const app::ParsedCondition closing = app::parseCondition("scene finalPage");
    bool wasClosing = false;
    auto sample = [&] {
      const bool isClosing = !h.expect(closing.cond);
      if (wasClosing && !isClosing) afterReplay.push_back(residentMb());
      wasClosing = isClosing;
    };
    std::ostringstream err;
    if (bot) {
      app::autoplay::RunOptions ao;
      ao.rounds = rounds + 1;  // the last Replay leaves the closing screen for one more round
      ao.onStep = sample;
      code = app::autoplay::play(h, ao, err);
    } else {
      app::Replay::Options ro;
      ro.onStep = sample;
      code = app::Replay(h, ro).run(script.script, err);
    }
    if (code != 0) std::fprintf(stderr, "the playthroughs failed: %s", err.str().c_str());
  }
  if (code != 0) return 1;
  if (afterReplay.size() <= size_t(warm)) {
    std::fprintf(stderr, "the replay left the closing screen %zu times; more than %d Replays are needed\n",
                 afterReplay.size(), warm);
    return 1;
  }
  std::printf("resident memory after each Replay (MB):");
  for (double mb : afterReplay) std::printf(" %.1f", mb);
  const size_t last = afterReplay.size();
  const double growth = afterReplay.back() - afterReplay[warm - 1];
  std::printf("\nafter Replay 1: %.1f MB; after Replay %d: %.1f MB; after Replay %zu: %.1f MB, %+.1f MB since Replay %d"
              " (allowed %.1f MB: %.2f of it)\n",
              afterReplay.front(), warm, afterReplay[warm - 1], last, afterReplay.back(), growth, warm, allowedMb,
              growth / allowedMb);
  return growth <= allowedMb ? 0 : 1;
}
