#include "art/sounds/SoundBank.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include "art/Library.h"
#include "art/sounds/Recipes.h"
#include "art/sounds/Tunes.h"

namespace art {

namespace {

struct Entry {
  const char* name;
  double seconds;  // the length of the track the recipe fills
  bool looped;
  void (*fill)(snd::Track&);
  double peakDb;  // level of the loudest sample
};
constexpr bool kOnce = false, kLoop = true;

// Linkage name -> length, recipe and level, in the order the game first needs them: the
// title's music and sounds, then the activity's. Most sounds peak at -3 dBFS; the held tones
// of "wrong" and the dryer's steady hum sit lower so that they sound as loud as the rest
// (about -17 dBFS RMS). The game plays the music at 0.4, which keeps it under the effects.
const Entry kBank[] = {
    {"bg1", snd::kTitleForm.seconds(), kLoop, snd::titleTune, -3},
    {"btn", .08, kOnce, snd::rollOverClick, -3},
    {"btns", .17, kOnce, snd::pressPop, -3},
    {"dreeupsud1", 1.3, kOnce, snd::dressUpTwinkle, -3},
    {"panel2", .45, kOnce, snd::panelSwoosh, -3},
    {"introsud", 1.35, kOnce, snd::introTaDa, -3},
    {"bg2", snd::kActivityForm.seconds(), kLoop, snd::activityTune, -3},
    {"correct", 1.1, kOnce, snd::correctChime, -3},
    {"wrong", .6, kOnce, snd::wrongOops, -9.5},
    {"levelup", 1.55, kOnce, snd::levelUpFanfare, -3},
    {"mix", 1.2, kOnce, snd::stirBubbles, -3},
    {"spray1", .45, kOnce, snd::sprayHiss, -3},
    {"eat", .55, kOnce, snd::munch, -3},
    {"gift", 1.4, kOnce, snd::giftSparkle, -3},
    {"shutter", .55, kOnce, snd::cameraShutter, -3},
    {"shower", 2.0, kLoop, snd::showerLoop, -4},
    {"dryer", 2.0, kLoop, snd::dryerLoop, -6.5},
    {"timer1", 1.0, kLoop, snd::clockTicks, -3},
};
constexpr size_t kCount = std::size(kBank);

size_t framesOf(const Entry& e) { return size_t(snd::toFrames(e.seconds)); }

std::vector<int16_t> samplesOf(const Entry& e) {
  snd::Track t(e.seconds, e.looped);
  e.fill(t);
  return snd::toSamples(t, e.peakDb);
}

// The tunes are most of the work; three makers keep the title's sounds from waiting
// behind the activity's tune.
constexpr unsigned kMostMakers = 3;

// The recipes' shared job list: each maker takes the next sound not yet taken.
struct Jobs {
  std::array<std::shared_ptr<eng::Sound>, kCount> slots;
  std::atomic<size_t> next{0};
};

void make(Jobs& jobs, const eng::SoundLibrary& lib, const eng::compat::stop_token& stop) {
  if (!lib.waitUntilReleased(stop)) return;
  while (!stop.stop_requested()) {
    const size_t i = jobs.next.fetch_add(1);
    if (i >= kCount) return;
    jobs.slots[i]->publish(samplesOf(kBank[i]));
  }
}

}  // namespace

// Recipes share nothing and seed their own noise: the same sounds every run, whichever
// thread makes them.
void buildSoundBank(eng::SoundLibrary& lib) {
  for (const Entry& e : kBank) lib.add(std::make_shared<eng::Sound>(e.name, samplesOf(e)));
}

void loadSounds(eng::SoundLibrary& lib, bool withSamples) {
  if (lib.find(kBank[0].name)) return;  // already filed
  if (!withSamples) {
    for (const Entry& e : kBank) lib.add(eng::Sound::timed(e.name, framesOf(e)));
    return;
  }
  auto jobs = std::make_shared<Jobs>();
  for (size_t i = 0; i < kCount; ++i) {
    jobs->slots[i] = eng::Sound::pending(kBank[i].name, framesOf(kBank[i]));
    lib.add(jobs->slots[i]);
  }
  const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  for (unsigned n = std::min(kMostMakers, cores - 1); n > 0; --n)
    lib.adoptMaker(eng::compat::jthread([jobs, &lib](eng::compat::stop_token stop) { make(*jobs, lib, stop); }));
}

}  // namespace art
