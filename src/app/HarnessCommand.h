// One parsed replay command carried out through a Harness: what the replay runner and the
// autoplay bot both do with a script line.
#pragma once

#include "app/Harness.h"
#include "app/ReplayScript.h"

namespace app {

// nullopt when it was done (or, for expect and waitfor, held); else what went wrong.
// `shot` renders at shotWidth x shotHeight.
Outcome runCommand(Harness& h, const Command& c, int shotWidth = 800, int shotHeight = 600);

}  // namespace app
