// A mixer that plays nothing and remembers everything, for tests and headless replays.
// A voice sounds from its start for (loops + 1) times the sound's length of game time. The
// length is known before the samples, so a replay never waits for them nor depends on the
// makers' timing, and it needs no samples at all.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"

namespace eng {

class RecordingMixer : public Mixer {
 public:
  struct Voice {
    VoiceId id;
    std::string sound;
    int loops;
    double volume;
    Micros started;
    Micros ends;  // when the last repeat finishes
    bool stopped;
  };

  explicit RecordingMixer(const Clock& clock) : clock_(clock) {}
  VoiceId play(const SoundPtr& s, int loops, double volume) override;
  void stop(VoiceId v) override;
  void stopAll() override;
  void setVolume(VoiceId v, double volume) override;
  double volume(VoiceId v) const override;
  bool playing(VoiceId v) const override;
  bool hearsSamples() const override { return false; }
  void setMasterVolume(double v) override { master_ = v; }
  double masterVolume() const override { return master_; }

  const std::vector<Voice>& voices() const { return voices_; }
  // Voices that still sound now.
  std::vector<const Voice*> sounding() const;

 private:
  const Voice* get(VoiceId v) const;
  Voice* get(VoiceId v) { return const_cast<Voice*>(std::as_const(*this).get(v)); }
  const Clock& clock_;
  std::vector<Voice> voices_;
  double master_ = 1;
};

}  // namespace eng
