/*
 * Logs each sound asked for and answers from the game clock whether it would still be heard.
 * play() fixes a voice's end at the start; stopping only sets a flag, so entries stay and ids keep
 * matching positions.
 */
#include "engine/audio/RecordingMixer.h"

#include <algorithm>

namespace eng {

namespace {

// Game time that `loops + 1` playings of `s` take, rounded up to whole microseconds.
Micros playLength(const Sound& s, int loops) {
  // Widened before the addition and the product, so a large loops value does not overflow int.
  const int64_t frames = int64_t(s.frames()) * (int64_t(loops) + 1);
  return (frames * 1000000 + Sound::kRate - 1) / Sound::kRate;
}

}  // namespace

// A null sound returns 0 and leaves no entry; negative loops count as 0.
VoiceId RecordingMixer::play(const SoundPtr& s, int loops, double volume) {
  if (!s) return 0;
  loops = std::max(loops, 0);
  const Micros now = clock_.now();
  voices_.push_back(Voice{VoiceId(voices_.size() + 1), s->name, loops, std::clamp(volume, 0.0, 1.0), now,
                          now + playLength(*s, loops), false});
  return voices_.back().id;
}

void RecordingMixer::stop(VoiceId v) {
  if (Voice* voice = get(v)) voice->stopped = true;
}

void RecordingMixer::stopAll() {
  for (Voice& v : voices_) v.stopped = true;
}

void RecordingMixer::setVolume(VoiceId v, double volume) {
  if (Voice* voice = get(v)) voice->volume = std::clamp(volume, 0.0, 1.0);
}

double RecordingMixer::volume(VoiceId v) const {
  const Voice* voice = get(v);
  return voice ? voice->volume : 0;
}

bool RecordingMixer::playing(VoiceId v) const {
  const Voice* voice = get(v);
  return voice && !voice->stopped && clock_.now() < voice->ends;
}

// The pointers lead into voices_, so a later play() may invalidate them.
std::vector<const RecordingMixer::Voice*> RecordingMixer::sounding() const {
  std::vector<const Voice*> out;
  for (const Voice& v : voices_)
    if (playing(v.id)) out.push_back(&v);
  return out;
}

// Ids are 1-based positions in voices_, so an id is never handed out twice.
const RecordingMixer::Voice* RecordingMixer::get(VoiceId v) const {
  return v >= 1 && v <= voices_.size() ? &voices_[v - 1] : nullptr;
}

}  // namespace eng
