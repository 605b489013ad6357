// A plain rectangle drawn through an SDL renderer without a texture: quads of vertex colour,
// the gradient interpolated between its stops and padded beyond them, and the pixels its
// edges cross drawn as strips faded by the share of them it covers.
#pragma once

#include "engine/render/Blend.h"
#include "engine/render/PlainFill.h"

struct SDL_Renderer;

namespace eng {

// Draws `f` under `tint` (alpha and colour offset) within the renderer's clip. `inRows`: as
// rectangles of one colour a pixel row (or column) each, for SDL's software renderer, whose
// triangles blend interpolated colours coarsely.
void drawPlainQuads(SDL_Renderer* r, const PlainFill& f, const blend::Tint& tint, bool inRows = false);

}  // namespace eng
