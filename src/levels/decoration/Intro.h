// The decoration scene's steps: funSS1 dresses the model in the recorded mane and tail
// styles; funSS2..funSS4 bring in the unicorn, the category panel and the three buttons.
#pragma once

#include <span>

namespace game {
class ActivityContext;
}

namespace game::deco {

// Registers funSS1..funSS4 as steps of "level2".
void registerIntro(ActivityContext& m);

// The steps registered here: funSS1, then the chain in the order it runs.
std::span<const char* const> introSteps();

// When the intro chain starts, after the entry set-up.
inline constexpr double kIntroDelayMs = 400;

}  // namespace game::deco
