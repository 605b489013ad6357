// The whole game assembled on one runtime: the address opener, the network, the simulated
// ad network when asked for, the game with its activities plugged in, and the harness that
// drives it. The window, the page, the replays, the monkey, the tests and the benchmarks all
// build theirs here; a window or a page attaches to its runtime.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/Activities.h"
#include "engine/Runtime.h"
#include "engine/platform/UrlOpener.h"
#include "promo/sim/SimScenario.h"
#include "shell/Game.h"

namespace eng {
struct TraceEvent;
namespace net {
class Fetcher;
class Network;
}  // namespace net
}  // namespace eng

namespace promo::sim {
class SimNetwork;
}

namespace app {

class Harness;

// What the assemblies differ in; everything else is the same for all. The mixer, the fetcher
// and the listener are taken when the assembly is made, the rest at every start().
struct GameSettings {
  std::unique_ptr<eng::Mixer> mixer;  // null: the runtime's recording mixer (silent, remembers)
  // Makes the network's fetcher on the runtime (unset: no network, every fetch fails).
  std::function<std::unique_ptr<eng::net::Fetcher>(eng::Runtime&)> fetcher;
  std::optional<uint64_t> seed;  // reseeds the game's generator as the game starts
  game::Config config;           // its ad service is the simulated network's, when there is one
  std::optional<promo::sim::Scenario> testAds;  // the simulated ad network's scenario (unset: none)
  int width = 800, height = 600;  // the screen the harness lays the platform's overlay out in
  bool harness = true;            // false: nobody drives (play in the window)
  // Told every trace event from before the game starts on, for as long as the assembly lives.
  std::function<void(const eng::TraceEvent&)> listener;
  std::function<void(game::Game&)> activities = addActivities;  // what is plugged in
};

// Every default but the mixer.
inline GameSettings withMixer(std::unique_ptr<eng::Mixer> mixer) {
  GameSettings s;
  s.mixer = std::move(mixer);
  return s;
}

class HeadlessGame {
 public:
  enum class Start { Now, Later };
  explicit HeadlessGame(GameSettings s = {}, Start when = Start::Now);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  // Makes the game afresh from the settings as they are now, dropping a running one, and
  // starts it: the logo plays. The harness is made before the game starts, so it sees
  // everything from the first scene on.
  void start();
  // Drops the harness, the game and the simulated ad network, in that order.
  void stop();
  // Lets the harness go (nobody observes the game any more), or makes a new one on the game.
  void dropHarness();
  Harness& addHarness();

  GameSettings& settings() { return s_; }
  eng::Runtime& runtime() { return rt_; }
  eng::UrlOpener& urls() { return urls_; }
  eng::net::Network* network() { return network_.get(); }
  promo::sim::SimNetwork* adNetwork() { return ads_.get(); }
  // After start().
  game::Game& game() { return *game_; }
  Harness& harness() { return *harness_; }

 private:
  GameSettings s_;
  eng::Runtime rt_;
  eng::UrlOpener urls_;
  std::unique_ptr<eng::net::Network> network_;
  int listener_ = 0;
  std::unique_ptr<promo::sim::SimNetwork> ads_;
  std::unique_ptr<game::Game> game_;
  std::unique_ptr<Harness> harness_;
};

}  // namespace app
