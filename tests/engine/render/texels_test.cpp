#include "engine/render/Texels.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace {

using eng::texels::Area;

// Which tiles of side 4 a w x h picture keeps with ink at the given texels.
std::vector<int> keptTiles(int w, int h, std::vector<std::pair<int, int>> ink) {
  std::vector<uint32_t> px(size_t(w) * h, 0);
  for (auto [x, y] : ink) px[size_t(y) * w + x] = 0x80402010;
  std::vector<int> out;
  const int cols = (w + 3) / 4;
  for (const auto& t : eng::texels::inkedTiles(px.data(), w, h, 4)) out.push_back(t.draws.y / 4 * cols + t.draws.x / 4);
  return out;
}

TEST(Texels, InkedTilesKeepEveryTileWhoseTexelsOrRingHoldInk) {
  struct Case {
    const char* name;
    int w, h;
    std::vector<std::pair<int, int>> ink;
    std::vector<int> kept;
  };
  const Case cases[] = {
      {"nothing", 8, 8, {}, {}},
      {"inside one", 8, 8, {{1, 1}}, {0}},
      {"on an edge", 8, 8, {{3, 1}}, {0, 1}},
      {"just across it", 8, 8, {{4, 6}}, {2, 3}},
      {"on a corner", 8, 8, {{3, 3}}, {0, 1, 2, 3}},
      {"far corner", 8, 8, {{7, 7}}, {3}},
      {"short last column", 10, 8, {{9, 0}}, {2}},
      {"two apart", 12, 12, {{0, 0}, {11, 11}}, {0, 8}},
  };
  for (const Case& c : cases) EXPECT_EQ(keptTiles(c.w, c.h, c.ink), c.kept) << c.name;

  std::vector<uint32_t> px(10 * 6, 0);
  const auto tiles = eng::texels::inkedTiles((px[59] = 0xff000000, px.data()), 10, 6, 4);
  ASSERT_EQ(tiles.size(), 1u);
  EXPECT_EQ(tiles[0].draws, (Area{8, 4, 2, 2}));
  EXPECT_EQ(tiles[0].holds, (Area{7, 3, 3, 3}));  // the ring, within the picture
}

// Made straight and bled tile by tile, a sparse picture comes out texel for texel as it does
// made whole, so the tiles left out never held anything that filtering reads.
TEST(Texels, TileByTileMatchesTheWholePicture) {
  const int w = 200, h = 150;
  std::mt19937 rng(7);
  std::vector<uint32_t> px(size_t(w) * h, 0);
  for (int blob = 0; blob < 12; ++blob) {
    const int cx = int(rng() % w), cy = int(rng() % h), r = 1 + int(rng() % 9);
    for (int y = std::max(0, cy - r); y < std::min(h, cy + r); ++y)
      for (int x = std::max(0, cx - r); x < std::min(w, cx + r); ++x) {
        const uint32_t a = 1 + rng() % 255, c = a * (rng() % 256) / 255;
        px[size_t(y) * w + x] = a << 24 | c << 16 | (a / 2) << 8 | (a / 3);
      }
  }
  std::vector<uint32_t> whole = px, tiled = px;
  eng::texels::unpremultiply(whole.data(), w, Area{0, 0, w, h});
  eng::texels::bleedEdges(whole.data(), w, h, Area{0, 0, w, h});
  const auto tiles = eng::texels::inkedTiles(tiled.data(), w, h, 32);
  EXPECT_LT(tiles.size(), size_t(7 * 5));
  for (const auto& t : tiles) eng::texels::unpremultiply(tiled.data(), w, t.draws);
  for (const auto& t : tiles) eng::texels::bleedEdges(tiled.data(), w, h, t.draws);
  EXPECT_EQ(tiled, whole);
}

}  // namespace
