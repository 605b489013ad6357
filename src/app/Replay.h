// Runs a parsed replay script through a Harness, command by command. With a window host it
// also delivers the window's events and draws after every command and every frame.
#pragma once

#include <functional>
#include <iosfwd>

#include "app/ReplayScript.h"

namespace eng {
class Host;
}

namespace app {

class Harness;

// The process's exit codes for a replay.
enum ReplayExit { kReplayOk = 0, kReplayFailed = 1, kReplayMalformed = 2 };

class Replay {
 public:
  struct Options {
    int shotWidth = 800, shotHeight = 600;
    eng::Host* window = nullptr;  // null: headless
    // Keeps game time in step with the wall clock, so a replay in the window plays at the
    // speed it was played (headless replays run as fast as they can).
    bool realTime = false;
    // Called after every command and every frame tick (main writes the trace's exit there).
    std::function<void()> onStep;
    // Whether a fetch is in flight; headless, game time then keeps to real time.
    std::function<bool()> fetching;
  };
  Replay(Harness& h, Options opt) : h_(h), opt_(std::move(opt)) {}

  // Runs `script`; messages go to `err` as "line N: ...". Returns a ReplayExit.
  int run(const Script& script, std::ostream& err);

  // nullopt: go on; otherwise the message and the exit code.
  struct Stop {
    int code;
    std::string message;
  };
  // Runs one command at once (a wait or a waitfor to its end).
  std::optional<Stop> runOne(const Command& c);

 private:
  Harness& h_;
  Options opt_;
};

}  // namespace app
