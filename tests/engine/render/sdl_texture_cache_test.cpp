/*
 * Checks which requests to a texture cache share a texture, when one has to be made again and when
 * textures are dropped, all against a 64x64 software renderer. A request names a drawing, a device
 * scale, a scale step, a frame number and, in some tests, the part of the drawing in view. The
 * frame numbers are made up by the tests and must move forward, since idling and eviction are
 * judged by them. Hits are told from misses by rasterised(), a running total that eviction does
 * not lower.
 */
#include "engine/render/SdlTextureCache.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/SoftwareTarget.h"

namespace {

using eng::SdlTextureCache;

TEST(SdlTextureCache, ScaleStepsRoundUpByQuarterOctaves) {
  struct Case {
    double scale;
    int step;
  };
  // Four steps double the scale: 1.5 is 4 * log2(1.5) = 2.34 steps, rounded up to 3. A hair above
  // 1 still counts as 1. Steps stay within -24 and 12, so 1000, nearly 40 steps up, gives 12, and
  // zero or negative scales give the lowest.
  const Case cases[] = {{1, 0},       {1.0000001, 0}, {0.99, 0},  {1.01, 1},   {2, 4},
                        {0.5, -4},    {1.5, 3},       {0, -24},   {-1, -24},   {1e-9, -24},
                        {1000, 12}};
  for (const auto& c : cases) EXPECT_EQ(SdlTextureCache::scaleStep(c.scale), c.step) << c.scale;
  EXPECT_DOUBLE_EQ(SdlTextureCache::stepScale(4), 2);
  EXPECT_DOUBLE_EQ(SdlTextureCache::stepScale(0), 1);
}

// The renderer belongs to target, which is declared first because renderer is read from it. A
// cache local to a test body is destroyed before the fixture, so its renderer outlives it.
struct SdlTextureCacheTest : ::testing::Test {
  eng::testing::SoftwareSurface target{64, 64};
  SDL_Renderer* renderer = target.renderer;
  static std::shared_ptr<eng::Drawing> square(double side) {
    auto d = eng::Drawing::make();
    d->fill(eng::Path().rect(0, 0, side, side), eng::Paint::solid(eng::Color::hex(0x123456)));
    return d;
  }
};

TEST_F(SdlTextureCacheTest, RasterisesOncePerDrawingScaleAndDevice) {
  SdlTextureCache cache(renderer);
  auto a = square(10), b = square(10);
  ASSERT_NE(cache.get(*a, 1, 0, 1), nullptr);
  cache.get(*a, 1, 0, 2);
  EXPECT_EQ(cache.rasterised(), 1u);
  cache.get(*b, 1, 0, 2);  // same look, other drawing
  cache.get(*a, 1, 4, 2);  // item scale step
  cache.get(*a, 2, 0, 2);  // device scale
  // Step 4 at device scale 1 and step 0 at device scale 2 both come to a scale of 2, yet they are
  // kept as separate entries.
  EXPECT_EQ(cache.rasterised(), 4u);
  EXPECT_EQ(cache.count(), 4u);

  const eng::CachedDrawing* c = cache.get(*a, 2, 4, 3);
  ASSERT_NE(c, nullptr);
  // Device scale 2 times stepScale(4) = 2 gives 4 pixels per drawing unit.
  EXPECT_DOUBLE_EQ(c->scale, 4);
  // The drawing and a transparent border fit inside the texture.
  EXPECT_LE(c->origin.x, 0);
  // The width is in pixels and the origin in drawing units, hence the division by scale.
  EXPECT_GE(c->origin.x + c->width / c->scale, 10);
}

TEST_F(SdlTextureCacheTest, EmptyDrawingHasNoTexture) {
  SdlTextureCache cache(renderer);
  auto empty = eng::Drawing::make();
  EXPECT_EQ(cache.get(*empty, 1, 0, 1), nullptr);
  EXPECT_EQ(cache.rasterised(), 0u);
}

TEST_F(SdlTextureCacheTest, IdleTexturesAreEvicted) {
  SdlTextureCache::Limits lim;
  lim.idleFrames = 10;
  SdlTextureCache cache(renderer, lim);
  auto a = square(10), b = square(10);
  cache.get(*a, 1, 0, 1);
  cache.get(*b, 1, 0, 1);
  // Only a is used again, so b, last seen in frame 1, passes the idle limit of 10 within the loop
  // while a stays fresh.
  for (uint64_t f = 2; f <= 20; ++f) {
    cache.get(*a, 1, 0, f);
    cache.evict(f);
  }
  EXPECT_EQ(cache.count(), 1u);
  cache.get(*b, 1, 0, 21);
  EXPECT_EQ(cache.rasterised(), 3u);
}

TEST_F(SdlTextureCacheTest, OverBudgetTheLeastRecentlyUsedGoFirstButNotThisFramesOnes) {
  auto a = square(60), b = square(60), c = square(60);
  SdlTextureCache probe(renderer);
  probe.get(*a, 1, 0, 1);
  // Measuring one texture first lets the budget hold exactly two without assuming how wide the
  // border is.
  const size_t one = probe.bytes();

  SdlTextureCache::Limits lim;
  lim.budgetBytes = 2 * one;
  SdlTextureCache cache(renderer, lim);
  cache.get(*a, 1, 0, 1);
  cache.get(*b, 1, 0, 2);
  cache.get(*c, 1, 0, 3);
  // Three textures exceed a budget of two, and a, last used in frame 1, is the one to go.
  cache.evict(3);
  EXPECT_EQ(cache.count(), 2u);
  EXPECT_LE(cache.bytes(), cache.budget());
  cache.get(*b, 1, 0, 4);  // still there
  EXPECT_EQ(cache.rasterised(), 3u);

  // One frame that needs more than the budget keeps all it uses.
  cache.get(*a, 1, 0, 5);
  cache.get(*b, 1, 0, 5);
  cache.get(*c, 1, 0, 5);
  cache.evict(5);
  EXPECT_EQ(cache.count(), 3u);
}

TEST_F(SdlTextureCacheTest, BudgetCountsScreensOfTheOutput) {
  SdlTextureCache::Limits lim;
  lim.budgetScreens = 3;
  SdlTextureCache cache(renderer, lim);
  EXPECT_EQ(cache.budget(), size_t(3 * 64 * 64 * 4));  // the renderer's 64x64 output
  cache.setOutputSize(1600, 1200);
  EXPECT_EQ(cache.budget(), size_t(3) * 1600 * 1200 * 4);
  lim.budgetBytes = 1000;  // a fixed budget wins
  SdlTextureCache fixed(renderer, lim);
  fixed.setOutputSize(1600, 1200);
  EXPECT_EQ(fixed.budget(), 1000u);
}

TEST_F(SdlTextureCacheTest, DrawingsMostlyOffTheStageHoldOnlyWhatTheStageShowed) {
  SdlTextureCache cache(renderer);
  const eng::Rect stage{0, 0, 100, 100};
  auto wide = square(400);  // 400 x 400, a sixteenth on the stage
  const eng::CachedDrawing* c = cache.get(*wide, 1, 0, 1, stage);
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(c->clipped);
  EXPECT_LT(c->width, 120);
  EXPECT_LE(c->origin.x, 0);
  EXPECT_GE(c->origin.x + c->width / c->scale, 100);
  cache.get(*wide, 1, 0, 2, stage);  // the same part: kept
  EXPECT_EQ(cache.rasterised(), 1u);

  // Moved so that more of it shows: made again over both parts, still not whole.
  c = cache.get(*wide, 1, 0, 3, eng::Rect{150, 0, 250, 100});
  ASSERT_NE(c, nullptr);
  // The new texture spans the box around both views, x from 0 to 250, so it also holds the gap
  // from 100 to 150 that neither showed. That is why the view from 50 to 150 below is a hit.
  EXPECT_EQ(cache.rasterised(), 2u);
  EXPECT_TRUE(c->clipped);
  EXPECT_LE(c->origin.x, 0);
  EXPECT_GE(c->origin.x + c->width / c->scale, 250);
  EXPECT_LT(c->height, 120);
  cache.get(*wide, 1, 0, 4, eng::Rect{50, 0, 150, 100});  // within what it holds
  EXPECT_EQ(cache.rasterised(), 2u);
  // Seen all over: whole.
  c = cache.get(*wide, 1, 0, 5, eng::Rect{-10, -10, 410, 410});
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->clipped);
  EXPECT_GE(c->width, 400);

  // Mostly on the stage: whole from the start.
  auto most = square(105);
  // The stage shows 100 * 100 of 105 * 105 units, about 91 percent, too much for clipping.
  c = cache.get(*most, 1, 0, 4, stage);
  ASSERT_NE(c, nullptr);
  EXPECT_FALSE(c->clipped);
  EXPECT_GE(c->origin.x + c->width / c->scale, 105);
}

TEST_F(SdlTextureCacheTest, TooLargeDrawingIsRasterisedCoarserToFit) {
  SdlTextureCache::Limits lim;
  lim.maxTextureSide = 256;
  SdlTextureCache cache(renderer, lim);
  auto big = square(1000);
  const eng::CachedDrawing* c = cache.get(*big, 1, 0, 1);
  ASSERT_NE(c, nullptr);
  EXPECT_LE(c->width, 256);
  EXPECT_LE(c->height, 256);
  // Fitting 1000 units into 256 pixels allows a scale of at most 0.256.
  EXPECT_LT(c->scale, 0.26);
  EXPECT_GE(c->origin.x + c->width / c->scale, 1000);
}

// Ink in opposite corners of a large picture, or over all of it.
std::shared_ptr<eng::Drawing> corners(double side) {
  auto d = eng::Drawing::make();
  d->fill(eng::Path().rect(0, 0, 20, 20), eng::Paint::solid(eng::Color::hex(0x123456)));
  d->fill(eng::Path().rect(side - 20, side - 20, 20, 20), eng::Paint::solid(eng::Color::hex(0x654321)));
  return d;
}

TEST_F(SdlTextureCacheTest, SparseLargePicturesAreHeldAsTheirInkedTiles) {
  struct Case {
    const char* name;
    std::shared_ptr<eng::Drawing> drawing;
    int tileSide;
    bool tiled;
    size_t tiles;
  };
  // At scale 1, a side of 600 spans about 4.7 tiles of 128, so the two inked corners fill 2 tiles
  // of some 25.
  const Case cases[] = {
      {"two corners", corners(600), 128, true, 2},
      {"filled", square(600), 128, false, 1},
      {"tiles off", corners(600), 0, false, 1},
      {"under four tiles", corners(200), 128, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SdlTextureCache::Limits lim;
    lim.tileSide = c.tileSide;
    SdlTextureCache cache(renderer, lim);
    const eng::CachedDrawing* got = cache.get(*c.drawing, 1, 0, 1);
    ASSERT_NE(got, nullptr);
    EXPECT_EQ(got->tiled, c.tiled);
    EXPECT_EQ(got->tiles.size(), c.tiles);
    size_t held = 0;
    for (const eng::TextureTile& t : got->tiles) held += size_t(t.holds.w) * t.holds.h * 4;
    EXPECT_EQ(cache.bytes(), held);
    if (c.tiled) {
      // Two full tiles take 2 * 128 * 128 * 4 = 131072 bytes, under a tenth of the 1440000 that
      // 600x600 pixels need.
      EXPECT_LT(held, size_t(got->width) * got->height * 4 / 10);
      EXPECT_TRUE(got->opaque.empty());
    }
  }
}

}  // namespace
