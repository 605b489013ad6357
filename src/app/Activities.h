// The composition root of the activities: every activity the game plays, plugged into the
// shell in chooser order.
#pragma once

namespace game {
class Game;
}

namespace app {

void addActivities(game::Game& game);

}  // namespace app
