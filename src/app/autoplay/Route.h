// The route through the game, scene by scene: what the bot looks for and what it does there.
// Each scene's planner writes the next stretch of play into the plan when the bot arrives
// with nothing left to do; decisions that depend on what shows later are planned as `then`
// moves and taken when they are reached.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay/Dice.h"
#include "app/autoplay/Eyes.h"
#include "app/autoplay/Plan.h"

namespace app::autoplay {

struct Rounds {
  int done = 0;    // closing screens reached
  int wanted = 1;  // 0: play on until stopped
  bool counted = false;  // this visit of the closing screen is counted
};

// What a planner works with.
struct Turn {
  Eyes& eyes;
  Dice& dice;
  Plan& plan;
  std::vector<std::string>& diary;  // the choices made, in order ("mane 3", "miss horn 2", ...)
  Rounds& rounds;
  void note(std::string choice) { diary.push_back(std::move(choice)); }
};

using Planner = void (*)(Turn&);

struct SceneRoute {
  std::string_view scene;  // the scene label ("" is the logo)
  Planner plan;
};

// One row per scene.
std::span<const SceneRoute> sceneRoutes();

void planTitle(Turn& t);
void planChooser(Turn& t);
void planWashBraid(Turn& t);
void planDecoration(Turn& t);
void planTreats(Turn& t);
void planClosing(Turn& t);

}  // namespace app::autoplay
