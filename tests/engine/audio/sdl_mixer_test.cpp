/*
 * Checks the mixer that plays through SDL_mixer, where voices share a fixed pool of channels.
 * Channels are reused but voice ids are not, and several tests check that an old id cannot reach
 * the newer voice on its channel. Time is real here, so tests that need a voice to end poll for it
 * with a limit. Sounds still being made are handled in update(), which must be called with the
 * library holding them before a waiting loop can start.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/SdlMixer.h"
#include "engine/core/Log.h"
#include "engine/display/alloc_count.h"

namespace eng {
namespace {

// Dividing i by 2 gives both samples of a stereo frame the same value. The wave climbs from -2000
// to 1960 in steps of 40 and repeats every 100 frames.
SoundPtr toneOf(const char* name, double ms) {
  const size_t frames = size_t(ms * Sound::kRate / 1000);
  std::vector<int16_t> pcm(frames * Sound::kChannels);
  for (size_t i = 0; i < pcm.size(); ++i) pcm[i] = int16_t((i / 2) % 100 * 40 - 2000);
  return std::make_shared<Sound>(name, std::move(pcm));
}

// Runs with SDL's dummy audio driver: a real mixer thread, no sound card.
struct SdlMixerTest : ::testing::Test {
  // The driver must be chosen before the mixer is built, since SDL reads the variable when it
  // opens audio. The failed assertion keeps the test body from running on a mixer without a
  // device.
  void SetUp() override {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    mixer = std::make_unique<SdlMixer>();
    ASSERT_TRUE(mixer->ok()) << SDL_GetError();
  }
  void TearDown() override { mixer.reset(); }
  std::unique_ptr<SdlMixer> mixer;
};

TEST_F(SdlMixerTest, PlaysSetsVolumeAndStops) {
  const VoiceId v = mixer->play(toneOf("long", 3000), 0, .5);
  ASSERT_NE(v, 0u);
  EXPECT_TRUE(mixer->playing(v));
  EXPECT_DOUBLE_EQ(mixer->volume(v), .5);
  mixer->setVolume(v, .25);
  EXPECT_DOUBLE_EQ(mixer->volume(v), .25);
  mixer->stop(v);
  EXPECT_FALSE(mixer->playing(v));
}

TEST_F(SdlMixerTest, AOneShotEndsByItself) {
  const VoiceId v = mixer->play(toneOf("blip", 30), 0, 1);
  ASSERT_TRUE(mixer->playing(v));
  // Gives up after 300 polls of 10 ms, so a voice that never ends fails the check below instead of
  // hanging the test.
  for (int waited = 0; mixer->playing(v) && waited < 3000; waited += 10) SDL_Delay(10);
  EXPECT_FALSE(mixer->playing(v));
}

// Covers both ways a channel comes free, by a stop and by running out. If either old id still led
// to the channel, the stop would end the fresh voice or the volume would drop from .75 to 0.
TEST_F(SdlMixerTest, AStaleIdNeverTouchesTheVoiceThatReusedItsChannel) {
  auto blip = toneOf("blip", 30);
  auto s = toneOf("long", 3000);
  const VoiceId stopped = mixer->play(s, 0, 1);
  mixer->stop(stopped);
  const VoiceId ended = mixer->play(blip, 0, 1);  // on the channel just freed
  for (int waited = 0; mixer->playing(ended) && waited < 3000; waited += 10) SDL_Delay(10);
  ASSERT_FALSE(mixer->playing(ended));
  const VoiceId fresh = mixer->play(s, 0, .75);  // the same channel once more
  for (VoiceId old : {stopped, ended}) {
    mixer->stop(old);
    mixer->setVolume(old, 0);
    EXPECT_FALSE(mixer->playing(old));
    EXPECT_DOUBLE_EQ(mixer->volume(old), 0);
  }
  EXPECT_TRUE(mixer->playing(fresh));
  EXPECT_DOUBLE_EQ(mixer->volume(fresh), .75);
}

// One loop and kVoices - 1 one-shots fill the pool. The loop is the oldest voice of all but is
// spared; the first one-shot is given up for the late voice.
TEST_F(SdlMixerTest, WithEveryChannelBusyTheOldestOneShotGivesWay) {
  auto s = toneOf("long", 3000);
  const VoiceId loop = mixer->play(s, 1000, 1);
  std::vector<VoiceId> shots;
  for (int i = 1; i < SdlMixer::kVoices; ++i) shots.push_back(mixer->play(s, 0, 1));
  // An argument of -1 only asks for the number of channels and changes nothing.
  EXPECT_EQ(Mix_AllocateChannels(-1), SdlMixer::kVoices);  // the pool never grows
  const VoiceId late = mixer->play(s, 0, .5);
  EXPECT_TRUE(mixer->playing(loop));
  EXPECT_FALSE(mixer->playing(shots[0]));
  for (size_t i = 1; i < shots.size(); ++i) EXPECT_TRUE(mixer->playing(shots[i])) << i;
  EXPECT_TRUE(mixer->playing(late));
  EXPECT_DOUBLE_EQ(mixer->volume(late), .5);
  mixer->stop(shots[0]);  // the stale id leaves the newer voice on its channel alone
  EXPECT_TRUE(mixer->playing(late));
  // The set drops duplicates, so its size matches only if all kVoices + 1 ids differ.
  std::set<VoiceId> ids(shots.begin(), shots.end());
  ids.insert({loop, late});
  EXPECT_EQ(ids.size(), shots.size() + 2);
  mixer->stopAll();
  for (VoiceId v : ids) EXPECT_FALSE(mixer->playing(v));
  EXPECT_EQ(Mix_Playing(-1), 0);
}

// A loop asked for too early is remembered and counts as playing before it has a channel, while a
// one-shot is dropped, and a stop cancels a waiting loop. The first update finds nothing ready and
// starts nothing; after both sounds are published, the second starts only the loop that was not
// cancelled, at its own volume of .4.
TEST_F(SdlMixerTest, ASoundStillBeingMadeStartsItsLoopWhenReadyAndSkipsItsOneShots) {
  const size_t frames = size_t(Sound::kRate * 3);
  auto tune = Sound::pending("tune", frames);
  auto other = Sound::pending("other", frames);
  SoundLibrary lib;
  lib.add(tune);
  lib.add(other);
  const VoiceId loop = mixer->play(tune, 1000, .4);
  const VoiceId shot = mixer->play(tune, 0, 1);
  const VoiceId cancelled = mixer->play(other, 1000, 1);
  mixer->stop(cancelled);
  EXPECT_TRUE(mixer->playing(loop));  // it will sound: nothing stopped it
  EXPECT_FALSE(mixer->playing(shot));
  mixer->update(lib);
  EXPECT_EQ(Mix_Playing(-1), 0);
  tune->publish(toneOf("made", 3000)->samples());
  other->publish(toneOf("made", 3000)->samples());
  mixer->update(lib);
  EXPECT_TRUE(mixer->playing(loop));
  EXPECT_DOUBLE_EQ(mixer->volume(loop), .4);
  EXPECT_FALSE(mixer->playing(cancelled));
  EXPECT_EQ(Mix_Playing(-1), 1);
}

// The sounds are built and converted before the count is taken, so only play, setVolume, stop and
// the library lookup are measured. Playing three times as many voices as there are channels brings
// in the case where an older voice must give way.
TEST_F(SdlMixerTest, StartingAVoiceOfAReadiedSoundAllocatesNothing) {
  SoundLibrary lib;
  lib.add(toneOf("blip", 200));
  lib.add(toneOf("loop", 2000));
  mixer->update(lib);  // converts them, as the window does between frames
  const uint64_t before = test::allocationCount();
  for (int i = 0; i < 3 * SdlMixer::kVoices; ++i) {
    const VoiceId v = mixer->play(lib.find(i % 4 ? "blip" : "loop"), i % 4 ? 0 : 1000, 1);
    mixer->setVolume(v, .5);
    if (i % 8 == 0) mixer->stop(v);
  }
  EXPECT_EQ(test::allocationCount() - before, 0u);
}

TEST_F(SdlMixerTest, MasterVolumeReachesTheMixer) {
  mixer->setMasterVolume(.5);
  EXPECT_DOUBLE_EQ(mixer->masterVolume(), .5);
  // Mix_MasterVolume(-1) reads the value without setting it; full volume is MIX_MAX_VOLUME, so .5
  // must arrive as half of that.
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
  mixer->setMasterVolume(0);
  EXPECT_EQ(Mix_MasterVolume(-1), 0);
}

// Does without the fixture, whose setup insists on a working device. Calls still hand out distinct
// ids other than 0 and the master volume is kept, but no voice counts as playing.
TEST(SdlMixerSilent, AMissingDeviceKeepsTheGameGoingSilently) {
  std::vector<std::string> lines;
  // Added before the mixer is built, so that a message logged while it opens is caught. The sink
  // writes to a local vector and must be removed before that goes.
  const int sink = Log::global().addSink([&](std::string_view l) { lines.emplace_back(l); });
  setenv("SDL_AUDIODRIVER", "nonexistent", 1);
  {
    SdlMixer mixer;
    EXPECT_FALSE(mixer.ok());
    const VoiceId a = mixer.play(toneOf("a", 100), 0, 1);
    const VoiceId b = mixer.play(toneOf("b", 100), 1000, .4);
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_FALSE(mixer.playing(a));
    mixer.setVolume(a, .5);
    mixer.stop(b);
    mixer.stopAll();
    mixer.setMasterVolume(.3);
    EXPECT_DOUBLE_EQ(mixer.masterVolume(), .3);
  }
  // The variable belongs to the whole process, so it is set back to the dummy driver.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Log::global().removeSink(sink);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Audio device unavailable, playing silently"), lines.end());
}

}  // namespace
}  // namespace eng
