// Pixel work between cairo's picture of a drawing and the window's textures: straight alpha,
// edge bleeding for filtering, the flash's colour offset, the opaque test, and the split of a
// sparse picture into tiles with the empty ones left out.
#pragma once

#include <cstdint>
#include <vector>

namespace eng::texels {

// A rectangle of texels.
struct Area {
  int x = 0, y = 0, w = 0, h = 0;
  int x1() const { return x + w; }
  int y1() const { return y + h; }
  bool operator==(const Area&) const = default;
};

// Premultiplied (cairo) to straight alpha (SDL's blending), in place, within `a` of a
// picture `stride` texels wide.
void unpremultiply(uint32_t* px, int stride, const Area& a);

// Gives each transparent texel of `a` that lies beside ink the colour of its inked
// neighbours (read also just outside `a`), so that linear filtering of straight-alpha texels
// pulls no dark fringe into the edges. The picture is w x h; alpha stays 0.
void bleedEdges(uint32_t* px, int w, int h, const Area& a);

// Straight-alpha texels with an offset on every channel, kept within 0..255; transparent
// texels too, since they hold the bled edge colour.
void addOffset(const std::vector<uint32_t>& in, int r, int g, int b, std::vector<uint32_t>& out);

// Whether every texel `inset` or more texels in from the edges of the w x h picture is opaque.
bool opaqueWithin(const uint32_t* px, int w, int h, int inset);

// One piece of a tiled picture: the texels it draws, and the ones its texture holds (those
// and a ring of one texel, within the picture, for filtering across its edges).
struct Tile {
  Area draws, holds;
};

// The tiles of side `side` (the last row and column shorter) whose texels or ring hold any
// ink (alpha not 0), in rows from the top. Leaving the others out changes no pixel: what
// filtering reads next to a kept tile is in its ring.
std::vector<Tile> inkedTiles(const uint32_t* px, int w, int h, int side);

}  // namespace eng::texels
