// The whole game on a headless runtime with every activity plugged in, driven through the
// harness, for the benchmarks that play their way to a scene.
#pragma once

#include <memory>
#include <utility>

#include "app/Activities.h"
#include "app/Harness.h"
#include "engine/Runtime.h"
#include "engine/platform/UrlOpener.h"
#include "shell/Game.h"
#include "shell/MainClass.h"

namespace bench {

struct GameRun {
  eng::Runtime rt;
  eng::UrlOpener urls{&rt.trace()};
  game::Game game{rt, urls, {}};
  std::unique_ptr<app::Harness> h;

  explicit GameRun(std::unique_ptr<eng::Mixer> mixer = nullptr) : rt(std::move(mixer)) {
    app::addActivities(game);
    game.start();
    h = std::make_unique<app::Harness>(rt, game);
  }
  game::MainClass& main() { return static_cast<game::MainClass&>(game.controller()); }
  eng::Clip* clip(const char* p) { return rt.stage().find(p); }
};

}  // namespace bench
