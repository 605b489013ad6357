// The unicorn of the first activity ("level1"): horseMc, whose child horseMc1 holds her
// and every clip the wash tools work on (germs, dust, spray spots, the combs, the pieces to
// cut, water, shampoo, lather, dryer and their tail counterparts) and the braid containers
// hairM and tailMc. Made once; the same symbol on every call.
#pragma once

#include "engine/display/Symbol.h"

namespace art::level1 {

eng::SymbolPtr washHorse();

}  // namespace art::level1
