// One monkey run: a fresh game taken to a random point, random events with the rules
// checked after every one, and the probes that end it. A broken rule keeps the run's
// reproducer: a replay script of every command sent, ending with the `expect` that failed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "app/monkey/Invariants.h"

namespace app {
class Harness;
}

namespace app::monkey {

class StartingPoint;

struct RunSettings {
  uint64_t seed = 1;         // the monkey's choices and the game's own generator
  int events = 100;          // random events after the starting point
  StartingPoint* start = nullptr;
  // Play with the simulated ad network (its banner, the interstitial between activities)
  // instead of none; its consent is taken as given, so that the start scripts still play.
  bool testAds = false;
  // Where the script is written while the run goes (empty: in memory only).
  std::filesystem::path journal;
  // A rule of a fixture's own, checked after every event beside the game's rules.
  std::function<std::optional<Broken>(const Harness&)> extraRule;
};

struct RunResult {
  int events = 0;                 // events sent
  bool exited = false;            // the game exited (Yes, or long in the background)
  std::optional<Broken> broken;   // the first rule broken
  int failingLine = 0;            // its line in the script
  std::string script;             // the whole reproducer
  std::map<std::string, int> eventsIn;  // events that left the game in each scene
};

RunResult runOnce(const RunSettings& s);

// The game seed a run of monkey seed `seed` and number `run` plays with.
uint64_t runSeed(uint64_t seed, int run);

}  // namespace app::monkey
