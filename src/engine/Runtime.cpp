#include "engine/Runtime.h"

#include "engine/audio/RecordingMixer.h"
#include "engine/net/Network.h"

namespace eng {

Runtime::Runtime(std::unique_ptr<Mixer> mixer) : scheduler_(clock_), mixer_(std::move(mixer)) {
  if (!mixer_) mixer_ = std::make_unique<RecordingMixer>(clock_);
  scheduler_.onFrame([this] { tick(); });
  scheduler_.setFrameRate(30);
}

// The frame tick, in this order:
//  0. the network moves its transfers on; what completed is queued on the scheduler and
//     delivered after the tick;
//  1. every playing clip on the tree steps one frame; new children are constructed at
//     once (their frame-1 scripts run during construction) and step from the next tick;
//  2. the frame scripts of the frames reached run;
//  3. tweens, then effects, advance by one frame period.
// One-shot delays, timers and input are delivered between ticks, never inside one.
// Rendering reads the tree after the tick and never changes it.
void Runtime::tick() {
  if (network_) network_->poll();
  stage_.advanceFrames();
  const double dt = scheduler_.frameRate() > 0 ? 1.0 / scheduler_.frameRate() : 0;
  tweens_.advance(dt);
  effects_.advance(dt);
}

}  // namespace eng
