// Text clips: the art draws a text run in its style; the game changes only the words.
#pragma once

#include <string_view>

#include "engine/display/Drawing.h"

namespace eng {

// A copy of `d` whose text runs all read `text`.
DrawingPtr retext(const Drawing& d, std::string_view text);

}  // namespace eng
