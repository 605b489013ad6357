// Decoration layers: clips whose frame number is the item they show. Item drawings are
// painted when a frame is first shown, never ahead.
#pragma once

#include <functional>
#include <string>

#include "art/unicorn/Pen.h"
#include "engine/display/Symbol.h"

namespace art::unicorn {

inline constexpr const char* kEndLabel = "end";

// Paints item k (1-based) of a layer.
using ItemPainter = std::function<void(const Pen& p, int k)>;

// A body or background layer: item k on frame k, then one empty frame labelled "end"
// (the undressed look). A new instance goes to "end" and holds there.
eng::SymbolPtr decoLayer(std::string className, int items, ItemPainter paint);

// A mane or tail layer: frame 1 is empty (the cleared look, which is also item 1), and
// items 2..`items` follow on frames 2, 3, ... A new instance holds on frame 1.
eng::SymbolPtr hairDecoLayer(std::string className, int items, ItemPainter paint);

// A symbol's frame painter (Symbol::drawBy) that draws with a pen on the frame's drawing.
eng::FramePainter withPen(ItemPainter paint);

// Frame drawings painted when needed under the shared frame budget (eng::FrameStore), for
// a symbol whose drawing function also shows other pictures: frame f (1..frames) is
// painted by `paint`; an empty frame paints nothing. A symbol painted whole uses
// `drawBy(withPen(...))`, which also remembers each frame's box.
std::function<eng::DrawingPtr(int)> paintedFrames(int frames, ItemPainter paint);

}  // namespace art::unicorn
