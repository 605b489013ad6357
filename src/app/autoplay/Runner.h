// `--autoplay` from the command line: the bot plays through the harness, headless as fast as
// it can, or in the window at a pace a person can follow.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>

namespace eng {
class Host;
}

namespace app {
class Harness;
}

namespace app::autoplay {

struct RunOptions {
  uint64_t seed = 1;
  int rounds = 0;               // 0: headless once, in the window until it is closed
  eng::Host* window = nullptr;  // null: headless
  std::function<bool()> fetching;  // a fetch is in flight (headless time then keeps to real time)
  std::function<void()> onStep;    // after every step and frame
};

// 0 when the bot reached its last closing screen, the window was closed or the game exited;
// 1 when it made no progress (its report on `err`, one line).
int play(Harness& h, const RunOptions& o, std::ostream& err);

}  // namespace app::autoplay
