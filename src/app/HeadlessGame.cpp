/*
 * Builds and tears down the game around one runtime that stays while games come and go. The
 * constructor sets up what lasts, the network and the trace listener; start() then makes the
 * simulated ad network, the game and the harness, each able to use the ones before it.
 */
#include "app/HeadlessGame.h"

#include "app/Harness.h"
#include "engine/net/Network.h"
#include "promo/sim/SimNetwork.h"

namespace app {

HeadlessGame::HeadlessGame(GameSettings s, Start when) : s_(std::move(s)), rt_(std::move(s_.mixer)), urls_(&rt_.trace()) {
  if (s_.fetcher) {
    network_ = std::make_unique<eng::net::Network>(s_.fetcher(rt_), rt_.scheduler());
    rt_.setNetwork(network_.get());
  }
  if (s_.listener) listener_ = rt_.trace().addObserver(s_.listener);
  if (when == Start::Now) start();
}

HeadlessGame::~HeadlessGame() {
  stop();
  if (s_.listener) rt_.trace().removeObserver(listener_);
  // The runtime outlives network_ during destruction, so its pointer is cleared first.
  if (network_) rt_.setNetwork(nullptr);
}

void HeadlessGame::stop() {
  // The harness refers to the game and the ad network, so it goes before them.
  harness_.reset();
  game_.reset();
  ads_.reset();
}

void HeadlessGame::dropHarness() { harness_.reset(); }

Harness& HeadlessGame::addHarness() {
  harness_ = std::make_unique<Harness>(rt_, *game_);
  harness_->setScreen(s_.width, s_.height);
  harness_->setAdNetwork(ads_.get());
  return *harness_;
}

void HeadlessGame::start() {
  stop();
  if (s_.seed) rt_.stage().random().reseed(*s_.seed);
  if (s_.testAds) ads_ = std::make_unique<promo::sim::SimNetwork>(rt_, *s_.testAds);
  // A copy, because the game takes it by move and the next start() needs the settings whole.
  game::Config cfg = s_.config;
  if (ads_) cfg.adService = ads_.get();
  game_ = std::make_unique<game::Game>(rt_, urls_, std::move(cfg));
  if (s_.activities) s_.activities(*game_);
  if (s_.harness) addHarness();
  game_->start();
}

}  // namespace app
