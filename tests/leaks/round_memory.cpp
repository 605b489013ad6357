// Whether the game's memory grows from one playthrough to the next: plays a replay of whole
// playthroughs headless, each ending with the closing screen's Replay, reads the process's
// resident memory (VmRSS) as each Replay leaves the closing screen, and fails when the last
// reading passes the first by more than ALLOWED_MB.
//
//   round-memory SCRIPT.replay ALLOWED_MB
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

// The process's resident memory in MB, from /proc/self/status; -1 when it cannot be read.
double residentMb() {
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
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s SCRIPT.replay ALLOWED_MB\n", argv[0]);
    return 2;
  }
  const app::ParsedScript script = app::loadScript(argv[1]);
  const double allowedMb = std::atof(argv[2]);
  if (!script.ok() || !(allowedMb > 0)) {
    std::fprintf(stderr, "%s\n", script.ok() ? "ALLOWED_MB must be a number of MB" : script.error->describe().c_str());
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
  if (afterReplay.size() < 2) {
    std::fprintf(stderr, "the replay left the closing screen %zu times; at least two Replays are needed\n",
                 afterReplay.size());
    return 1;
  }
  std::printf("resident memory after each Replay (MB):");
  for (double mb : afterReplay) std::printf(" %.1f", mb);
  const double growth = afterReplay.back() - afterReplay.front();
  std::printf("\nafter Replay %zu: %.1f MB, after Replay 1: %.1f MB; %+.1f MB, allowed %.1f MB (%.2f of it)\n",
              afterReplay.size(), afterReplay.back(), afterReplay.front(), growth, allowedMb, growth / allowedMb);
  return growth <= allowedMb ? 0 : 1;
}
