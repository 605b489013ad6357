// Items hidden by the opaque pictures above them are left out, and what shows is exactly what
// drawing every item shows: a curtain of opaque tiles over a scene, with the ways tiles can
// fail to hide it.
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/CompositorTargets.h"
#include "engine/render/DisplayItems.h"

namespace eng {
namespace {

using testing::Backend;
using testing::item;
using testing::nameOf;
using testing::SoftTarget;

struct CullTiles {
  double side = 200, overlap = 2;  // stage units; a negative overlap is a gap
  double alpha = 1;                // of the tile at (1, 1)
  bool holed = false;              // the tile at (1, 1) has a hole in it
  double turn = 0;                 // degrees, every tile about its centre
  double scale = 0;                // when not 0, tiles drawn at half size and scaled by this
};

struct CullCase {
  const char* name;
  CullTiles tiles;
  int hidden;  // of the repaint after the first frame, which painted the tiles
};

DrawingPtr cullRect(double x, double y, double w, double h, uint32_t rgb) {
  auto d = Drawing::make();
  d->fill(Path().rect(x, y, w, h), Paint::solid(Color::hex(rgb)));
  return d;
}

// The scene (a backdrop and a disc under the tile at (1, 1), a dot in front), then the tiles
// over the whole stage.
DisplayList culledScene(const CullTiles& t) {
  DisplayList list;
  list.items.push_back(item(cullRect(0, 0, 800, 600, 0xcc3344), Affine{}));
  auto disc = Drawing::make();
  disc->fill(Path().circle(0, 0, 40), Paint::solid(Color::hex(0x3355ee)));
  list.items.push_back(item(disc, Affine::translate(t.side * 1.5, t.side * 1.5)));
  for (double y = 0; y < 600; y += t.side)
    for (double x = 0; x < 800; x += t.side) {
      const bool odd = x == t.side && y == t.side;
      const double grow = t.overlap / 2, w = t.side + t.overlap;
      auto tile = Drawing::make();
      Path p = Path().rect(-w / 2, -w / 2, w, w);
      if (odd && t.holed) p.circle(0, 0, 10);
      const Paint paint = Paint::linear({0, -w / 2}, {0, w / 2}, {{0, Color::hex(0xfbd3ea)}, {1, Color::hex(0xdcc6f5)}});
      odd && t.holed ? tile->fillEvenOdd(p, paint) : tile->fill(p, paint);
      const double cx = x - grow + w / 2, cy = y - grow + w / 2;
      Affine at = Affine::fromProps(cx, cy, 1, 1, t.turn);
      if (t.scale > 0) {
        auto half = Drawing::make();
        half->fill(Path().rect(-w / 4, -w / 4, w / 2, w / 2), paint);
        tile = half;
        at = Affine::fromProps(cx, cy, t.scale, t.scale, t.turn);
      }
      list.items.push_back(item(tile, at, odd ? t.alpha : 1));
    }
  list.items.push_back(item(cullRect(-6, -6, 12, 12, 0x116611), Affine::translate(400, 300)));
  return list;
}

class CoverCull : public ::testing::TestWithParam<Backend> {};
INSTANTIATE_TEST_SUITE_P(Backends, CoverCull, ::testing::Values(Backend::Renderer, Backend::Software),
                         [](const auto& info) { return nameOf(info.param); });

TEST_P(CoverCull, HiddenItemsAreLeftOutAndTheFrameIsTheSame) {
  const CullCase cases[] = {
      {"overlapping tiles hide the scene", {}, 2},
      {"tiles meeting on fractional pixels, overlapping", {199.7, 1.3}, 2},
      {"a gap between tiles: only the disc within one is hidden", {200, -1}, 1},
      {"a translucent tile: the disc under it shows", {.alpha = 0.9}, 0},
      {"a tile with a hole: the disc under it shows", {.holed = true}, 0},
      {"turned tiles hide nothing", {.overlap = 40, .turn = 20}, 0},
      {"tiles scaled between the picture's steps hide the scene", {.scale = 2.1}, 2},
      {"tiles scaled short of meeting: only the disc within one is hidden", {.overlap = 0, .scale = 1.9}, 1},
  };
  for (const CullCase& c : cases) {
    SCOPED_TRACE(c.name);
    SoftTarget culled(1600, 1200, GetParam()), every(1600, 1200, GetParam());
    ASSERT_TRUE(culled.ok && every.ok);
    auto a = culled.make(), b = every.make();
    b->setCulling(false);
    DisplayList list = culledScene(c.tiles);
    for (int frame = 0; frame < 3; ++frame) {
      // The first frame paints the tiles; then the dot in front moves, then the whole is repainted.
      if (frame == 1) list.items.back().matrix = Affine::translate(420, 310);
      if (frame == 2) {
        a->invalidate();
        b->invalidate();
      }
      ASSERT_TRUE(a->draw(list));
      ASSERT_TRUE(b->draw(list));
      EXPECT_EQ(b->stats().hidden, 0);
      if (frame == 2) EXPECT_EQ(a->stats().hidden, c.hidden);
      const Image got = a->read(), want = b->read();
      ASSERT_EQ(got.pixels.size(), want.pixels.size());
      size_t differ = 0;
      for (size_t i = 0; i < got.pixels.size(); ++i) differ += got.pixels[i] != want.pixels[i];
      EXPECT_EQ(differ, 0u) << "frame " << frame;
    }
    // What is hidden and not in hand is listed for painting ahead: the disc, never drawn; the
    // plain backdrop needs no picture.
    ASSERT_EQ(a->hiddenPictures().size(), c.hidden > 0 ? 1u : 0u);
    if (c.hidden > 0) {
      EXPECT_EQ(a->hiddenPictures()[0].drawing, list.items[1].drawing);
    }
  }
}

// A scene drawn for the first time under tiles already in hand is not painted: its pictures
// are listed for painting ahead instead.
TEST_P(CoverCull, WhatIsHiddenAndNotInHandIsListedForLater) {
  SoftTarget t(1600, 1200, GetParam());
  ASSERT_TRUE(t.ok);
  auto comp = t.make();
  DisplayList list = culledScene({});
  DisplayList curtain;
  curtain.items.assign(list.items.begin() + 2, list.items.end() - 1);
  ASSERT_TRUE(comp->draw(curtain));
  ASSERT_TRUE(comp->hiddenPictures().empty());
  const uint64_t before = comp->cache().rasterised();
  ASSERT_TRUE(comp->draw(list));
  EXPECT_EQ(comp->stats().hidden, 2);
  EXPECT_EQ(comp->cache().rasterised() - before, 0u) << "the dot in front is filled plain";
  // The disc, not the plain backdrop: that needs no picture.
  ASSERT_EQ(comp->hiddenPictures().size(), 1u);
  EXPECT_EQ(comp->hiddenPictures()[0].drawing, list.items[1].drawing);
}

}  // namespace
}  // namespace eng
