// A host runs a Runtime: the SDL window (real time, input, sound, drawing) or headless
// (no window, no audio device; the clock moves only as a replay drives it).
#pragma once

#include <functional>
#include <string>

#include "engine/core/Clock.h"

namespace eng {

class Runtime;

// One piece of the player's input as the host saw it, in stage units, for recording.
struct InputRecord {
  enum class Kind { Move, Press, Release, Key, Deactivate, Activate };
  Kind kind;
  double x = 0, y = 0;
  int code = 0;
  Micros time = 0;  // game time when it was delivered
};

class Host {
 public:
  virtual ~Host() = default;
  // Delivers pending window events (input, lifecycle) to the runtime's stage. Headless: none.
  virtual void pump() = 0;
  // Draws the current state of the tree, if anything changed since the last present.
  virtual void present() = 0;
  // The window was closed or the system asked the game to quit.
  virtual bool quitRequested() const = 0;
  // Runs in real time until the game exits or the window closes; returns the exit code.
  virtual int runRealTime() = 0;
  // Input as it arrives, for --record.
  void setInputObserver(std::function<void(const InputRecord&)> f) { observer_ = std::move(f); }

 protected:
  std::function<void(const InputRecord&)> observer_;
};

}  // namespace eng
