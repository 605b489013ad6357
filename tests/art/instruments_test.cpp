/*
 * Plays single notes through a Sequencer into two-second buffers and measures the peak over ranges
 * of frames, which shows where a note sounds, where the buffer stays exactly zero and how loud the
 * note is. Note frequencies are checked on their own, without a buffer.
 */
#include "art/sounds/Instruments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/sounds/Pitch.h"

namespace art::snd {
namespace {

float peakIn(const Mono& x, int from, int to) {
  float p = 0;
  for (int i = from; i < to; ++i) p = std::max(p, std::abs(x[size_t(i)]));
  return p;
}

// Four beats at 120 bpm: two seconds.
constexpr double kBpm = 120;
constexpr int kPart = 2 * kRate;

TEST(Sequencer, ANoteNearTheEndOfATuneRingsOnAtTheTop) {
  Mono part(kPart, 0);
  const Note last[] = {{3.5f, .5f, A4, 1}};
  Sequencer(part, kBpm).play(last, timbre::marimba);
  // A beat lasts half a second, so beat 3.5 starts at 1.75 s. The part of the ring past the 2 s
  // end wraps round and stops this far from the top.
  const double ringEnd = 1.75 + timbre::marimba.ring - 2;
  EXPECT_GT(peakIn(part, toFrames(1.75), kPart), .5f);                // the note
  EXPECT_GT(peakIn(part, 0, toFrames(.1)), .1f);                      // its ring, wrapped to the top
  EXPECT_EQ(peakIn(part, toFrames(ringEnd) + 1, toFrames(1.75)), 0);  // and nothing else
}

TEST(Sequencer, ADampedNoteStopsAfterItsLengthAndRelease) {
  Mono part(kPart, 0);
  const Note shortNote[] = {{0, .5f, C3, 1}};  // a quarter of a second
  Sequencer(part, kBpm).play(shortNote, timbre::pluckBass);
  // The one frame skipped after this end leaves room for rounding.
  const int end = toFrames(.25 + timbre::pluckBass.release);
  EXPECT_GT(peakIn(part, 0, toFrames(.25)), .3f);
  EXPECT_EQ(peakIn(part, end + 1, kPart), 0);
}

TEST(Sequencer, RestsAreSilentAndVelocityScales) {
  Mono loud(kPart, 0), soft(kPart, 0), rest(kPart, 0);
  const Note a[] = {{0, 1, E5, 1}}, b[] = {{0, 1, E5, .5f}}, r[] = {{0, 1, Rest, 1}};
  Sequencer(loud, kBpm).play(a, timbre::bell);
  Sequencer(soft, kBpm).play(b, timbre::bell);
  Sequencer(rest, kBpm).play(r, timbre::bell);
  EXPECT_NEAR(peakIn(soft, 0, kPart), .5f * peakIn(loud, 0, kPart), 1e-5);
  EXPECT_EQ(peakIn(rest, 0, kPart), 0);
}

TEST(Pitch, NamesAreTunedToA440) {
  EXPECT_DOUBLE_EQ(hz(A4), 440);
  EXPECT_NEAR(hz(C4), 261.626, 1e-3);
  EXPECT_DOUBLE_EQ(hz(A5), 880);
}

}  // namespace
}  // namespace art::snd
