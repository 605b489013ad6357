// The steps of the first activity's chain that follow no common pattern: the arrival, the
// germ and cut counters, the germ remover and sprayer coming back to the hand, the waiting
// clock, the start of each braid and the closing panel.
#pragma once

namespace game {
class ActivityContext;
}

namespace game::wash {

class ChainKit;
class StrokeSeam;
struct SceneFields;

// Registers them as steps of "level1".
void registerHandSteps(ActivityContext& m, ChainKit& kit, SceneFields& f, StrokeSeam& stroke);

}  // namespace game::wash
