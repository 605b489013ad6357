// The picture cache without a renderer, as the software compositor keeps pictures: the texels
// premultiplied as cairo painted them, with their rows' ink, counted in the budget.
#include <gtest/gtest.h>

#include "engine/render/SdlTextureCache.h"

namespace {

using eng::Color;
using eng::Paint;
using eng::Path;

TEST(TexelCache, PicturesAreKeptAsPremultipliedTexelsWithTheirInk) {
  eng::SdlTextureCache cache(nullptr);
  ASSERT_TRUE(cache.holdsTexels());
  auto d = eng::Drawing::make();
  d->fill(Path().rect(0, 0, 40, 20), Paint::solid(Color::hex(0xff8000, 0.5)));  // half see-through
  d->fill(Path().rect(60, 0, 40, 20), Paint::solid(Color::hex(0x2040ff)));      // opaque, apart
  const eng::CachedDrawing* c = cache.get(*d, 1, 0, 1);
  ASSERT_NE(c, nullptr);
  ASSERT_EQ(c->tiles.size(), 1u);
  const eng::TextureTile& t = c->tiles.front();
  EXPECT_EQ(t.texture, nullptr);
  ASSERT_EQ(t.texels.size(), size_t(t.holds.w) * t.holds.h);
  ASSERT_EQ(t.ink.rows(), t.holds.h);
  // Inside the translucent box: premultiplied (a channel never above alpha), no bled edge
  // colour beside it, and the row's ink in two runs, the opaque one to be copied.
  const int row = int(10 - c->origin.y);
  const uint32_t half = t.texels[size_t(row) * t.holds.w + size_t(20 - c->origin.x)];
  EXPECT_NEAR(int(half >> 24), 128, 1);
  EXPECT_NEAR(int((half >> 16) & 255), 128, 1);
  EXPECT_EQ(t.texels[size_t(row) * t.holds.w + size_t(50 - c->origin.x)], 0u);
  const auto runs = t.ink.row(row);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_FALSE(runs[0].opaque);
  EXPECT_TRUE(runs[1].opaque);
  EXPECT_EQ(runs[1].x1 - runs[1].x0, 40);
  // Counted in the budget, and a flash makes no copy of them.
  EXPECT_GE(cache.bytes(), t.texels.size() * 4 + t.ink.bytes());
  const size_t held = cache.bytes();
  EXPECT_FALSE(cache.applyOffset(*d, *cache.get(*d, 1, 0, 2), {100, 100, 100}));
  cache.evict(40);
  EXPECT_EQ(cache.bytes(), held);
  cache.evict(400);  // idle: dropped
  EXPECT_EQ(cache.bytes(), 0u);
}

}  // namespace
