// The bank's instruments and a tiny note sequencer for the score tables.
#pragma once

#include <span>
#include <vector>

#include "art/sounds/Synth.h"

namespace art::snd {

// A struck or plucked voice made of decaying sine partials.
struct Partial {
  float ratio;  // of the fundamental
  float amp;
  float decay;  // seconds to fall to 1/e
};
struct Timbre {
  std::vector<Partial> partials;
  float attack;   // seconds of onset ramp (keeps attacks click-free)
  float ring;     // seconds rendered
  float release;  // seconds of damping after a note's length; 0 lets it ring on
};

namespace timbre {
extern const Timbre marimba;    // warm wooden bar
extern const Timbre musicBox;   // thin, long-ringing tine
extern const Timbre bell;       // bright chime for effects
extern const Timbre glock;      // glockenspiel sparkle
extern const Timbre softKeys;   // round electric-piano stab
extern const Timbre pluckBass;  // soft plucked bass
}  // namespace timbre

// One struck note at full velocity.
Mono strike(const Timbre& t, double hz);

// A held tone of harmonics (amplitudes of partials 1, 2, ...) under an attack-release envelope,
// with a gentle vibrato of `vibrato` semitones at 5 Hz.
Mono tone(double hz, double seconds, std::span<const float> harmonics, double attack, double release,
          double vibrato = 0);

// One note of a score: start and length in beats.
struct Note {
  float beat;
  float beats;
  int pitch;  // MIDI number
  float vel;
};

// Plays score tables into one part (a mono buffer) of a looped tune: notes ringing past the
// end sound on at the top. Each pitch of a timbre is synthesized once and reused.
class Sequencer {
 public:
  Sequencer(std::span<float> part, double bpm) : part_(part), secPerBeat_(60.0 / bpm) {}
  int frameAt(double beat) const { return toFrames(beat * secPerBeat_); }
  void play(std::span<const Note> notes, const Timbre& t, float gain = 1);
  // Held chord tones (a pad): each note is a tone of `harmonics` with soft edges.
  void hold(std::span<const Note> notes, std::span<const float> harmonics, float gain = 1);

 private:
  std::span<float> part_;
  double secPerBeat_;
};

}  // namespace art::snd
