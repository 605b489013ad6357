/*
 * Places an upright rectangle on the output and answers which pixels it touches, how much of each
 * it covers and what colour they take. Edges are integers in 1/256 pixel, while the gradient's
 * ends stay in doubles. The queries mean something only after place() has returned true.
 */
#include "engine/render/PlainFill.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

constexpr double kFar = 1 << 22;  // pixels: beyond any output, still exact in 1/256
constexpr double kExact = 1e-9;

// Clamped before rounding, so huge coordinates still fit the integer; 1.5 becomes 384.
int64_t sub(double v) { return std::llround(std::clamp(v, -kFar, kFar) * 256); }
// Integer division truncates towards zero, so negatives are handled apart: -1 and -256 both give
// pixel -1, and -257 gives -2.
int floorPixel(int64_t v) { return int(v >= 0 ? v / 256 : -((-v + 255) / 256)); }
int ceilPixel(int64_t v) { return -floorPixel(-v); }

}  // namespace

bool PlainFill::keepsAxes(const Affine& m) {
  return std::abs(m.b) <= kExact && std::abs(m.c) <= kExact && m.a > kExact && m.d > kExact;
}

bool PlainFill::place(const PlainRect& r, const Affine& m, PlainFill& out) {
  if (!keepsAxes(m)) return false;
  const Rect b = m.apply(r.box);
  out.x0_ = sub(b.x0);
  out.y0_ = sub(b.y0);
  out.x1_ = sub(b.x1);
  out.y1_ = sub(b.y1);
  // Tested after rounding, so a sliver whose edges round to the same 1/256 is refused too.
  if (out.x1_ <= out.x0_ || out.y1_ <= out.y0_) return false;
  out.alongX_ = r.alongX;
  const double k = r.alongX ? m.a : m.d, t = r.alongX ? m.tx : m.ty;
  out.from_ = t + k * r.from;
  out.to_ = t + k * r.to;
  out.c0_ = r.c0;
  out.c1_ = r.c1;
  return true;
}

PlainFill::Pixels PlainFill::touches() const {
  return {floorPixel(x0_), floorPixel(y0_), ceilPixel(x1_), ceilPixel(y1_)};
}

PlainFill::Pixels PlainFill::whole() const {
  // Rounds inwards: a box from 0.25 to 0.75 gives 1 to 0, which counts as empty.
  return {ceilPixel(x0_), ceilPixel(y0_), floorPixel(x1_), floorPixel(y1_)};
}

int PlainFill::cover(int64_t lo, int64_t hi, int i) {
  // A box from 1.5 to 3 is 384 to 768: pixel 1 gets 512 - 384 = 128, pixel 2 the full 256.
  const int64_t a = std::max(lo, int64_t(i) * 256), b = std::min(hi, int64_t(i + 1) * 256);
  return b > a ? int(b - a) : 0;
}

double PlainFill::along(double v) const {
  // Equal ends would divide by zero and take c0 instead. Reversed ends work: from 10 to 0,
  // position 2.5 gives -7.5 / -10 = 0.75.
  return c0_ == c1_ || from_ == to_ ? 0 : std::clamp((v - from_) / (to_ - from_), 0.0, 1.0);
}

Color PlainFill::straightAt(double v) const {
  const double t = along(v);
  auto lerp = [t](uint8_t a, uint8_t b) { return uint8_t(std::lround(a + (b - a) * t)); };
  return {lerp(c0_.r, c1_.r), lerp(c0_.g, c1_.g), lerp(c0_.b, c1_.b), lerp(c0_.a, c1_.a)};
}

uint32_t PlainFill::colourAt(int i) const {
  // The straight colour and the alpha are mixed apart, then premultiplied, as cairo's gradients do.
  const double t = along(i + 0.5);
  const double a = c0_.a + (c1_.a - c0_.a) * t;
  auto ch = [&](uint8_t p, uint8_t q) {
    // Uses the unrounded alpha, so a channel never rounds to more than the alpha does.
    return uint32_t(std::lround(a * (p + (q - p) * t) / 255.0));
  };
  return uint32_t(std::lround(a)) << 24 | ch(c0_.r, c1_.r) << 16 | ch(c0_.g, c1_.g) << 8 | ch(c0_.b, c1_.b);
}

uint32_t covered(uint32_t texel, unsigned k) {
  if (k >= 255) return texel;
  uint32_t out = 0;
  for (int sh = 0; sh < 32; sh += 8) {
    // Divides by 255 with rounding, using shifts: 200 at coverage 128 gives 25728, then (25728 +
    // 100) >> 8 = 100.
    const unsigned v = ((texel >> sh) & 255) * k + 128;
    out |= ((v + (v >> 8)) >> 8) << sh;
  }
  return out;
}

}  // namespace eng
