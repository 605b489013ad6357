// The treats scene's drawing kit: the names its pictures are drawn with, and the one way
// its pictures are made. Every picture of the scene is painted when the scene first shows
// it, never when the library is built.
#pragma once

#include <functional>

#include "art/level1/ui/UiKit.h"
#include "art/unicorn/Pen.h"
#include "engine/display/Symbol.h"

namespace art::level3 {

namespace pal = art::palette;
using eng::Color;
using eng::Paint;
using eng::Path;
using eng::Point;
using level1::ui::Sketch;
using level1::ui::withAlpha;
using unicorn::Pen;

// Frame f of `s` (1..s.frames) shows what `paint` draws for f; a frame may draw nothing.
void paintFrames(eng::Symbol& s, std::function<void(const Pen&, int frame)> paint);

}  // namespace art::level3
