// What an item looks like off the unicorn: on its panel button and in the hand.
#pragma once

#include "art/level2/Strips.h"
#include "engine/display/Drawing.h"

namespace art::level2 {

// Item k of a panel page, fitted into a `size` x `size` box centred on the origin. Items
// that need their place to read (an eye look, a hair trinket) come with a bit of her.
eng::DrawingPtr itemPicture(const ItemPage& page, int k, double size);

// Item k as the hand holds it: hair trinkets without the hair, everything else as above.
eng::DrawingPtr heldPicture(const ItemPage& page, int k, double size);

// The picture of a category, for its button, fitted the same way.
eng::DrawingPtr categoryPicture(Kind kind, double size);

}  // namespace art::level2
