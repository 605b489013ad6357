// A big picture drawn by cairo in horizontal bands across the painter pool: a photo of the
// stage at 1600x1200 in a fraction of the time where cores are free. Each band is drawn as
// the whole picture would draw it.
#pragma once

#include "engine/render/CairoBackend.h"

namespace eng {

// Warms what drawing the list computes lazily (the drawings' boxes), so that threads
// drawing it afterwards only read the drawings.
void prepareToDraw(const DisplayList& list);

// CairoBackend::render in bands, on this thread alone when `threads` is 1, else across the
// painter pool with this thread among them; `list` prepared.
void renderInBands(const DisplayList& list, int w, int h, const Letterbox& box, Image& img, int threads,
                   Color bars = Color::hex(0x000000));

// Threads worth using for one picture here: the free cores, at most four.
int bandThreads();

}  // namespace eng
