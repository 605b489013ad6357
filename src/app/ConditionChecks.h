// What the running game shows of a condition read from a script.
#pragma once

#include "app/Observation.h"

namespace app {

class Harness;

// nullopt when the condition holds in the game the harness runs, else what was seen instead
// ("scene startPage").
Outcome check(const Condition& c, const Harness& h);

}  // namespace app
