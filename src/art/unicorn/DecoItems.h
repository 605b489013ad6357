// The item drawings of the unicorn's decoration layers. Each drawing is authored in its
// layer's own units: the origin is the layer's anchor (see Unicorn.h), and the horn layer
// is turned with the horn, so a horn item points straight up from its base at (0, 0).
#pragma once

#include <array>
#include <vector>

#include "engine/display/Drawing.h"

namespace art::unicorn {

struct DecoItems {
  // Body layers: item k of a list is frame k of its layer; "end" follows the last item.
  std::vector<eng::DrawingPtr> horn, wings, eyes, hooves, tattoo, chest, guards, maneBody;
  // The mane's and the tail's aa1 per style: these are items 2, 3, ... (item 1 is bare).
  std::array<std::vector<eng::DrawingPtr>, 4> mane, tail;
  // The background layers deco10..deco14, in stage units of the 800 x 600 view.
  std::array<std::vector<eng::DrawingPtr>, 5> background;
};

const DecoItems& decoItems();

}  // namespace art::unicorn
