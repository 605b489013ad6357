#include "engine/render/Blend.h"

#include <algorithm>
#include <cstring>

namespace eng::blend {

namespace {

// The step helpers below are always inlined: a call that passes vectors costs more than they do.

// Two texels as eight 16-bit lanes (one SIMD register): room for a channel times a weight.
typedef uint16_t Lanes __attribute__((vector_size(16)));
typedef uint8_t Bytes __attribute__((vector_size(8)));
constexpr int kStep = 2;  // texels a step

[[gnu::always_inline]] inline Lanes load(const uint32_t* p) {
  Bytes b;
  std::memcpy(&b, p, sizeof b);
  return __builtin_convertvector(b, Lanes);
}
[[gnu::always_inline]] inline void store(uint32_t* p, Lanes v) {
  const Bytes b = __builtin_convertvector(v, Bytes);
  std::memcpy(p, &b, sizeof b);
}
[[gnu::always_inline]] inline Lanes splat(unsigned v) { return Lanes{} + uint16_t(v); }
// x / 255, rounded, for x up to 255 * 255.
[[gnu::always_inline]] inline Lanes div255(Lanes x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}
// Each texel's alpha in all four of its lanes (bytes B, G, R, A in memory).
[[gnu::always_inline]] inline Lanes alphas(Lanes v) { return __builtin_shufflevector(v, v, 3, 3, 3, 3, 7, 7, 7, 7); }
[[gnu::always_inline]] inline Lanes lesser(Lanes a, Lanes b) { return a < b ? a : b; }
[[gnu::always_inline]] inline Lanes greater(Lanes a, Lanes b) { return a > b ? a : b; }

int div255(int x) {
  x += 128;
  return (x + (x >> 8)) >> 8;
}

// The tint as lanes: the offset's raising and lowering parts per colour channel (none on
// alpha), and the alpha.
struct TintLanes {
  Lanes up{}, down{}, alpha{};
  explicit TintLanes(const Tint& t) {
    const int off[4] = {t.b, t.g, t.r, 0};
    for (int i = 0; i < 8; ++i) {
      up[i] = uint16_t(std::clamp(off[i % 4], 0, 255));
      down[i] = uint16_t(std::clamp(-off[i % 4], 0, 255));
    }
    alpha = splat(unsigned(std::clamp(t.alpha, 0, 255)));
  }
};

template <bool kOffset, bool kFaded>
[[gnu::always_inline]] inline Lanes apply(Lanes s, const TintLanes& t) {
  if constexpr (kOffset) {
    const Lanes a = alphas(s);
    s = lesser(s + div255(t.up * a), a);
    const Lanes m = div255(t.down * a);
    s = greater(s, m) - m;
  }
  if constexpr (kFaded) s = div255(s * t.alpha);
  return s;
}

template <bool kOffset, bool kFaded>
void overRowAs(uint32_t* dst, const uint32_t* src, int n, const TintLanes& t) {
  auto step = [&t](uint32_t* d, const uint32_t* s) {
    const Lanes v = apply<kOffset, kFaded>(load(s), t);
    store(d, v + div255(load(d) * (splat(255) - alphas(v))));
  };
  int i = 0;
  for (; i + kStep <= n; i += kStep) step(dst + i, src + i);
  if (i == n) return;
  // The last few through the same step: a transparent texel leaves its pixel as it was.
  uint32_t s[kStep] = {}, d[kStep] = {};
  std::copy(src + i, src + n, s);
  std::copy(dst + i, dst + n, d);
  step(d, s);
  std::copy(d, d + (n - i), dst + i);
}

}  // namespace

uint32_t tinted(uint32_t p, const Tint& t) {
  int c[4] = {int(p & 255), int((p >> 8) & 255), int((p >> 16) & 255), int(p >> 24)};
  const int a = c[3];
  const int off[3] = {t.b, t.g, t.r};
  for (int i = 0; i < 3; ++i) {
    if (off[i] > 0) c[i] = std::min(c[i] + div255(std::min(off[i], 255) * a), a);
    if (off[i] < 0) c[i] = std::max(c[i] - div255(std::min(-off[i], 255) * a), 0);
  }
  if (t.alpha != 255)
    for (int& v : c) v = div255(v * std::clamp(t.alpha, 0, 255));
  return uint32_t(c[3]) << 24 | uint32_t(c[2]) << 16 | uint32_t(c[1]) << 8 | uint32_t(c[0]);
}

uint32_t over(uint32_t dst, uint32_t src) {
  const int ia = 255 - int(src >> 24);
  uint32_t out = 0;
  for (int sh = 0; sh < 32; sh += 8)
    out |= uint32_t(int((src >> sh) & 255) + div255(int((dst >> sh) & 255) * ia)) << sh;
  return out;
}

void overRow(uint32_t* dst, const uint32_t* src, int n, const Tint& t) {
  if (n <= 0) return;
  const TintLanes lanes(t);
  const bool faded = t.alpha != 255;
  if (t.offset())
    faded ? overRowAs<true, true>(dst, src, n, lanes) : overRowAs<true, false>(dst, src, n, lanes);
  else
    faded ? overRowAs<false, true>(dst, src, n, lanes) : overRowAs<false, false>(dst, src, n, lanes);
}

void mixRows(uint32_t* out, const uint32_t* a, const uint32_t* b, int n, unsigned w) {
  const Lanes wa = splat(256 - w), wb = splat(w);
  int i = 0;
  for (; i + kStep <= n; i += kStep) store(out + i, (load(a + i) * wa + load(b + i) * wb) >> 8);
  for (; i < n; ++i) out[i] = mix(a[i], b[i], w);
}

void fillRow(uint32_t* dst, int n, uint32_t colour) {
  if (n > 0) std::fill(dst, dst + n, colour);
}

}  // namespace eng::blend
