// Decoration layers: clips whose frame number is the item they show.
#pragma once

#include <string>
#include <vector>

#include "engine/display/Symbol.h"

namespace art::unicorn {

inline constexpr const char* kEndLabel = "end";

// A body or background layer: item k on frame k, then one empty frame labelled "end"
// (the undressed look). A new instance goes to "end" and holds there.
eng::SymbolPtr decoLayer(std::string className, const std::vector<eng::DrawingPtr>& items);

// A mane or tail layer: frame 1 is empty (the cleared look, which is also item 1), and
// `items` follow on frames 2, 3, ... A new instance holds on frame 1.
eng::SymbolPtr hairDecoLayer(std::string className, const std::vector<eng::DrawingPtr>& items);

}  // namespace art::unicorn
