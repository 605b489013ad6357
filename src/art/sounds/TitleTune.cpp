// "bg1": a bouncy C major tune, 8 bars at 105 bpm. Marimba melody, plucked bass on the
// beat, soft keys on the off-beats and a light shaker; the last bar leads back to the first.
#include <array>

#include "art/sounds/Instruments.h"
#include "art/sounds/Pitch.h"
#include "art/sounds/Tunes.h"

namespace art::snd {

namespace {

constexpr double kTitleBpm = kTitleForm.bpm;
constexpr int kBeats = kTitleForm.beats;

// clang-format off
const Note kTitleMelody[] = {
    // C
    {0, .5, E5, .85f}, {.5, .5, G5, .8f}, {1, 1, C6, 1}, {2, .5, G5, .8f}, {2.5, .5, E5, .75f}, {3, 1, G5, .9f},
    // Am
    {4, 1, A5, .95f}, {5, .5, G5, .8f}, {5.5, .5, E5, .75f}, {6, 1, C5, .85f}, {7, 1, E5, .85f},
    // F
    {8, .5, F5, .85f}, {8.5, .5, A5, .8f}, {9, 1, C6, 1}, {10, .5, A5, .8f}, {10.5, .5, F5, .75f}, {11, 1, A5, .9f},
    // G
    {12, 1.5, G5, .95f}, {13.5, .5, F5, .75f}, {14, 1, E5, .85f}, {15, 1, D5, .85f},
    // C
    {16, .5, E5, .85f}, {16.5, .5, G5, .8f}, {17, 1, C6, 1}, {18, .5, D6, .85f}, {18.5, .5, C6, .8f}, {19, 1, G5, .9f},
    // Am
    {20, .5, A5, .85f}, {20.5, .5, C6, .85f}, {21, 1, E6, 1}, {22, .5, D6, .85f}, {22.5, .5, C6, .8f}, {23, 1, A5, .9f},
    // F | G
    {24, .5, F5, .85f}, {24.5, .5, A5, .8f}, {25, 1, C6, .95f}, {26, .5, D6, .9f}, {26.5, .5, B5, .8f}, {27, 1, G5, .9f},
    // C, stepping up into the top again
    {28, 1.5, C6, 1}, {29.5, .5, G5, .75f}, {30, 1, E5, .85f}, {31, 1, D5, .8f},
};
// clang-format on

// One chord a half bar: the bass on its first beat, the keys on its off-beat.
struct Half {
  int bass;
  std::array<int, 3> keys;
};
// clang-format off
const Half kTitleHarmony[] = {
    {C3, {E4, G4, C5}}, {G2, {E4, G4, C5}},  // C
    {A2, {E4, A4, C5}}, {E3, {E4, A4, C5}},  // Am
    {F2, {F4, A4, C5}}, {C3, {F4, A4, C5}},  // F
    {G2, {D4, G4, B4}}, {D3, {D4, G4, B4}},  // G
    {C3, {E4, G4, C5}}, {G2, {E4, G4, C5}},  // C
    {A2, {E4, A4, C5}}, {E3, {E4, A4, C5}},  // Am
    {F2, {F4, A4, C5}}, {G2, {D4, G4, B4}},  // F G
    {C3, {E4, G4, C5}}, {G2, {D4, G4, B4}},  // C G
};
// clang-format on

// Shaker weights of the eight eighths of a bar: light on the beat, fuller off it.
constexpr float kShaker[8] = {.55f, 1, .5f, .9f, .55f, 1, .5f, .9f};

}  // namespace

void titleTune(Track& mix) {
  const int n = mix.frames();
  Mono bass(size_t(n), 0), keys(size_t(n), 0), lead(size_t(n), 0), shaker(size_t(n), 0);

  std::vector<Note> low, off;
  for (int h = 0; h < int(std::size(kTitleHarmony)); ++h) {
    const float beat = 2.0f * float(h);
    low.push_back({beat, .9f, kTitleHarmony[h].bass, 1});
    low.push_back({beat + 1.5f, .4f, kTitleHarmony[h].bass + 12, .45f});
    for (int k : kTitleHarmony[h].keys) off.push_back({beat + 1, .45f, k, .8f});
  }
  Sequencer(bass, kTitleBpm).play(low, timbre::pluckBass);
  Sequencer(keys, kTitleBpm).play(off, timbre::softKeys);
  Sequencer seq(lead, kTitleBpm);
  seq.play(kTitleMelody, timbre::marimba);

  Mono shake = noise(toFrames(.06), 0x5eed0b61);
  filter(shake, Pass::High, 6000, .8);
  decay(shake, .018);
  fadeIn(shake, .002);
  for (int e = 0; e < kBeats * 2; ++e) snd::mix(shaker, true, seq.frameAt(e * .5), shake, kShaker[e % 8]);

  mix.add(0, bass, .55f, -.1f);
  mix.add(0, keys, .13f, .25f);
  mix.add(0, shaker, .3f, .35f);
  mix.add(0, lead, .5f, -.15f);
  // A soft echo of the melody, a dotted eighth later on the right, then on the left.
  const int echo = seq.frameAt(.75);
  mix.add(echo, lead, .5f * .22f, .6f);
  mix.add(2 * echo, lead, .5f * .11f, -.6f);
}

}  // namespace art::snd
