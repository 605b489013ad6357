#include "art/sounds/SoundBank.h"

#include "art/Library.h"
#include "art/sounds/Recipes.h"
#include "art/sounds/Tunes.h"

namespace art {

namespace {

struct Entry {
  const char* name;
  snd::Track (*make)();
};

// Linkage name -> recipe. Everything is normalised to a -3 dBFS peak; the game plays the
// music at 0.4, which keeps it well under the effects.
const Entry kBank[] = {
    {"bg1", snd::titleTune},
    {"bg2", snd::activityTune},
    {"btn", snd::rollOverClick},
    {"btns", snd::pressPop},
    {"correct", snd::correctChime},
    {"wrong", snd::wrongOops},
    {"dreeupsud1", snd::dressUpTwinkle},
    {"introsud", snd::introTaDa},
    {"panel2", snd::panelSwoosh},
    {"levelup", snd::levelUpFanfare},
    {"mix", snd::stirBubbles},
    {"spray1", snd::sprayHiss},
    {"eat", snd::munch},
    {"gift", snd::giftSparkle},
    {"shower", snd::showerLoop},
    {"dryer", snd::dryerLoop},
    {"timer1", snd::clockTicks},
};

constexpr double kPeakDb = -3;

}  // namespace

void buildSoundBank(eng::SoundLibrary& lib) {
  for (const Entry& e : kBank) lib.add(snd::toSound(e.name, e.make(), kPeakDb));
}

void loadSounds(eng::SoundLibrary& lib) { buildSoundBank(lib); }

}  // namespace art
