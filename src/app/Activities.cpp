/*
 * Hands the game three factories and builds no level itself: each lambda makes a new level from
 * the context it is called with and gives its caller ownership.
 */
#include "app/Activities.h"

#include <memory>

#include "levels/decoration/DecorationLevel.h"
#include "levels/treats/TreatsLevel.h"
#include "levels/wash_braid/WashBraidLevel.h"
#include "shell/Game.h"

namespace app {

void addActivities(game::Game& game) {
  game.add([](game::ActivityContext& c) { return std::make_unique<game::wash::WashBraidLevel>(c); });
  game.add([](game::ActivityContext& c) { return std::make_unique<game::deco::DecorationLevel>(c); });
  game.add([](game::ActivityContext& c) { return std::make_unique<game::treats::TreatsLevel>(c); });
}

}  // namespace app
