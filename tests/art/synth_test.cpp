/*
 * Checks the sample-level steps that sounds are built from: closing a loop, mixing notes into a
 * stereo track, adding decaying sines and scaling a track into a finished sound. Most tests use
 * short inputs whose results can be worked out by hand. The loop test instead measures the seam
 * against the largest step found elsewhere in the same buffer.
 */
#include "art/sounds/Synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace art::snd {
namespace {

float maxStep(const Mono& x) {
  float m = 0;
  for (size_t i = 1; i < x.size(); ++i) m = std::max(m, std::abs(x[i] - x[i - 1]));
  return m;
}

// Smooth (strongly low-passed) noise: a cut anywhere in it would be a plain jump.
Mono smoothNoise(int frames) {
  Mono x = noise(frames, 42);
  filter(x, Pass::Low, 150);
  filter(x, Pass::Low, 150);
  return x;
}

TEST(CloseLoop, TheEndRunsOnIntoTheStartAsSmoothlyAsAnywhereInside) {
  const int turn = kRate, extra = kRate / 10;
  Mono plain = smoothNoise(turn + extra);
  // Takes the first turn frames and drops the extra tail, so its last and first samples are
  // unrelated values.
  Mono cut(plain.begin(), plain.begin() + turn);  // a loop made by just cutting
  Mono closed = plain;
  closeLoop(closed, turn);
  ASSERT_EQ(closed.size(), size_t(turn));
  const float cutSeam = std::abs(cut.front() - cut.back());
  const float seam = std::abs(closed.front() - closed.back());
  EXPECT_LE(seam, maxStep(closed));
  EXPECT_GT(cutSeam, 4 * maxStep(cut)) << "the fixture must show what a seam looks like";
}

TEST(TrackMixing, ALoopedTrackWrapsWhatRingsPastItsEnd) {
  const Mono ones(100, 1.0f);
  struct Case {
    bool looped;
    float atStart, atEnd;
  };
  for (const Case c : {Case{true, 1, 1}, Case{false, 0, 1}}) {
    Track t(1000, c.looped);
    t.add(950, ones);                 // 50 frames fit, 50 spill over
    // Equal power: each side gets about 0.707, and the two squares add up to 1.
    const float g = std::sqrt(0.5f);  // centre pan
    EXPECT_NEAR(t.l[999], c.atEnd * g, 1e-6);
    // The note covers frames 950 to 1049, so its last frame wraps to 49 and frame 50 stays
    // untouched.
    EXPECT_NEAR(t.l[49], c.atStart * g, 1e-6) << (c.looped ? "looped" : "plain");
    EXPECT_NEAR(t.l[50], 0, 1e-6);
  }
}

TEST(TrackMixing, ADampedNoteFadesOutAfterItsLength) {
  Track t(1000, false);
  const Mono ones(500, 1.0f);
  t.add(0, ones, 1, -1, 100, 50);  // hard left: all in l
  EXPECT_NEAR(t.l[99], 1, 1e-6);
  // Full level for 100 frames, then a 50-frame fade: frame 125 is halfway down it.
  EXPECT_NEAR(t.l[125], .5, 1e-6);
  EXPECT_NEAR(t.l[150], 0, 1e-6);
  EXPECT_NEAR(t.r[99], 0, 1e-6);
}

TEST(Sine, DecaysToOneOverEAfterItsDecayTime) {
  Mono x(size_t(kRate), 0);
  addSine(x, 441, 1, .5);  // 100 frames a cycle: crests at frames 25 + 100k
  for (int crest : {25, 22025, 44025}) EXPECT_NEAR(x[size_t(crest)], std::exp(-crest / (.5 * kRate)), 1e-4);
  Mono steady(size_t(kRate), 0);
  addSine(steady, 441, .5);
  EXPECT_NEAR(steady[44000 + 25], .5, 1e-4);  // a steady partial does not drift
  Mono over(64, 0);
  addSine(over, 30000, 1);  // above Nyquist: left out
  EXPECT_EQ(*std::max_element(over.begin(), over.end()), 0);
}

TEST(ToSound, NormalisesToThePeakItIsAskedFor) {
  Track t(100, false);
  t.l[10] = -4;
  t.r[20] = 2;
  auto s = toSound("x", t, -6);
  EXPECT_EQ(s->name, "x");
  ASSERT_EQ(s->frames(), 100u);
  // Left holds the peak, 4, which is scaled to about 16422; right's 2 gets the same gain and lands
  // on half of that. Samples interleave, so left frame 10 is index 20 and right frame 20 is index
  // 41.
  EXPECT_EQ(s->samples()[20], int16_t(-std::lround(32767 * std::pow(10, -6 / 20.0))));
  EXPECT_EQ(s->samples()[41], int16_t(std::lround(32767 * std::pow(10, -6 / 20.0) / 2)));
  auto silent = toSound("quiet", Track(10, false));
  EXPECT_EQ(*std::max_element(silent->samples().begin(), silent->samples().end()), 0);
}

}  // namespace
}  // namespace art::snd
