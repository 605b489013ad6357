/*
 * Renders notes as stacks of sine partials and mixes them into a looped part. strike builds a note
 * that dies away by itself, tone one that holds its level between two ramps; both fill a fresh
 * buffer that the Sequencer then places. play and hold keep the rendered buffers in a map that
 * lasts for one call, so a repeated note costs only a mix at its own frame and velocity.
 */
#include "art/sounds/Instruments.h"

#include <algorithm>
#include <map>
#include <numbers>

#include "art/sounds/Pitch.h"

namespace art::snd {

namespace timbre {
// Marimba bars ring at about 1 : 4 : 10.
const Timbre marimba{{{1, 1, 0.42f}, {4, 0.2f, 0.07f}, {10, 0.04f, 0.025f}}, 0.002f, 1.6f, 0};
const Timbre musicBox{{{1, 1, 0.9f}, {2, 0.16f, 0.35f}, {5.35f, 0.05f, 0.08f}}, 0.0015f, 2.5f, 0};
const Timbre bell{{{1, 1, 0.55f}, {2, 0.4f, 0.25f}, {3, 0.15f, 0.12f}, {4.16f, 0.07f, 0.06f}}, 0.001f, 1.8f, 0};
// Glockenspiel bars: 1 : 2.76 : 5.4.
const Timbre glock{{{1, 1, 0.35f}, {2.76f, 0.28f, 0.09f}, {5.4f, 0.1f, 0.04f}}, 0.001f, 1.2f, 0};
// The partial at 1.004 beats slowly against the fundamental: for A4 at 440 Hz the two lie 1.76 Hz
// apart.
const Timbre softKeys{{{1, 1, 0.5f}, {1.004f, 0.6f, 0.5f}, {2, 0.28f, 0.25f}, {3, 0.07f, 0.12f}}, 0.004f, 1.2f, 0.08f};
const Timbre pluckBass{{{1, 1, 0.5f}, {2, 0.4f, 0.22f}, {3, 0.12f, 0.1f}}, 0.005f, 1.5f, 0.07f};
}  // namespace timbre

Mono strike(const Timbre& t, double hz) {
  Mono out(size_t(toFrames(t.ring)));
  for (const Partial& p : t.partials) addSine(out, hz * p.ratio, p.amp, p.decay);
  fadeIn(out, t.attack);
  // Partials may still sound when the ring time is up (the music box fundamental is at about 6%
  // after 2.5 s), so this short fade prevents a click.
  fadeOut(out, 0.02);
  return out;
}

Mono tone(double hz, double seconds, std::span<const float> harmonics, double attack, double release, double vibrato) {
  Mono out(size_t(toFrames(seconds)));
  if (vibrato == 0) {
    for (size_t h = 0; h < harmonics.size(); ++h) addSine(out, hz * double(h + 1), harmonics[h]);
  } else {
    // The vibrato comes in gently over the first 150 ms.
    addVoice(
        out, [&](double t) { return hz * std::exp2(vibrato * std::min(1.0, t / .15) * std::sin(kTwoPi * 5 * t) / 12); },
        harmonics);
  }
  // The max keeps the points in time order when the tone is shorter than attack plus release.
  shape(out, {{0, 0}, {attack, 1}, {std::max(attack, seconds - release), 1}, {seconds, 0}});
  return out;
}

void Sequencer::play(std::span<const Note> notes, const Timbre& t, float gain) {
  std::map<int, Mono> struck;
  const int fade = toFrames(t.release);
  for (const Note& n : notes) {
    if (n.pitch == Rest) continue;
    auto it = struck.find(n.pitch);
    if (it == struck.end()) it = struck.emplace(n.pitch, strike(t, hz(n.pitch))).first;
    const int cut = t.release > 0 ? toFrames(n.beats * secPerBeat_) : -1;
    mix(part_, true, frameAt(n.beat), it->second, gain * n.vel, cut, fade);
  }
}

void Sequencer::hold(std::span<const Note> notes, std::span<const float> harmonics, float gain) {
  std::map<std::pair<int, int>, Mono> held;
  for (const Note& n : notes) {
    if (n.pitch == Rest) continue;
    const double seconds = n.beats * secPerBeat_;
    // Unlike a struck note, a held one has its length built into its envelope, so length is part
    // of the key.
    const auto key = std::make_pair(n.pitch, toFrames(seconds));
    auto it = held.find(key);
    if (it == held.end()) {
      // The tone runs past its written length by one edge, so its release overlaps the next
      // chord's attack. Three beats at 120 bpm last 1.5 s: edge is 0.4, 1.9 s are rendered and the
      // fall starts at 1.5 s.
      const double edge = std::min(0.4, seconds / 3);
      it = held.emplace(key, tone(hz(n.pitch), seconds + edge, harmonics, edge, edge)).first;
    }
    mix(part_, true, frameAt(n.beat), it->second, gain * n.vel);
  }
}

}  // namespace art::snd
