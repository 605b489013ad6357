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

namespace eng {
namespace {

SoundPtr toneOf(const char* name, double ms) {
  auto s = std::make_shared<Sound>();
  s->name = name;
  const size_t frames = size_t(ms * Sound::kRate / 1000);
  s->samples.resize(frames * Sound::kChannels);
  for (size_t i = 0; i < s->samples.size(); ++i) s->samples[i] = int16_t((i / 2) % 100 * 40 - 2000);
  return s;
}

// Runs with SDL's dummy audio driver: a real mixer thread, no sound card.
struct SdlMixerTest : ::testing::Test {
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
  for (int waited = 0; mixer->playing(v) && waited < 3000; waited += 10) SDL_Delay(10);
  EXPECT_FALSE(mixer->playing(v));
}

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

TEST_F(SdlMixerTest, OverlappingVoicesGrowTheChannelsAndStopAllEndsThem) {
  auto s = toneOf("long", 3000);
  std::vector<VoiceId> voices;
  for (int i = 0; i < 40; ++i) voices.push_back(mixer->play(s, 1000, 1));
  EXPECT_GE(Mix_AllocateChannels(-1), 40);
  std::set<VoiceId> ids(voices.begin(), voices.end());
  EXPECT_EQ(ids.size(), voices.size());
  for (VoiceId v : voices) EXPECT_TRUE(mixer->playing(v));
  mixer->stopAll();
  for (VoiceId v : voices) EXPECT_FALSE(mixer->playing(v));
  EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(SdlMixerTest, MasterVolumeReachesTheMixer) {
  mixer->setMasterVolume(.5);
  EXPECT_DOUBLE_EQ(mixer->masterVolume(), .5);
  EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);
  mixer->setMasterVolume(0);
  EXPECT_EQ(Mix_MasterVolume(-1), 0);
}

TEST(SdlMixerSilent, AMissingDeviceKeepsTheGameGoingSilently) {
  std::vector<std::string> lines;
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
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Log::global().removeSink(sink);
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Audio device unavailable, playing silently"), lines.end());
}

}  // namespace
}  // namespace eng
