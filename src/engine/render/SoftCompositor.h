// Compositing on the CPU, for machines without a GPU: pieces of pictures held as premultiplied
// texels are blended straight into a 32-bit pixel buffer (the window's surface). A piece placed
// 1:1 (pictures are made at the scale they are shown) goes row by row along its ink, opaque
// stretches copied; a scaled one samples two texel rows mixed once per pixel row; a turned one
// samples four texels per pixel. Each piece is drawn only where its own texels lie, so the
// tiles of a sparse picture meet without a seam. The item's alpha and the flash's colour offset
// are applied during the blend. A plain rectangle is a piece without texels: its rows of colour
// are filled straight. A large area is drawn in bands of rows on several threads.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/display/Geometry.h"
#include "engine/render/Blend.h"
#include "engine/render/InkRows.h"
#include "engine/render/PlainFill.h"
#include "engine/render/Texels.h"

namespace eng::soft {

// Output pixels: `stride` texels a row; alpha is written as opaque.
struct Canvas {
  uint32_t* pixels = nullptr;
  int stride = 0, width = 0, height = 0;
};

// A box of whole pixels [x0, x1) x [y0, y1).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x1 <= x0 || y1 <= y0; }
  long area() const { return empty() ? 0 : long(x1 - x0) * (y1 - y0); }
  PixelBox meet(const PixelBox& o) const;
};

// One placed piece of a picture: a tile's texels (or the whole picture's) and where they go.
struct Piece {
  const uint32_t* texels = nullptr;  // premultiplied, holds.w x holds.h
  const InkRows* ink = nullptr;      // of those texels
  texels::Area holds, draws;         // in the picture's texels: what it holds, what it draws
  Affine toPixels;                   // the picture's texel space to output pixels
  blend::Tint tint;
  PixelBox clip;                     // the output pixels it may touch
  const PlainFill* fill = nullptr;   // instead of texels: a plain rectangle, filled
};

// Rows reused from frame to frame by one drawing thread.
struct Scratch {
  std::vector<uint32_t> mixed, samples;
};

class SoftCompositor {
 public:
  // `threads`: at most this many draw at once (this one among them, the others from the
  // painter pool); 0: this one and the whole pool; 1: this one alone.
  explicit SoftCompositor(int threads = 0);

  // Paints `area` black when `clear`, then the pieces in order, each within its own clip and
  // `area` and the canvas.
  void draw(const Canvas& canvas, const PixelBox& area, bool clear, const std::vector<Piece>& pieces);

 private:
  int threads_;
  std::vector<Scratch> scratch_;  // one for each thread
};

// Paints the box black.
void fill(const Canvas& canvas, const PixelBox& box);

// The piece's pixels within `within` (and its clip and the canvas).
void drawPiece(const Canvas& canvas, const Piece& piece, const PixelBox& within, Scratch& scratch);

}  // namespace eng::soft
