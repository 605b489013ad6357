// The whole game headless with its activities and a harness, started, as the command line's
// replays run it: for the programs that measure the game as it plays.
#pragma once

#include "app/Activities.h"
#include "app/Harness.h"
#include "engine/Runtime.h"
#include "engine/platform/UrlOpener.h"
#include "shell/Game.h"

namespace budget {

struct HeadlessGame {
  eng::Runtime rt;
  eng::UrlOpener urls{&rt.trace()};
  game::Game game{rt, urls, {}};
  app::Harness h{rt, withActivities(game)};

  HeadlessGame() { game.start(); }

 private:
  static game::Game& withActivities(game::Game& g) {
    app::addActivities(g);
    return g;
  }
};

}  // namespace budget
