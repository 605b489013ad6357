/*
 * Forwards the game's public interface to a MainClass held behind Impl; start() loads the sounds,
 * then puts controller and timeline on the stage.
 */
#include "shell/Game.h"

#include "art/Library.h"
#include "engine/Runtime.h"
#include "shell/MainClass.h"
#include "shell/scenes/ClosingScene.h"

namespace game {

struct Game::Impl {
  Impl(eng::Runtime& r, eng::UrlOpener& urls, Config cfg) : rt(r), main(r, urls, std::move(cfg)) {}
  eng::Runtime& rt;
  MainClass main;
};

Game::Game(eng::Runtime& rt, eng::UrlOpener& urls, Config cfg) : impl_(new Impl(rt, urls, std::move(cfg))) {}
// Defined here because unique_ptr can delete Impl only where the type is complete.
Game::~Game() = default;

void Game::add(const ActivityFactory& make) { impl_->main.addActivity(make); }

void Game::start() {
  art::loadSounds(impl_->rt.sounds(), impl_->rt.mixer().hearsSamples());
  // The controller goes in before the root, ready for any frame script the timeline runs.
  impl_->rt.stage().setController(&impl_->main);
  impl_->rt.stage().setRoot(art::symbols().find("MainTimeline"));
}

eng::Controller& Game::controller() { return impl_->main; }
const Fields& Game::fields() const { return impl_->main.fields(); }
const SoundCatalogue& Game::sounds() const { return impl_->main.sounds(); }
void Game::awaitPhoto() { impl_->main.closing().awaitPhoto(); }

}  // namespace game
