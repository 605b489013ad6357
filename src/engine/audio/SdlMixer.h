// The window's mixer on SDL2_mixer: a fixed pool of mixer channels with one voice each,
// and every sound converted once to the device format before it is first played, so that
// starting a voice allocates nothing.
#pragma once

#include <memory>

#include "engine/audio/Mixer.h"

namespace eng {

class SdlMixer : public Mixer {
 public:
  // The music, the three effect loops (a few of each when a tool is taken again) and the
  // one-shots that overlap during a scrub or a burst of hovers: far under 32 at any moment.
  // With every channel busy, the oldest one-shot gives way to the new voice.
  static constexpr int kVoices = 32;

  // Opens the audio device; ok() is false (and everything is silent) when that fails.
  SdlMixer();
  ~SdlMixer() override;
  bool ok() const { return ok_; }

  // A looping voice whose sound is still being made starts when the sound is ready; a
  // one-shot asked for before then is skipped, as it would sound too late.
  VoiceId play(const SoundPtr& s, int loops, double volume) override;
  void stop(VoiceId v) override;
  void stopAll() override;
  void setVolume(VoiceId v, double volume) override;
  double volume(VoiceId v) const override;
  bool playing(VoiceId v) const override;
  void setMasterVolume(double v) override;
  double masterVolume() const override { return master_; }
  void update(const SoundLibrary& lib) override;

 private:
  struct Impl;
  VoiceId nextId(int channel);
  std::unique_ptr<Impl> impl_;
  bool ok_ = false;
  uint64_t serial_ = 0;  // ids go on counting while silent, so the game never sees 0
  double master_ = 1;
};

}  // namespace eng
