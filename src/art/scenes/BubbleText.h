// Chunky decorative lettering: each letter its own colour, bobbing a little on its baseline,
// inside rings of outline that merge across the whole word.
#pragma once

#include <string_view>
#include <vector>

#include "art/scenes/SceneKit.h"

namespace art::scenes {

struct Ring {
  Color color;
  double width;  // full stroke width; the outer half shows outside the letters
};

struct BubbleText {
  double size = 80;
  std::vector<Color> fills;  // cycled over the letters
  std::vector<Ring> rings;   // outermost first
  double bob = 0;            // letters alternate up and down by this much
  double shadow = 6;         // a soft drop under the whole word (0: none)
};

// Draws `text` centred on x = cx with its baseline at y; returns the word's width.
double drawBubbleText(Drawing& d, std::string_view text, double cx, double baseline, const BubbleText& style);

}  // namespace art::scenes
