// Every picture of the treats scene is painted when the scene first shows it, never when
// the library is built.
#pragma once

#include <functional>

#include "art/unicorn/Pen.h"
#include "engine/display/Symbol.h"

namespace art::level3 {

using unicorn::Pen;

// Frame f of `s` (1..s.frames) shows what `paint` draws for f; a frame may draw nothing.
void paintFrames(eng::Symbol& s, std::function<void(const Pen&, int frame)> paint);

}  // namespace art::level3
