// The window's first frame painted while the window opens: the texture cache of the software
// compositor is made before the window, and the painters paint into it, ahead, the pictures a
// timeline's first frame places (the studio logo's backdrop), for the output size the window
// is asked for. The compositor made once the window is up takes that cache, and its first
// frame finds those pictures painted, or finishes them. A window that draws another way, or
// an output of another size, leaves them unused: a wrong guess costs only painting.
#pragma once

#include <memory>

#include "engine/render/SdlTextureCache.h"

namespace eng {

struct Symbol;

// A software compositor's cache, painting `timeline`'s first frame for an output of
// `width` x `height` pixels (without painters: painting nothing).
std::unique_ptr<SdlTextureCache> paintOpening(const Symbol& timeline, int width, int height,
                                              SdlTextureCache::Limits limits = {});

}  // namespace eng
