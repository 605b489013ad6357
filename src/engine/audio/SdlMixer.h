// The window's mixer on SDL2_mixer: one mixer channel a voice, buffers in the device format.
#pragma once

#include <map>
#include <memory>

#include "engine/audio/Mixer.h"

namespace eng {

class SdlMixer : public Mixer {
 public:
  // Opens the audio device; ok() is false (and everything is silent) when that fails.
  SdlMixer();
  ~SdlMixer() override;
  bool ok() const { return ok_; }

  VoiceId play(const SoundPtr& s, int loops, double volume) override;
  void stop(VoiceId v) override;
  void stopAll() override;
  void setVolume(VoiceId v, double volume) override;
  double volume(VoiceId v) const override;
  bool playing(VoiceId v) const override;
  void setMasterVolume(double v) override;
  double masterVolume() const override { return master_; }

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  bool ok_ = false;
  VoiceId nextId_ = 1;  // ids go on counting while silent, so the game never sees 0
  double master_ = 1;
};

}  // namespace eng
