// Whether the game's memory grows from one playthrough to the next: plays a replay of whole
// playthroughs headless, each ending with the closing screen's Replay, reads the process's
// resident memory (VmRSS) as each Replay leaves the closing screen, and fails when the last
// reading passes the one after Replay WARM by more than ALLOWED_MB. The first playthroughs
// paint and keep pictures never shown before (the art's caches warm up); WARM (default 2, a
// playthrough of each kind that make_rounds.py writes) is where that is done.
//
//   round-memory SCRIPT.replay ALLOWED_MB [WARM]
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Activities.h"
#include "app/Harness.h"
#include "app/Replay.h"
#include "app/ReplayScript.h"
#include "engine/Runtime.h"
#include "engine/platform/UrlOpener.h"
#include "shell/Game.h"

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
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: %s SCRIPT.replay ALLOWED_MB [WARM]\n", argv[0]);
    return 2;
  }
  const app::ParsedScript script = app::loadScript(argv[1]);
  const double allowedMb = std::atof(argv[2]);
  const int warm = argc == 4 ? std::atoi(argv[3]) : 2;
  if (!script.ok() || !(allowedMb > 0) || warm < 1) {
    std::fprintf(stderr, "%s\n", !script.ok() ? script.error->describe().c_str()
                                  : warm < 1  ? "WARM must be a Replay from 1 on"
                                              : "ALLOWED_MB must be a number of MB");
    return 2;
  }
  std::vector<double> afterReplay;
  int code = 0;
  {
    eng::Runtime rt;
    eng::UrlOpener urls{&rt.trace()};
    game::Game game{rt, urls, {}};
    app::addActivities(game);
    app::Harness h(rt, game);
    game.start();
    const app::ParsedCondition closing = app::parseCondition("scene finalPage");
    bool wasClosing = false;
    app::Replay::Options ro;
    ro.onStep = [&] {
      const bool isClosing = !h.expect(closing.cond);
      if (wasClosing && !isClosing) afterReplay.push_back(residentMb());
      wasClosing = isClosing;
    };
    std::ostringstream err;
    code = app::Replay(h, ro).run(script.script, err);
    if (code != app::kReplayOk) std::fprintf(stderr, "the replay failed: %s", err.str().c_str());
  }
  if (code != app::kReplayOk) return 1;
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
