// Records the player's input in the window as a replay script that reproduces the play:
// `wait MS` for the exact game time between inputs, then the input itself.
#pragma once

#include <string>

#include "app/OutputFile.h"
#include "engine/core/Clock.h"
#include "engine/platform/Host.h"

namespace app {

class Recorder {
 public:
  Recorder() = default;
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  // Opens the script and writes its header; false when it cannot be written.
  bool open(const std::string& path, uint64_t seed);
  void record(const eng::InputRecord& r);
  // The time after the last input, so a replay runs as long as the play did.
  void finish(eng::Micros now);
  // Open, and every line so far was written.
  bool ok() const { return file_.ok(); }

  // The script lines for one input after the previous one at `last` (exposed for tests).
  static std::string lines(const eng::InputRecord& r, eng::Micros last);
  // `wait` lines for the game time from `last` to `now`, none longer than a script allows.
  static std::string waits(eng::Micros last, eng::Micros now);

 private:
  OutputFile file_;
  eng::Micros last_ = 0;
};

}  // namespace app
