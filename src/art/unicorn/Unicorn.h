// The unicorn of Unicorn Salon: the dressable model, her picture and her background.
//
// Model units: she faces right and her origin is the middle of her feet line, so she stands
// on y = 0 of her origin; at scale 1 she is about 350 tall (hoof to horn tip) and 390 wide
// (tail tip, 200 to her left, to muzzle, 190 to her right). Parts.h holds the shared pieces and the anchors named below.
//
// The model's children, bottom first:
//   deco2            the tail, frames 1..4 = tail styles 1..4, each frame with its layer aa1
//   <bodyName>       the body: deco7 (wings, at the withers); leg4, leg3 (far side), leg2,
//                    leg1 (near side), each with its hoof layer deco9 on the hoof; the body
//                    art; then the layers
//                    deco8 (tattoo, on the flank)     deco88 (guards, a cloth on the back)
//                    deco6 (chest, below the chin)    deco3 (mane item: face jewels)
//                    deco5 (eyes, on the eye)         deco4 (horn, at the horn base, turned
//                                                     with the horn)
//   deco1            the mane, frames 1..4 = mane styles 1..4, each frame with its layer aa1
// Each layer's origin is its anchor, so item drawings are centred on where they belong.
// Body and background layers rest on their frame "end"; aa1 rests on frame 1 (bare).
#pragma once

#include <string>

#include "engine/display/Symbol.h"

namespace art::unicorn {

// The dressable unicorn; `bodyName` names the body clip ("Model1" when dressing her,
// "Model11" when she is served treats). Her feet stand `dx` model units right of the
// model's origin. Every model shares one body, one mane and one tail symbol.
eng::SymbolPtr unicornModel(std::string bodyName, double dx = 0);

// The happy prancing unicorn of the title and the chooser, origin at the middle of her
// feet line, about 380 tall.
eng::SymbolPtr unicornPicture();

// Her background, 800 x 600 with its origin at the top left: clear (the scene's backdrop
// shows) until its layers deco10..deco14 (each at the origin, resting on "end") show one of
// the nine themes, each layer one part of it.
eng::SymbolPtr unicornBackground();

}  // namespace art::unicorn
