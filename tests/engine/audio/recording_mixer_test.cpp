/*
 * Drives a mixer against a clock that the tests move by hand, so the start and end of a voice are
 * checked to the exact moment without real waiting. Tests play generated sounds of known length,
 * advance the clock, then ask by voice id or read the mixer's list of recorded voices. A voice's
 * end follows from the sound's filed length and its number of playings, not from its samples. The
 * fixture gives each test its own clock and mixer, so no voices carry over.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/audio/RecordingMixer.h"

namespace eng {
namespace {

// 441 frames are exactly 10 ms.
SoundPtr soundOf(const char* name, int tenMs) {
  // The samples are all zero, kChannels of them per frame. A tenMs of 100 gives 44100 frames, one
  // second; 0 gives an empty sound.
  return std::make_shared<Sound>(name, std::vector<int16_t>(size_t(441 * tenMs * Sound::kChannels)));
}

// Members are built in the order declared, so the clock must stay above the mixer that is
// constructed from it.
struct RecordingMixerTest : ::testing::Test {
  Clock clock;
  RecordingMixer mixer{clock};
  // Takes a moment on the clock, not a step: at(500) after at(250) moves on by 250 ms.
  void at(double ms) { clock.advanceTo(msToMicros(ms)); }
};

// The loops field counts repeats after the first playing, so a 1000 ms sound with loops 2 lasts
// 3000 ms.
struct SoundingCase {
  const char* what;
  int tenMs;  // sound length
  int loops;
  double stopAt;   // ms, < 0: never stopped
  double checkAt;  // ms after the start
  bool sounding;
};

// The end is exclusive: a 1000 ms one-shot still sounds at 999.999 and is over at 1000. Negative
// loops count as 0. The long loop lasts 1001 playings of 100 ms, 100100 ms, so it is well inside
// its time at 60000.
TEST_F(RecordingMixerTest, AVoiceSoundsForItsRepeatsUnlessStopped) {
  const SoundingCase cases[] = {
      {"one-shot, last moment", 100, 0, -1, 999.999, true},     {"one-shot, at its end", 100, 0, -1, 1000, false},
      {"three playings, in the third", 100, 2, -1, 2999, true}, {"three playings, at the end", 100, 2, -1, 3000, false},
      {"negative loops play once", 100, -5, -1, 1000, false},   {"a long loop goes on", 10, 1000, -1, 60000, true},
      {"stopped, then checked", 100, 1000, 10, 11, false},      {"stopped at the start", 100, 0, 0, 0, false},
      {"empty sound never sounds", 0, 3, -1, 0, false},
  };
  double base = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    at(base);
    const VoiceId v = mixer.play(soundOf("s", c.tenMs), c.loops, 1);
    ASSERT_NE(v, 0u);
    if (c.stopAt >= 0) {
      at(base + c.stopAt);
      mixer.stop(v);
    }
    at(base + c.checkAt);
    EXPECT_EQ(mixer.playing(v), c.sounding);
    // The long loop still has 100 ms to run when the next case starts; this does no harm, because
    // each case asks only about its own id.
    base += 100000;  // every case starts well after the last one
  }
}

// A sound still being made, or one that has no samples at all, is timed by the length it
// was filed with: the voice starts at once and never waits for a maker.
TEST_F(RecordingMixerTest, AVoiceIsTimedByTheSoundsLengthWithoutItsSamples) {
  // Both sounds are filed as 441 * 50 frames, 500 ms. One repeat makes two playings, hence the end
  // at base + 1000.
  const struct {
    const char* what;
    std::shared_ptr<Sound> sound;
  } cases[] = {
      {"being made", Sound::pending("tune", 441 * 50)},
      {"no samples", Sound::timed("tune", 441 * 50)},
  };
  double base = 100;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    at(base);
    const VoiceId v = mixer.play(c.sound, 1, 1);
    EXPECT_TRUE(c.sound->samples().empty());
    EXPECT_EQ(mixer.voices().back().ends, msToMicros(base + 1000));
    at(base + 999);
    EXPECT_TRUE(mixer.playing(v));
    at(base + 1000);
    EXPECT_FALSE(mixer.playing(v));
    base += 10000;
  }
}

// Samples published later are fitted to the length voices were already timed by.
TEST(SoundTest, PublishedSamplesTakeTheLengthTheSoundWasFiledWith) {
  // The value 7 marks published samples, so a 0 can only be padding. With 60 frames made, the
  // first sample is 7 and the last 0; with 130, the surplus is cut and the last of the 100 frames
  // is still 7.
  const struct {
    const char* what;
    size_t made;  // frames
  } cases[] = {{"as filed", 100}, {"too short", 60}, {"too long", 130}, {"none", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto s = Sound::pending("s", 100);
    EXPECT_FALSE(s->ready());
    s->publish(std::vector<int16_t>(c.made * Sound::kChannels, 7));
    ASSERT_TRUE(s->ready());
    EXPECT_EQ(s->frames(), 100u);
    ASSERT_EQ(s->samples().size(), 100u * Sound::kChannels);
    EXPECT_EQ(s->samples()[0], c.made ? 7 : 0);
    EXPECT_EQ(s->samples().back(), c.made >= 100 ? 7 : 0);  // padded with silence
  }
}

// The sound lasts 500 ms and loops 2 means three playings, so a start at 250 gives an end at 1750.
// Stopping keeps the record in the list and only marks it.
TEST_F(RecordingMixerTest, RecordsWhatWasPlayedAndWhen) {
  at(250);
  const VoiceId v = mixer.play(soundOf("shower", 50), 2, .4);
  ASSERT_EQ(mixer.voices().size(), 1u);
  const auto& rec = mixer.voices()[0];
  EXPECT_EQ(rec.id, v);
  EXPECT_EQ(rec.sound, "shower");
  EXPECT_EQ(rec.loops, 2);
  EXPECT_DOUBLE_EQ(rec.volume, .4);
  EXPECT_EQ(rec.started, msToMicros(250));
  EXPECT_EQ(rec.ends, msToMicros(250 + 3 * 500));
  EXPECT_FALSE(rec.stopped);
  mixer.stop(v);
  EXPECT_TRUE(mixer.voices()[0].stopped);
}

// At 500 ms the 100 ms sound has run out and the third voice was stopped, which leaves only the
// one that lasts 1000 ms.
TEST_F(RecordingMixerTest, SoundingListsOnlyVoicesStillHeard) {
  const VoiceId shortOne = mixer.play(soundOf("a", 10), 0, 1);
  const VoiceId longOne = mixer.play(soundOf("b", 100), 0, 1);
  const VoiceId stopped = mixer.play(soundOf("c", 100), 0, 1);
  mixer.stop(stopped);
  at(500);
  auto now = mixer.sounding();
  ASSERT_EQ(now.size(), 1u);
  EXPECT_EQ(now[0]->id, longOne);
  EXPECT_FALSE(mixer.playing(shortOne));
}

// Stopping all acts on the voices present at that moment; it is not a lasting mute, so a voice
// started afterwards is heard.
TEST_F(RecordingMixerTest, StopAllSilencesEveryVoiceButNotLaterOnes) {
  const VoiceId a = mixer.play(soundOf("a", 100), 1000, 1);
  const VoiceId b = mixer.play(soundOf("b", 100), 0, 1);
  mixer.stopAll();
  EXPECT_FALSE(mixer.playing(a));
  EXPECT_FALSE(mixer.playing(b));
  const VoiceId c = mixer.play(soundOf("c", 100), 0, 1);
  EXPECT_TRUE(mixer.playing(c));
  EXPECT_TRUE(mixer.sounding().size() == 1 && mixer.sounding()[0]->id == c);
}

// Both voices share one Sound object, so a stop that matched by sound or name would silence the
// first as well.
TEST_F(RecordingMixerTest, StoppingOneVoiceLeavesAnOverlappingOneOfTheSameSound) {
  auto s = soundOf("shower", 100);
  const VoiceId first = mixer.play(s, 1000, 1);
  const VoiceId second = mixer.play(s, 1000, 1);
  mixer.stop(second);
  EXPECT_TRUE(mixer.playing(first));
  EXPECT_FALSE(mixer.playing(second));
}

// Volumes are kept within 0 to 1: 3 becomes 1 and -1 becomes 0. An unknown id reads as 0.
TEST_F(RecordingMixerTest, VolumeIsPerVoiceAndClamped) {
  const VoiceId a = mixer.play(soundOf("a", 100), 0, .4);
  const VoiceId b = mixer.play(soundOf("b", 100), 0, 3);
  EXPECT_DOUBLE_EQ(mixer.volume(a), .4);
  EXPECT_DOUBLE_EQ(mixer.volume(b), 1);
  mixer.setVolume(a, .25);
  mixer.setVolume(b, -1);
  EXPECT_DOUBLE_EQ(mixer.volume(a), .25);
  EXPECT_DOUBLE_EQ(mixer.volume(b), 0);
  mixer.setVolume(999, .5);  // no such voice: nothing happens
  EXPECT_DOUBLE_EQ(mixer.volume(999), 0);
  mixer.setMasterVolume(0);
  EXPECT_DOUBLE_EQ(mixer.masterVolume(), 0);
  EXPECT_DOUBLE_EQ(mixer.volume(a), .25);  // the master volume scales, it does not rewrite
}

// Voices go in each possible way here: stopped singly, stopped together, or run out, as the clock
// moves 20 ms a round and the sound lasts 10. None of these may free an id for reuse.
TEST_F(RecordingMixerTest, IdsAreNeverZeroNorReused) {
  std::set<VoiceId> seen;
  auto s = soundOf("a", 1);
  for (int i = 0; i < 50; ++i) {
    const VoiceId v = mixer.play(s, 0, 1);
    EXPECT_NE(v, 0u);
    EXPECT_TRUE(seen.insert(v).second) << "id " << v << " handed out twice";
    if (i % 2) mixer.stop(v);
    if (i % 3 == 0) mixer.stopAll();
    at(i * 20.0);
  }
}

// Id 0 stands for no voice: playing a null sound returns it and records nothing.
TEST_F(RecordingMixerTest, NoVoiceIdsAreHarmless) {
  EXPECT_EQ(mixer.play(nullptr, 0, 1), 0u);
  EXPECT_TRUE(mixer.voices().empty());
  EXPECT_FALSE(mixer.playing(0));
  mixer.stop(0);
  mixer.stop(12345);
  EXPECT_FALSE(mixer.playing(12345));
}

}  // namespace
}  // namespace eng
