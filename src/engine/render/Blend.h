// The software compositor's pixel kernels: premultiplied ARGB texels (cairo's layout, 0xAARRGGBB)
// over an opaque 32-bit output, with the item's alpha and the photo flash's colour offset applied
// on the way, so no tinted copy of a picture is ever made. Rows go through vector code the
// compiler maps onto the machine's SIMD (SSE2, NEON, wasm); the sampled paths mix texels with
// 8-bit weights, two channels per multiply.
#pragma once

#include <cstdint>

namespace eng::blend {

// What an item does to its texels: the flash's offset added to every colour channel where the
// picture is opaque (c + offset·a, kept within 0..a, as the reference renderer does), then the
// item's alpha over all four.
struct Tint {
  int alpha = 255;        // 0..255
  int r = 0, g = 0, b = 0;  // -255..255
  bool plain() const { return alpha == 255 && !offset(); }
  bool offset() const { return r || g || b; }
};

// One texel under a tint, and one texel over another: the reference for the row kernels.
uint32_t tinted(uint32_t texel, const Tint& t);
uint32_t over(uint32_t dst, uint32_t src);

// dst[i] = tinted(src[i]) over dst[i] for n texels.
void overRow(uint32_t* dst, const uint32_t* src, int n, const Tint& t);
// The two texels' mix, w of 256 parts of b (0..256): the channels spread over the 16-bit
// lanes of a 64-bit word, so one multiply mixes all four.
inline uint32_t mix(uint32_t a, uint32_t b, unsigned w) {
  auto spread = [](uint32_t p) {
    uint64_t x = p;
    x = (x | x << 16) & 0x0000FFFF0000FFFFull;
    return (x | x << 8) & 0x00FF00FF00FF00FFull;
  };
  uint64_t x = ((spread(a) * (256 - w) + spread(b) * w) >> 8) & 0x00FF00FF00FF00FFull;
  x = (x | x >> 8) & 0x0000FFFF0000FFFFull;
  return uint32_t(x | x >> 16);
}
// out[i] = mix(a[i], b[i], w) for n texels: two texel rows mixed for a sample row between them.
void mixRows(uint32_t* out, const uint32_t* a, const uint32_t* b, int n, unsigned w);
void fillRow(uint32_t* dst, int n, uint32_t colour);

}  // namespace eng::blend
