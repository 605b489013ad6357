// Where sounds are heard. A voice is one playing of a sound; `loops` counts the extra
// repeats (0 plays once). Volumes are 0..1; the master volume scales every voice.
// Starting a voice never allocates and never waits for a sound still being made.
#pragma once

#include <cstdint>

#include "engine/audio/Sound.h"
#include "engine/core/Clock.h"

namespace eng {

using VoiceId = uint64_t;  // 0 is no voice

class Mixer {
 public:
  virtual ~Mixer() = default;
  virtual VoiceId play(const SoundPtr& s, int loops, double volume) = 0;
  virtual void stop(VoiceId v) = 0;
  virtual void stopAll() = 0;
  virtual void setVolume(VoiceId v, double volume) = 0;
  virtual double volume(VoiceId v) const = 0;
  // Still sounding: started, not stopped, not yet at the end of its last repeat.
  virtual bool playing(VoiceId v) const = 0;
  // Whether the voices are heard, so the sounds need their samples (not only their lengths).
  virtual bool hearsSamples() const { return true; }
  virtual void setMasterVolume(double v) = 0;
  virtual double masterVolume() const = 0;
  // Between frames, on the game's thread: readies sounds of `lib` made since the last call
  // and starts the voices that were waiting for them.
  virtual void update(const SoundLibrary& lib) { (void)lib; }
};

}  // namespace eng
