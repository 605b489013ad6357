// A window drawn in software shows black until its first frame. Showing that black once as
// soon as the window has its surface pays the window system's first update of it (its
// buffers made, the surface's memory first touched) while the game is still starting, not
// in the first frame.
#pragma once

struct SDL_Window;

namespace eng {

// Fills the window's surface black and shows it; false when the window has no surface.
bool showBlankFrame(SDL_Window* w);

}  // namespace eng
