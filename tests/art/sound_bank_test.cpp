#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "art/Library.h"
#include "art/sounds/SoundBank.h"

namespace {

enum class Kind { Effect, Loop, Music };

struct Expected {
  const char* name;
  Kind kind;
  bool steady = false;  // a loop of even level (not a rhythm)
};

// Every linkage name the game plays.
const Expected kSounds[] = {
    {"bg1", Kind::Music},      {"bg2", Kind::Music},      {"btn", Kind::Effect},        {"btns", Kind::Effect},
    {"correct", Kind::Effect}, {"wrong", Kind::Effect},   {"dreeupsud1", Kind::Effect}, {"introsud", Kind::Effect},
    {"panel2", Kind::Effect},  {"levelup", Kind::Effect}, {"mix", Kind::Effect},        {"spray1", Kind::Effect},
    {"eat", Kind::Effect},     {"gift", Kind::Effect},    {"shower", Kind::Loop, true}, {"dryer", Kind::Loop, true},
    {"timer1", Kind::Loop},
};

struct SoundBankTest : ::testing::Test {
  static void SetUpTestSuite() {
    lib = new eng::SoundLibrary;
    art::buildSoundBank(*lib);
  }
  static void TearDownTestSuite() {
    delete lib;
    lib = nullptr;
  }
  static eng::SoundLibrary* lib;
};
eng::SoundLibrary* SoundBankTest::lib = nullptr;

int peakOf(const eng::Sound& s) {
  int p = 0;
  for (int16_t v : s.samples()) p = std::max(p, std::abs(int(v)));
  return p;
}

// RMS over frames [from, to) (all of it by default).
double rmsOf(const eng::Sound& s, size_t from = 0, size_t to = SIZE_MAX) {
  to = std::min(to, s.frames());
  double sum = 0;
  for (size_t i = 2 * from; i < 2 * to; ++i) sum += double(s.samples()[i]) * s.samples()[i];
  return std::sqrt(sum / double(std::max<size_t>(2 * (to - from), 1)));
}

// The biggest jump between neighbouring frames of one channel, and the jump across the
// loop point (last frame back to the first).
struct Steps {
  int inside = 0, wrap = 0;
};
Steps stepsOf(const eng::Sound& s, int channel) {
  Steps st;
  const size_t n = s.frames();
  for (size_t i = 1; i < n; ++i)
    st.inside = std::max(st.inside, std::abs(s.samples()[2 * i + channel] - s.samples()[2 * (i - 1) + channel]));
  st.wrap = std::abs(s.samples()[size_t(channel)] - s.samples()[2 * (n - 1) + channel]);
  return st;
}

TEST_F(SoundBankTest, EverySoundExistsWithASensibleLength) {
  for (const auto& e : kSounds) {
    SCOPED_TRACE(e.name);
    auto s = lib->find(e.name);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->name, e.name);
    EXPECT_EQ(s->samples().size(), s->frames() * eng::Sound::kChannels);
    const double ms = s->lengthMs();
    switch (e.kind) {
      case Kind::Effect:
        EXPECT_GE(ms, 50);
        EXPECT_LE(ms, 3000);
        break;
      case Kind::Loop:
        EXPECT_GE(ms, 1000);
        EXPECT_LE(ms, 10000);
        break;
      case Kind::Music:
        EXPECT_GE(ms, 10000);
        EXPECT_LE(ms, 60000);
        break;
    }
  }
}

TEST_F(SoundBankTest, LevelsAreAudibleAndNeverAtFullScale) {
  for (const auto& [name, s] : lib->all()) {
    SCOPED_TRACE(name);
    const int peak = peakOf(*s);
    EXPECT_LT(peak, 32000);
    EXPECT_GT(peak, 8000);      // normalised, not left at some accidental level
    EXPECT_GT(rmsOf(*s), 500);  // about -36 dBFS: there is something to hear
  }
}

TEST_F(SoundBankTest, LoopsRunOnIntoTheirStartWithoutASeam) {
  for (const auto& e : kSounds) {
    if (e.kind == Kind::Effect) continue;
    SCOPED_TRACE(e.name);
    const auto& s = *lib->find(e.name);
    for (int ch = 0; ch < 2; ++ch) {
      const Steps st = stepsOf(s, ch);
      EXPECT_LE(st.wrap, st.inside) << "channel " << ch;
    }
    // No fade at the seam: the first and last 10 ms are about as loud as the whole loop.
    if (e.steady) {
      const size_t w = eng::Sound::kRate / 100, n = s.frames();
      const double whole = rmsOf(s);
      EXPECT_GT(rmsOf(s, 0, w), .6 * whole);
      EXPECT_GT(rmsOf(s, n - w, n), .6 * whole);
      EXPECT_LT(rmsOf(s, 0, w), 1.6 * whole);
      EXPECT_LT(rmsOf(s, n - w, n), 1.6 * whole);
    }
  }
}

TEST_F(SoundBankTest, EffectsStartAndEndAtSilence) {
  for (const auto& e : kSounds) {
    if (e.kind != Kind::Effect) continue;
    SCOPED_TRACE(e.name);
    const auto& v = lib->find(e.name)->samples();
    for (int ch = 0; ch < 2; ++ch) {
      EXPECT_LT(std::abs(v[size_t(ch)]), 300);
      EXPECT_LT(std::abs(v[v.size() - 2 + size_t(ch)]), 300);
    }
  }
}

TEST_F(SoundBankTest, MusicAtItsPlayingVolumeSitsUnderTheEffects) {
  double effects = 0;
  int count = 0;
  for (const auto& e : kSounds)
    if (e.kind == Kind::Effect) effects += rmsOf(*lib->find(e.name)), ++count;
  effects /= count;
  for (const char* tune : {"bg1", "bg2"}) EXPECT_LT(0.4 * rmsOf(*lib->find(tune)), effects) << tune;
}

TEST_F(SoundBankTest, EveryBuildMakesTheSameSamples) {
  eng::SoundLibrary again;
  art::buildSoundBank(again);
  ASSERT_EQ(again.all().size(), lib->all().size());
  for (const auto& [name, s] : lib->all()) {
    auto other = again.find(name);
    ASSERT_NE(other, nullptr) << name;
    EXPECT_TRUE(other->samples() == s->samples()) << name;
  }
}

TEST_F(SoundBankTest, ThreadsMakeTheSameSoundsFiledUnderTheirNamesAtOnce) {
  eng::SoundLibrary threaded;
  threaded.holdMakers();
  art::loadSounds(threaded);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  for (const auto& [name, s] : threaded.all()) EXPECT_FALSE(s->ready()) << name << " made while the makers were held";
  threaded.releaseMakers();
  ASSERT_EQ(threaded.all().size(), lib->all().size());  // every name filed before it is made
  const eng::SoundPtr first = threaded.find("bg1");
  art::loadSounds(threaded);  // a second call starts nothing new
  EXPECT_EQ(threaded.find("bg1"), first);
  threaded.waitAllReady();
  EXPECT_TRUE(threaded.allReady());
  for (const auto& [name, s] : lib->all()) {
    auto other = threaded.find(name);
    ASSERT_NE(other, nullptr) << name;
    EXPECT_TRUE(other->samples() == s->samples()) << name;
  }
}

// A mixer that is not heard gets every sound at once with its length alone, and the
// lengths are those of the made sounds, so voices last as long with or without samples.
TEST_F(SoundBankTest, SoundsFiledWithoutSamplesHaveTheLengthsOfTheMadeOnes) {
  eng::SoundLibrary timed;
  art::loadSounds(timed, false);
  ASSERT_EQ(timed.all().size(), lib->all().size());
  EXPECT_TRUE(timed.allReady());
  for (const auto& [name, s] : lib->all()) {
    auto other = timed.find(name);
    ASSERT_NE(other, nullptr) << name;
    EXPECT_EQ(other->frames(), s->frames()) << name;
    EXPECT_TRUE(other->samples().empty()) << name;
  }
}

}  // namespace
