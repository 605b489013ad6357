#include "app/Activities.h"

#include <memory>

#include "levels/decoration/DecorationLevel.h"
#include "levels/wash_braid/WashBraidLevel.h"
#include "shell/Game.h"
#include "shell/Scenes.h"
#include "shell/activity/BareActivity.h"

namespace app {

namespace {

// The scene whose activity has not landed yet: the shell's arrival and the menu button.
constexpr game::ActivityInfo kTreatsScene{.label = game::scene::level3,
                                          .menuButton = "menuBut3",
                                          .pressHandler = "downfunS2",
                                          .releaseHandler = "upfunS2",
                                          .moveHandler = "moveFun3",
                                          .cursorGivesWay = true};

}  // namespace

void addActivities(game::Game& game) {
  game.add([](game::ActivityContext& c) { return std::make_unique<game::wash::WashBraidLevel>(c); });
  game.add([](game::ActivityContext& c) { return std::make_unique<game::deco::DecorationLevel>(c); });
  game.add([](game::ActivityContext&) { return std::make_unique<game::BareActivity>(kTreatsScene); });
}

}  // namespace app
