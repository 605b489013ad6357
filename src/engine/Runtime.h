// One running world: game clock, scheduler, stage, tweens, effects and the mixer.
#pragma once

#include <memory>

#include "engine/audio/Mixer.h"
#include "engine/audio/Sound.h"
#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Trace.h"
#include "engine/display/Stage.h"
#include "engine/motion/Effects.h"
#include "engine/motion/Tweens.h"
#include "engine/platform/Overlay.h"

namespace eng {

namespace net {
class Network;
}

class Runtime {
 public:
  // The mixer is the host's (a recording mixer when none is given).
  explicit Runtime(std::unique_ptr<Mixer> mixer = nullptr);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  Clock& clock() { return clock_; }
  Scheduler& scheduler() { return scheduler_; }
  Stage& stage() { return stage_; }
  Tweens& tweens() { return tweens_; }
  Effects& effects() { return effects_; }
  Mixer& mixer() { return *mixer_; }
  SoundLibrary& sounds() { return sounds_; }
  // What the game reports (scenes, steps, sounds, opened addresses) for replays and tests.
  Trace& trace() { return trace_; }

  // What the platform shows above the game, if anything (not owned).
  Overlay* overlay() const { return overlay_; }
  void setOverlay(Overlay* o) { overlay_ = o; }
  // The network the game fetches through, polled at the start of every tick (null: none,
  // and every fetch fails). Owned by the host.
  void setNetwork(net::Network* n) { network_ = n; }
  net::Network* network() { return network_; }

  // 30 by default; 0 stops the ticks (and with them timelines, tweens and effects).
  void setFrameRate(double fps) { scheduler_.setFrameRate(fps); }
  double frameRate() const { return scheduler_.frameRate(); }

  // One frame tick. See the phase order in Runtime.cpp.
  void tick();

 private:
  Clock clock_;
  Scheduler scheduler_;
  Stage stage_;
  Tweens tweens_;
  Effects effects_;
  std::unique_ptr<Mixer> mixer_;
  SoundLibrary sounds_;
  Trace trace_;
  Overlay* overlay_ = nullptr;
  net::Network* network_ = nullptr;
};

}  // namespace eng
