// The look shared by the two panels: a tall pastel column at the right edge with a window
// in which the strip scrolls, and the cover that hides the strip outside the window.
#pragma once

#include "engine/display/Drawing.h"
#include "engine/display/Symbol.h"

namespace eng {
class Clip;
}

namespace art::level2 {

// The column behind the strip, in panel units; both panels share it.
eng::DrawingPtr columnBack();
// The column's parts above and below the window, laid over the strip; takes the presses
// that land there, so a button hidden under it cannot be pressed.
eng::SymbolPtr columnCover();

// A scroll arrow: frame 1 its active look, frame 2 its inactive look; resting on frame 1.
// `forward` points down (the strip moves on), else up.
eng::SymbolPtr arrowButton(bool forward);
// A fresh strip's back arrow: at the first stop there is nowhere back to go, so it shows
// its inactive frame 2 and is disabled.
void restBackArrow(eng::Clip& arrow);

// A little rosette with a heart for the foot of the category panel; never takes a press.
eng::SymbolPtr columnCharm();

// The clear button: an eraser wiping the decorations away.
eng::SymbolPtr clearButton();

}  // namespace art::level2
