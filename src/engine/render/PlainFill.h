// A plain rectangle (one box of a solid colour or of a two-stop gradient along an axis) as the
// window shows it: filled straight into the output, row by row, with no picture, no texels and
// no texture. Its edges lie on 1/256 of a pixel, as cairo places them, and a pixel they cross
// takes the share of it the box covers; the colour is the gradient's at the pixel's centre.
#pragma once

#include <cstdint>

#include "engine/display/Drawing.h"
#include "engine/display/Geometry.h"
#include "engine/render/Blend.h"

namespace eng {

class PlainFill {
 public:
  // Whole output pixels [x0, x1) x [y0, y1).
  struct Pixels {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
  };

  // The rectangle under `m` (local units to output pixels); false when `m` turns, mirrors or skews it,
  // or it covers nothing.
  static bool place(const PlainRect& r, const Affine& m, PlainFill& out);
  // Whether `m` keeps boxes upright (scales and moves only, no turn or mirror).
  static bool keepsAxes(const Affine& m);

  // Pixels it touches at all, and those it covers whole.
  Pixels touches() const;
  Pixels whole() const;
  // Both ends of its colour opaque: it hides what it covers whole.
  bool opaque() const { return c0_.a == 255 && c1_.a == 255; }
  bool alongX() const { return alongX_; }
  bool solid() const { return c0_ == c1_; }
  // The share of pixel column x (row y) it covers, in 256ths.
  int coverX(int x) const { return cover(x0_, x1_, x); }
  int coverY(int y) const { return cover(y0_, y1_, y); }
  // Its colour at the centre of pixel `i` along its axis, premultiplied ARGB.
  uint32_t colourAt(int i) const;
  // Its colour at output position `v` along its axis, straight.
  Color straightAt(double v) const;
  // Where along its axis the colour starts and stops changing, in output pixels (from <= to).
  double from() const { return from_ < to_ ? from_ : to_; }
  double to() const { return from_ < to_ ? to_ : from_; }

 private:
  static int cover(int64_t lo, int64_t hi, int i);
  // How far along from c0 (0) to c1 (1) position `v` is.
  double along(double v) const;
  int64_t x0_ = 0, y0_ = 0, x1_ = 0, y1_ = 0;  // edges in 1/256 pixel
  bool alongX_ = false;
  double from_ = 0, to_ = 0;
  Color c0_, c1_;
};

// A premultiplied texel times a coverage of 0..255.
uint32_t covered(uint32_t texel, unsigned coverage);
// A coverage of 0..255 from the two axes' shares in 256ths.
inline unsigned coverage(int cx, int cy) { return unsigned((cx * cy * 255 + (1 << 15)) >> 16); }

}  // namespace eng
