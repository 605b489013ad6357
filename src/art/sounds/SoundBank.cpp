#include "art/sounds/SoundBank.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <iterator>
#include <memory>
#include <stop_token>
#include <thread>

#include "art/Library.h"
#include "art/sounds/Recipes.h"
#include "art/sounds/Tunes.h"

namespace art {

namespace {

struct Entry {
  const char* name;
  snd::Track (*make)();
  double peakDb;  // level of the loudest sample
};

// Linkage name -> recipe and level, in the order the game first needs them: the title's
// music and sounds, then the activity's. Most sounds peak at -3 dBFS; the held tones of
// "wrong" and the dryer's steady hum sit lower so that they sound as loud as the rest
// (about -17 dBFS RMS). The game plays the music at 0.4, which keeps it under the effects.
const Entry kBank[] = {
    {"bg1", snd::titleTune, -3},
    {"btn", snd::rollOverClick, -3},
    {"btns", snd::pressPop, -3},
    {"dreeupsud1", snd::dressUpTwinkle, -3},
    {"panel2", snd::panelSwoosh, -3},
    {"introsud", snd::introTaDa, -3},
    {"bg2", snd::activityTune, -3},
    {"correct", snd::correctChime, -3},
    {"wrong", snd::wrongOops, -9.5},
    {"levelup", snd::levelUpFanfare, -3},
    {"mix", snd::stirBubbles, -3},
    {"spray1", snd::sprayHiss, -3},
    {"eat", snd::munch, -3},
    {"gift", snd::giftSparkle, -3},
    {"shutter", snd::cameraShutter, -3},
    {"shower", snd::showerLoop, -4},
    {"dryer", snd::dryerLoop, -6.5},
    {"timer1", snd::clockTicks, -3},
};
constexpr size_t kCount = std::size(kBank);

// The tunes are most of the work; three makers keep the title's sounds from waiting
// behind the activity's tune.
constexpr unsigned kMostMakers = 3;

// The recipes' shared job list: each maker takes the next sound not yet taken.
struct Jobs {
  std::array<std::shared_ptr<eng::Sound>, kCount> slots;
  std::atomic<size_t> next{0};
};

void make(Jobs& jobs, const std::stop_token& stop) {
  while (!stop.stop_requested()) {
    const size_t i = jobs.next.fetch_add(1);
    if (i >= kCount) return;
    const Entry& e = kBank[i];
    jobs.slots[i]->publish(snd::toSamples(e.make(), e.peakDb));
  }
}

}  // namespace

// Recipes share nothing and seed their own noise: the same sounds every run, whichever
// thread makes them.
void buildSoundBank(eng::SoundLibrary& lib) {
  for (const Entry& e : kBank) lib.add(snd::toSound(e.name, e.make(), e.peakDb));
}

void loadSounds(eng::SoundLibrary& lib) {
  if (lib.find(kBank[0].name)) return;  // already made or being made
  auto jobs = std::make_shared<Jobs>();
  for (size_t i = 0; i < kCount; ++i) {
    jobs->slots[i] = eng::Sound::pending(kBank[i].name);
    lib.add(jobs->slots[i]);
  }
  const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
  for (unsigned n = std::min(kMostMakers, cores - 1); n > 0; --n)
    lib.adoptMaker(std::jthread([jobs](std::stop_token stop) { make(*jobs, stop); }));
}

}  // namespace art
