/*
 * Holds the software blending rows, the ink scan and the threaded compositor to known results or
 * to one another. Blended rows are compared twice: exactly with the scalar functions, and within
 * one level with a floating-point version. Texels are premultiplied 0xAARRGGBB words, which the
 * clamps and channel checks rely on. The compositor test scans ink from its texels first and then
 * gives its pieces pointers to both, so those two must outlive the draw calls.
 */
#include "engine/render/Blend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/render/InkRows.h"
#include "engine/render/SoftCompositor.h"

namespace {

using eng::blend::Tint;

uint32_t argb(int a, int r, int g, int b) { return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | uint32_t(b); }
int ch(uint32_t p, int sh) { return int((p >> sh) & 255); }

// The blend in real numbers: the offset where the texel is opaque, the alpha, then over.
uint32_t exact(uint32_t dst, uint32_t src, const Tint& t) {
  const double a = ch(src, 24) / 255.0, k = t.alpha / 255.0;
  // Listed blue, green, red to match the shift of 8 * i; the closing 0 stands for alpha, which
  // takes no offset.
  const int off[4] = {t.b, t.g, t.r, 0};
  uint32_t out = 0;
  for (int i = 0; i < 4; ++i) {
    double c = ch(src, 8 * i) / 255.0;
    // The offset is scaled by the texel's alpha because the channel is premultiplied, and the
    // clamp keeps the sum within that alpha. With alpha 128 and an offset of 100, a channel of 100
    // comes to about 150 and is cut to 128, while a channel of 20 becomes about 70.
    if (i < 3) c = std::clamp(c + off[i] / 255.0 * a, 0.0, a);
    const double v = (i < 3 ? c : a) * k + ch(dst, 8 * i) / 255.0 * (1 - a * k);
    out |= uint32_t(std::lround(v * 255)) << (8 * i);
  }
  return out;
}

// The row kernel against the blend in real numbers, for texels of every kind and rows of
// every length (the vector steps and the tail), under each tint.
TEST(Blend, RowsBlendAsTheReferenceDoes) {
  const uint32_t texels[] = {argb(0, 0, 0, 0),       argb(255, 200, 10, 90), argb(128, 100, 20, 64),
                             argb(1, 1, 0, 1),       argb(254, 254, 0, 100), argb(60, 60, 60, 0),
                             argb(255, 255, 255, 255), argb(200, 0, 200, 17)};
  const uint32_t under[] = {argb(255, 0, 0, 0), argb(255, 255, 255, 255), argb(255, 30, 140, 250)};
  // These cover no change, alpha alone, offsets alone, offsets of mixed sign, offsets that
  // saturate, and zero alpha, which must leave the destination as it was.
  const Tint tints[] = {{}, {128, 0, 0, 0}, {255, 100, 100, 100}, {200, -120, -40, 60}, {77, 255, 255, 255}, {0, 0, 0, 0}};
  for (const Tint& t : tints)
    for (int n = 1; n <= 9; ++n)
      for (uint32_t base : under) {
        std::vector<uint32_t> src(static_cast<size_t>(n)), dst(static_cast<size_t>(n), base);
        for (int i = 0; i < n; ++i) src[size_t(i)] = texels[size_t(i) % std::size(texels)];
        eng::blend::overRow(dst.data(), src.data(), n, t);
        for (int i = 0; i < n; ++i) {
          const uint32_t want = exact(base, src[size_t(i)], t);
          // The row kernel is the scalar pair exactly, and both within a step of the real blend.
          EXPECT_EQ(dst[size_t(i)], eng::blend::over(base, eng::blend::tinted(src[size_t(i)], t)));
          for (int sh : {0, 8, 16, 24})
            EXPECT_NEAR(ch(dst[size_t(i)], sh), ch(want, sh), 1)
                << "texel " << std::hex << src[size_t(i)] << " tint " << std::dec << t.alpha << "," << t.r << " n " << n;
        }
      }
}

// Mixing keeps premultiplied texels valid (no channel above alpha) and reaches both ends.
TEST(Blend, MixesStayPremultiplied) {
  // Red equals alpha in both inputs, so a mix that rounds the two differently can push red above
  // alpha and fail below. Weights run to 256 rather than 255, which is the value that gives b
  // exactly.
  const uint32_t a = argb(255, 255, 0, 40), b = argb(10, 10, 5, 0);
  EXPECT_EQ(eng::blend::mix(a, b, 0), a);
  EXPECT_EQ(eng::blend::mix(a, b, 256), b);
  std::vector<uint32_t> rowA(7, a), rowB(7, b), out(7);
  for (unsigned w : {1u, 77u, 128u, 255u}) {
    eng::blend::mixRows(out.data(), rowA.data(), rowB.data(), 7, w);
    for (uint32_t p : out) {
      EXPECT_EQ(p, eng::blend::mix(a, b, w));
      for (int sh : {0, 8, 16}) EXPECT_LE(ch(p, sh), ch(p, 24));
    }
  }
}

// Runs are half-open: 5 clear pixels and then 20 opaque ones give {5, 25, true}. An opaque stretch
// of 10 is reported as blended, a gap of 4 is swallowed and a gap of 12 splits the ink; the exact
// limits between those lengths are not pinned here.
TEST(InkRows, RunsFollowTheInkAndFoldWhatIsShort) {
  struct Case {
    const char* name;
    std::vector<int> alphas;  // one row
    std::vector<eng::InkRun> runs;
  };
  auto row = [](std::initializer_list<std::pair<int, int>> parts) {  // (alpha, count)
    std::vector<int> v;
    for (auto [a, n] : parts) v.insert(v.end(), size_t(n), a);
    return v;
  };
  const Case cases[] = {
      {"empty", row({{0, 40}}), {}},
      {"one opaque stretch", row({{0, 5}, {255, 20}, {0, 5}}), {{5, 25, true}}},
      {"short opaque is blended", row({{0, 5}, {255, 10}, {0, 5}}), {{5, 15, false}}},
      {"edges around a body", row({{90, 2}, {255, 30}, {90, 2}}), {{0, 2, false}, {2, 32, true}, {32, 34, false}}},
      {"short gap folded", row({{40, 3}, {0, 4}, {40, 3}}), {{0, 10, false}}},
      {"long gap kept", row({{40, 3}, {0, 12}, {40, 3}}), {{0, 3, false}, {15, 18, false}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint32_t> px;
    for (int a : c.alphas) px.push_back(argb(a, a, 0, 0));
    const eng::InkRows ink = eng::InkRows::of(px.data(), int(px.size()), int(px.size()), 1);
    ASSERT_EQ(ink.rows(), 1);
    const auto got = ink.row(0);
    EXPECT_EQ(std::vector<eng::InkRun>(got.begin(), got.end()), c.runs);
  }
}

// Drawn in bands on several threads, a frame is the same to the bit as drawn on one.
TEST(SoftCompositor, BandsOnThreadsDrawWhatOneThreadDraws) {
  constexpr int kW = 640, kH = 480, kTex = 200;
  std::vector<uint32_t> texels(size_t(kTex) * kTex);
  for (int y = 0; y < kTex; ++y)
    for (int x = 0; x < kTex; ++x) {
      // Alpha takes many values across the picture, and the other channels are fractions of it no
      // greater than one, so the texels stay premultiplied.
      const int a = (x * 7 + y * 3) % 256;
      texels[size_t(y) * kTex + size_t(x)] = argb(a, a * (x % 2), a / 2, a * (y % 3) / 2);
    }
  const eng::InkRows ink = eng::InkRows::of(texels.data(), kTex, kTex, kTex);
  const eng::texels::Area whole{0, 0, kTex, kTex};
  std::vector<eng::soft::Piece> pieces;
  const eng::soft::PixelBox all{0, 0, kW, kH};
  pieces.push_back({texels.data(), &ink, whole, whole, eng::Affine::translate(30, 40), {}, all});
  pieces.push_back({texels.data(), &ink, whole, whole, eng::Affine::fromProps(100, 60, 2.3, 2.1, 0), {180, 40, 0, 0}, all});
  pieces.push_back({texels.data(), &ink, whole, whole, eng::Affine::fromProps(420, 100, 1.4, 1.4, 37), {255, 0, 90, -30}, all});
  auto frame = [&](int threads) {
    std::vector<uint32_t> px(size_t(kW) * kH, 0);
    eng::soft::SoftCompositor(threads).draw({px.data(), kW, kW, kH}, all, true, pieces);
    return px;
  };
  const std::vector<uint32_t> one = frame(1);
  EXPECT_EQ(frame(4), one);
  EXPECT_EQ(one[0], 0xFF000000u);  // cleared black
  // A pixel inside the scaled piece must show ink, or two blank frames would pass as equal.
  EXPECT_NE(one[size_t(300) * kW + 300], 0xFF000000u);
}

}  // namespace
