// Pieces shared by the promotion panels: a picture frame with a friendly placeholder, shown
// until a downloaded picture is laid over it, and a digit key.
#pragma once

#include "art/ui/ButtonKit.h"
#include "engine/display/Drawing.h"

namespace art::ui {

// A white frame w x h centred on its origin, with a placeholder game picture in tone t:
// a soft glow, sparkles and a game pad (or a star when `star`).
eng::DrawingPtr pictureFrame(double w, double h, Tone t, bool star);

}  // namespace art::ui
