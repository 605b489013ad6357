#include "art/sounds/SoundBank.h"

#include <future>
#include <vector>

#include "art/Library.h"
#include "art/sounds/Recipes.h"
#include "art/sounds/Tunes.h"

namespace art {

namespace {

struct Entry {
  const char* name;
  snd::Track (*make)();
  double peakDb;   // level of the loudest sample
  bool ownThread;  // long enough to be worth a thread of its own
};

// Linkage name -> recipe and level. Most sounds peak at -3 dBFS; the held tones of "wrong"
// and the dryer's steady hum sit lower so that they sound as loud as the rest (about
// -17 dBFS RMS). The game plays the music at 0.4, which keeps it under the effects.
const Entry kBank[] = {
    {"bg1", snd::titleTune, -3, true},
    {"bg2", snd::activityTune, -3, true},
    {"btn", snd::rollOverClick, -3, false},
    {"btns", snd::pressPop, -3, false},
    {"correct", snd::correctChime, -3, false},
    {"wrong", snd::wrongOops, -9.5, false},
    {"dreeupsud1", snd::dressUpTwinkle, -3, false},
    {"introsud", snd::introTaDa, -3, false},
    {"panel2", snd::panelSwoosh, -3, false},
    {"levelup", snd::levelUpFanfare, -3, false},
    {"mix", snd::stirBubbles, -3, false},
    {"spray1", snd::sprayHiss, -3, false},
    {"eat", snd::munch, -3, false},
    {"gift", snd::giftSparkle, -3, false},
    {"shower", snd::showerLoop, -4, false},
    {"dryer", snd::dryerLoop, -6.5, false},
    {"timer1", snd::clockTicks, -3, false},
};

}  // namespace

void buildSoundBank(eng::SoundLibrary& lib) {
  // The two tunes are most of the work: they render on threads of their own while this one
  // makes the effects. Recipes share nothing and seed their own noise: same sounds every run.
  std::vector<std::future<eng::SoundPtr>> pending;
  for (const Entry& e : kBank) {
    auto make = [&e] { return snd::toSound(e.name, e.make(), e.peakDb); };
    if (e.ownThread)
      pending.push_back(std::async(std::launch::async, make));
    else
      lib.add(make());
  }
  for (auto& f : pending) lib.add(f.get());
}

void loadSounds(eng::SoundLibrary& lib) { buildSoundBank(lib); }

}  // namespace art
