// What the running game shows of a condition read from a script.
#pragma once

#include "app/Observation.h"

namespace app {

class Harness;

// nullopt when the condition holds in the game the harness runs, else what was seen instead
// ("scene startPage").
Outcome check(const Condition& c, const Harness& h);

// What a condition that measures the game read, held or not ("peak memory 150.5 MB, 0.94 of
// 160 MB"); nullopt for the forms that only check.
Outcome reading(const Condition& c, const Harness& h);

}  // namespace app
