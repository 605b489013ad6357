// The four mane styles and four tail styles, each as the hair that is there before braiding
// (base) and the braid pieces in the order they are named: piece i is hd(i+1) of the mane
// container or td(i+1) of the tail container. Drawn in model units (see Parts.h).
//
// Mane: 1 flowing with a side braid (5 pieces), 2 twin braids with bows (10),
//       3 crest braid up into a high bun (9), 4 many little beaded braids (12).
// Tail: 1 long three-strand braid (8), 2 curly ponytail with a bow (11; td11 is the
//       gathered root), 3 fishtail braid (8), 4 beaded bubble braid (5).
#pragma once

#include <functional>
#include <vector>

#include "art/unicorn/Pen.h"
#include "engine/display/Drawing.h"

namespace art::unicorn {

struct StyleArt {
  eng::DrawingPtr base;
  std::vector<eng::DrawingPtr> pieces;
  std::vector<int> depth;  // piece indices, bottom first, when not simply in order
  eng::Point decoAnchor;   // where the style's decoration layer aa1 sits
  // Where its trinkets go (clips, flowers, bows), along the braids, in model units.
  std::vector<eng::Point> decoSpots;
  // The finished style: base and every piece, as one drawing.
  eng::DrawingPtr whole() const;
};

inline constexpr int kStyles = 4;
// n is 1..4; out of range gives style 1.
const StyleArt& maneStyle(int n);
const StyleArt& tailStyle(int n);

// A drawing made by one pen pass.
eng::DrawingPtr drawn(const std::function<void(const Pen&)>& f);

}  // namespace art::unicorn
