/*
 * Wraps a per-frame painter as a symbol's drawing.
 */
#include "art/level3/Painted.h"

#include <utility>

#include "art/unicorn/Layers.h"

namespace art::level3 {

void paintFrames(eng::Symbol& s, std::function<void(const unicorn::Pen&, int)> paint) {
  // The frame count is read here, so set it first.
  s.drawBy(unicorn::paintedFrames(s.frames, std::move(paint)));
}

}  // namespace art::level3
