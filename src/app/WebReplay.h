// A replay in a browser page, where nothing may block: the script runs a slice every
// browser frame, in real time as the window runs --replay. Game time keeps to the wall
// clock, so a `wait` or a `waitfor` goes on over as many frames as it lasts; every other
// command runs as soon as it is reached. The outcome and the messages are the window's.
#pragma once

#include <optional>
#include <string>

#include "app/Replay.h"
#include "app/ReplayScript.h"
#include "engine/core/Clock.h"

namespace app {

class Harness;

class WebReplay {
 public:
  WebReplay(Harness& h, Script script, Replay::Options opt = {});

  // One browser frame, `wall` microseconds after the first. False once the replay has ended.
  bool turn(eng::Micros wall);

  bool ended() const { return exit_.has_value(); }
  int exitCode() const { return exit_.value_or(kReplayOk); }
  // What the window writes to stderr: "line N: message" lines.
  const std::string& messages() const { return messages_; }

 private:
  // Moves the clock on for the current wait or waitfor; true when that command is over.
  bool timed(const Command& c, eng::Micros wallTarget);
  void end(int code, const Command* at, const std::string& message);
  void say(const Command& at, const std::string& message);  // a "line N: ..." message

  Harness& h_;
  Script script_;
  Replay replay_;
  size_t next_ = 0;
  bool started_ = false;
  eng::Micros gameStart_ = 0;
  bool timing_ = false;     // the current wait or waitfor has begun
  eng::Micros until_ = 0;   // its end, or its limit
  std::optional<int> exit_;
  std::string messages_;
};

}  // namespace app
