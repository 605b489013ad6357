// "bg2": a gentle G major waltz, 16 bars of 3/4 at 120 bpm. Music-box melody with a soft
// echo, plucked bass on the downbeat, soft keys on beats two and three and a quiet pad.
#include <array>

#include "art/sounds/Instruments.h"
#include "art/sounds/Pitch.h"
#include "art/sounds/Tunes.h"

namespace art::snd {

namespace {

constexpr double kBpm = kActivityForm.bpm;
constexpr int kBar = 3;

// clang-format off
const Note kMelody[] = {
    {0, 1.5, B5, .9f},  {1.5, .5, A5, .7f},  {2, 1, G5, .8f},     // G
    {3, 2, B5, .9f},    {5, 1, E6, .8f},                          // Em
    {6, 1.5, E6, .95f}, {7.5, .5, D6, .7f},  {8, 1, C6, .8f},     // C
    {9, 2, A5, .85f},   {11, 1, D6, .75f},                        // D
    {12, 1.5, B5, .9f}, {13.5, .5, A5, .7f}, {14, 1, G5, .8f},    // G
    {15, 1, B5, .85f},  {16, 1, E6, .8f},    {17, 1, G6, .85f},   // Em
    {18, 1.5, Fs6, .95f}, {19.5, .5, E6, .7f}, {20, 1, D6, .8f},  // D
    {21, 2, G6, .9f},   {23, 1, D6, .7f},                         // G
    {24, 1.5, E6, .9f}, {25.5, .5, D6, .7f}, {26, 1, C6, .8f},    // C
    {27, 1.5, D6, .9f}, {28.5, .5, C6, .7f}, {29, 1, A5, .8f},    // D
    {30, 1.5, B5, .9f}, {31.5, .5, A5, .7f}, {32, 1, Fs5, .8f},   // Bm
    {33, 2, G5, .85f},  {35, 1, B5, .75f},                        // Em
    {36, 1, C6, .85f},  {37, 1, E6, .8f},    {38, 1, G6, .85f},   // C
    {39, 1.5, E6, .9f}, {40.5, .5, D6, .7f}, {41, 1, C6, .8f},    // Am
    {42, 1, A5, .85f},  {43, 1, B5, .8f},    {44, 1, C6, .8f},    // D
    {45, 1.5, D6, .9f}, {46.5, .5, C6, .7f}, {47, 1, A5, .75f},   // D7, leading home to B
};
// clang-format on

struct Bar {
  int bass;
  std::array<int, 3> keys;
};
// clang-format off
const Bar kHarmony[] = {
    {G2, {D4, G4, B4}}, {E2, {E4, G4, B4}}, {C3, {E4, G4, C5}}, {D3, {D4, Fs4, A4}},
    {G2, {D4, G4, B4}}, {E2, {E4, G4, B4}}, {D3, {D4, Fs4, A4}}, {G2, {D4, G4, B4}},
    {C3, {E4, G4, C5}}, {D3, {D4, Fs4, A4}}, {B2, {D4, Fs4, B4}}, {E2, {E4, G4, B4}},
    {C3, {E4, G4, C5}}, {A2, {E4, A4, C5}}, {D3, {D4, Fs4, A4}}, {D3, {Fs4, A4, C5}},
};
// clang-format on

constexpr float kPad[] = {1, .22f, .06f};

}  // namespace

void activityTune(Track& mix) {
  constexpr int bars = int(std::size(kHarmony));
  static_assert(bars * kBar == kActivityForm.beats);
  const int n = mix.frames();
  Mono bass(size_t(n), 0), keys(size_t(n), 0), pad(size_t(n), 0), lead(size_t(n), 0);

  std::vector<Note> low, chords, held;
  for (int b = 0; b < bars; ++b) {
    const float beat = float(b * kBar);
    low.push_back({beat, 2.6f, kHarmony[b].bass, 1});
    for (int k : kHarmony[b].keys) {
      chords.push_back({beat + 1, .5f, k, .8f});
      chords.push_back({beat + 2, .5f, k, .6f});
      held.push_back({beat, float(kBar), k - 12, 1});
    }
  }
  Sequencer(bass, kBpm).play(low, timbre::pluckBass);
  Sequencer(keys, kBpm).play(chords, timbre::softKeys);
  Sequencer(pad, kBpm).hold(held, kPad);
  Sequencer seq(lead, kBpm);
  seq.play(kMelody, timbre::musicBox);

  mix.add(0, bass, .5f, -.1f);
  mix.add(0, keys, .08f, .3f);
  mix.add(0, pad, .045f, -.2f);
  mix.add(0, lead, .42f, .1f);
  // The melody echoes a dotted quarter later, right then left.
  const int echo = seq.frameAt(1.5);
  mix.add(echo, lead, .42f * .25f, .6f);
  mix.add(2 * echo, lead, .42f * .11f, -.6f);
}

}  // namespace art::snd
