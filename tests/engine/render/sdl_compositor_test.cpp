#include "engine/render/SdlCompositor.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/CairoBackend.h"
#include "engine/render/CompositorTargets.h"
#include "engine/render/DisplayItems.h"

namespace {

using eng::Affine;
using eng::Color;
using eng::DisplayItem;
using eng::DisplayList;
using eng::Drawing;
using eng::Paint;
using eng::Path;

using eng::testing::Backend;
using eng::testing::compare;
using eng::testing::Difference;
using eng::testing::item;
using eng::testing::nameOf;
using eng::testing::SoftTarget;

// A small scene: a white stage, a red rectangle, a rotated gradient star with a stroke,
// a translucent ellipse, a scaled-up heart, a flashed square and a translucent flashed disc.
DisplayList scene() {
  auto bg = Drawing::make();
  bg->fill(Path().rect(0, 0, 800, 600), Paint::solid(Color::hex(0xffffff)));
  auto rect = Drawing::make();
  rect->fill(Path().rect(0, 0, 200, 100), Paint::solid(Color::hex(0xff0000)));
  auto star = Drawing::make();
  star->fill(Path().star(0, 0, 80, 35),
             Paint::linear({-80, 0}, {80, 0}, {{0, Color::hex(0xff66cc)}, {1, Color::hex(0x6633ff)}}),
             {Color::hex(0x331144), 4});
  auto blob = Drawing::make();
  blob->fill(Path().ellipse(0, 0, 90, 60), Paint::solid(Color::hex(0x00aa44)));
  auto heart = Drawing::make();
  heart->fill(Path().heart(0, 0, 20), Paint::solid(Color::hex(0xcc0055)));
  auto flashed = Drawing::make();
  flashed->fill(Path().rect(0, 0, 80, 80), Paint::solid(Color::hex(0xff0000)));

  DisplayList l;
  l.items.push_back(item(bg, Affine{}));
  l.items.push_back(item(rect, Affine::translate(40, 40)));
  l.items.push_back(item(star, Affine::fromProps(400, 200, 1, 1, 20)));
  l.items.push_back(item(blob, Affine::translate(200, 400), 0.5));
  l.items.push_back(item(heart, Affine::fromProps(600, 420, 3, 3, 0)));
  l.items.push_back(item(flashed, Affine::translate(650, 60), 1, {0, 100, 100}));
  // Mid-flash: translucent, and the offset runs past white on two channels.
  auto glow = Drawing::make();
  glow->fill(Path().circle(0, 0, 40), Paint::solid(Color::hex(0xcc8800)));
  l.items.push_back(item(glow, Affine::translate(700, 250), 0.6, {180, 180, 180}));
  return l;
}

// The items that need a picture: a plain rectangle is filled without one.
size_t pictured(const DisplayList& l) {
  size_t n = 0;
  for (const DisplayItem& it : l.items) n += it.drawing->plainRect() == nullptr;
  return n;
}

struct SizeCase {
  int w, h;
};
void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.w << "x" << c.h; }

class CompositorVsCairo : public ::testing::TestWithParam<std::tuple<Backend, SizeCase>> {};

TEST_P(CompositorVsCairo, MatchesTheReferenceRenderer) {
  const auto [backend, size] = GetParam();
  const auto [w, h] = size;
  const DisplayList list = scene();
  eng::Image ref;
  eng::CairoBackend().render(list, w, h, ref);

  SoftTarget t(w, h, backend);
  ASSERT_TRUE(t.ok) << SDL_GetError();
  auto comp = t.make();
  ASSERT_TRUE(comp->draw(list));
  const eng::Image got = comp->read();

  const Difference d = compare(ref, got);
  if (std::getenv("US_DUMP_IMAGES")) {
    eng::CairoBackend::writePng(ref, "/tmp/ref_" + std::to_string(w) + ".png");
    eng::CairoBackend::writePng(got, "/tmp/got_" + std::to_string(w) + ".png");
    std::printf("%dx%d mean %.3f bad %.5f worst %d\n", w, h, d.mean, d.badShare, d.worst);
  }
  // Resampling a rotated or scaled texture softens edges a little; a texel off shows. Our
  // own blending filters premultiplied texels and keeps closer to the reference.
  const bool ours = backend == Backend::Software;
  EXPECT_LT(d.mean, ours ? 0.15 : 0.3);
  EXPECT_LT(d.badShare, ours ? 0.002 : 0.004) << "worst " << d.worst;
  // Spot checks: the rectangle's inside, the bars, the flash's colour.
  const eng::Letterbox lb = eng::Letterbox::fit(w, h);
  auto px = [&](double sx, double sy) {
    return got.at(int(lb.offsetX + sx * lb.scale), int(lb.offsetY + sy * lb.scale)) & 0xFFFFFF;
  };
  EXPECT_EQ(px(140, 90), 0xFF0000u);
  EXPECT_EQ(px(690, 100), 0xFF6464u);
  const uint32_t glow = px(700, 250);
  EXPECT_EQ(glow >> 8, 0xFFFFu);
  EXPECT_NEAR(int(glow & 255), 210, 2);  // 180 * 0.6 + 255 * 0.4
  if (lb.offsetX >= 1) {
    EXPECT_EQ(got.at(0, h / 2) & 0xFFFFFF, 0u);
  }
  if (lb.offsetY >= 1) {
    EXPECT_EQ(got.at(w / 2, 0) & 0xFFFFFF, 0u);
  }
}

INSTANTIATE_TEST_SUITE_P(Sizes, CompositorVsCairo,
                         ::testing::Combine(::testing::Values(Backend::Renderer, Backend::Software),
                                            ::testing::Values(SizeCase{800, 600}, SizeCase{1200, 900},
                                                              SizeCase{1000, 600}, SizeCase{640, 600},
                                                              SizeCase{1600, 1200})),
                         [](const auto& info) {
                           const SizeCase& c = std::get<1>(info.param);
                           return nameOf(std::get<0>(info.param)) + "_" + std::to_string(c.w) + "x" +
                                  std::to_string(c.h);
                         });

class Compositor : public ::testing::TestWithParam<Backend> {};
INSTANTIATE_TEST_SUITE_P(Backends, Compositor, ::testing::Values(Backend::Renderer, Backend::Software),
                         [](const auto& info) { return nameOf(info.param); });

TEST_P(Compositor, StillFrameIsNotDrawnAgainAndOnlyTheDamageIsRepainted) {
  SoftTarget t(1600, 1200, GetParam());
  ASSERT_TRUE(t.ok);
  auto comp = t.make();
  ASSERT_TRUE(comp->repaintsDamageOnly());
  DisplayList list = scene();
  ASSERT_TRUE(comp->draw(list));
  EXPECT_EQ(comp->stats().rasterised, pictured(list));
  EXPECT_FALSE(comp->draw(list));
  EXPECT_FALSE(comp->stats().drew);

  // Move the red rectangle 10 units right: damage spans old and new place, in pixels (x2).
  list.items[1].matrix = Affine::translate(50, 40);
  ASSERT_TRUE(comp->draw(list));
  EXPECT_EQ(comp->stats().rasterised, 0u);
  const eng::Rect d = comp->stats().damage;
  EXPECT_LE(d.x0, 80);
  EXPECT_GE(d.x1, 500);
  EXPECT_LE(d.y0, 80);
  EXPECT_GE(d.y1, 280);
  EXPECT_LT(d.width(), 440);
  EXPECT_LT(d.height(), 220);
  // Only what overlaps the damage was composited: the background and the rectangle.
  EXPECT_EQ(comp->stats().items, 2);

  // Then over the star, under it in the list order: the repainted part still matches.
  list.items[1].matrix = Affine::translate(330, 150);
  ASSERT_TRUE(comp->draw(list));
  eng::Image ref;
  eng::CairoBackend().render(list, 1600, 1200, ref);
  EXPECT_LT(compare(ref, comp->read()).mean, 0.3);

  comp->invalidate();
  EXPECT_TRUE(comp->draw(list));
  EXPECT_EQ(comp->stats().items, int(list.items.size()));
}

TEST_P(Compositor, WhatStaysOnScreenStaysCachedWhileOnlyOthersAreRepainted) {
  SoftTarget t(800, 600, GetParam());
  ASSERT_TRUE(t.ok);
  eng::SdlTextureCache::Limits lim;
  lim.idleFrames = 5;
  auto comp = t.make(lim);
  DisplayList list = scene();
  comp->draw(list);
  const size_t textures = comp->cache().count();
  for (int i = 1; i <= 20; ++i) {
    list.items[1].matrix = Affine::translate(40 + i % 2, 40);
    ASSERT_TRUE(comp->draw(list));
    EXPECT_LT(comp->stats().items, 3);
  }
  EXPECT_EQ(comp->cache().count(), textures);
  list.items.pop_back();  // gone from the screen: dropped once idle
  for (int i = 0; i < 10; ++i) {
    list.items[1].matrix = Affine::translate(40 + i % 2, 40);
    comp->draw(list);
  }
  EXPECT_EQ(comp->cache().count(), textures - 1);
}

TEST_P(Compositor, ChangesOffTheStageDrawNothing) {
  SoftTarget t(800, 600, GetParam());
  ASSERT_TRUE(t.ok);
  auto comp = t.make();
  DisplayList list = scene();
  auto cursor = Drawing::make();
  cursor->fill(Path().circle(0, 0, 20), Paint::solid(Color::hex(0x0000ff)));
  list.items.push_back(item(cursor, Affine::translate(2800, 300)));  // parked far outside
  ASSERT_TRUE(comp->draw(list));
  const size_t textures = comp->cache().count();
  list.items.back().matrix = Affine::translate(2900, 300);
  EXPECT_FALSE(comp->draw(list));
  EXPECT_EQ(comp->cache().count(), textures);
  EXPECT_EQ(textures, pictured(list) - 1);
}

TEST_P(Compositor, ScaledUpItemIsRasterisedAtItsScale) {
  SoftTarget t(800, 600, GetParam());
  ASSERT_TRUE(t.ok);
  auto comp = t.make();
  auto dot = Drawing::make();
  dot->fill(Path().circle(0, 0, 10), Paint::solid(Color::hex(0x0000ff)));
  DisplayList list;
  list.items.push_back(item(dot, Affine::scale(1, 1)));
  comp->draw(list);
  const size_t small = comp->cache().bytes();
  list.items[0].matrix = Affine::fromProps(400, 300, 8, 8, 0);
  comp->draw(list);
  EXPECT_EQ(comp->stats().rasterised, 1u);
  EXPECT_GT(comp->cache().bytes(), small * 40);
  // A hair more keeps the same texture; the next step makes a new one.
  list.items[0].matrix = Affine::fromProps(400, 300, 7.9, 7.9, 0);
  comp->draw(list);
  EXPECT_EQ(comp->stats().rasterised, 0u);
}

TEST_P(Compositor, HiddenAndEmptyItemsDrawNothing) {
  SoftTarget t(800, 600, GetParam());
  ASSERT_TRUE(t.ok);
  auto comp = t.make();
  auto dot = Drawing::make();
  dot->fill(Path().circle(0, 0, 10), Paint::solid(Color::hex(0x0000ff)));
  DisplayList list;
  list.items.push_back(item(dot, Affine::translate(100, 100), 0));
  list.items.push_back(item(Drawing::make(), Affine{}));
  list.items.push_back(item(dot, Affine::scale(0, 0)));
  ASSERT_TRUE(comp->draw(list));
  EXPECT_EQ(comp->stats().items, 0);
  EXPECT_EQ(comp->read().at(100, 100) & 0xFFFFFF, 0u);
}

// What lies under an opaque backdrop that covers all that is repainted is not drawn, and the
// picture stays the reference renderer's; a backdrop that lets anything through hides nothing.
TEST_P(Compositor, OpaqueBackdropHidesWhatIsUnderIt) {
  struct Case {
    const char* name;
    eng::Rect backdrop;  // stage units
    Affine at;
    double alpha;
    int hidden;          // of the whole frame
    int hiddenRepaint;   // of a repaint of the moved dot, inside the backdrop
  };
  const Case cases[] = {
      {"covers the stage", {0, 0, 800, 600}, Affine{}, 1, 2, 2},
      {"reaches past the stage", {-50, -20, 900, 700}, Affine{}, 1, 2, 2},
      {"on a fractional edge", {-0.3, -0.3, 800.6, 600.6}, Affine{}, 1, 2, 2},
      {"scaled to cover", {0, 0, 400, 300}, Affine::scale(2, 2), 1, 2, 2},
      {"translucent", {0, 0, 800, 600}, Affine{}, 0.98, 0, 0},
      // Filled without a picture, it is known opaque at once: the dot under it is left out.
      {"short of an edge", {0, 0, 799, 600}, Affine{}, 1, 1, 2},
      {"turned", {-200, -200, 1000, 800}, Affine::fromProps(400, 300, 1, 1, 180) * Affine::translate(-400, -300), 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoftTarget t(1600, 1200, GetParam());
    ASSERT_TRUE(t.ok);
    auto comp = t.make();
    auto under = Drawing::make();
    under->fill(Path().rect(0, 0, 800, 600), Paint::solid(Color::hex(0xff0000)));
    auto back = Drawing::make();
    back->fill(Path().rect(c.backdrop.x0, c.backdrop.y0, c.backdrop.width(), c.backdrop.height()),
               Paint::linear({0, 0}, {800, 0}, {{0, Color::hex(0x88ccff)}, {1, Color::hex(0xffeeaa)}}));
    auto dot = Drawing::make();
    dot->fill(Path().circle(0, 0, 30), Paint::solid(Color::hex(0x6633ff)));
    DisplayList list;
    list.items.push_back(item(under, Affine{}));
    list.items.push_back(item(dot, Affine::translate(300, 300)));
    list.items.push_back(item(back, c.at, c.alpha));
    list.items.push_back(item(dot, Affine::translate(400, 300), 0.7));

    ASSERT_TRUE(comp->draw(list));
    EXPECT_EQ(comp->stats().hidden, c.hidden);
    EXPECT_EQ(comp->stats().items + comp->stats().hidden, int(list.items.size()));
    // SDL's blending rounds a little differently from cairo's over a whole translucent screen.
    eng::Image ref;
    eng::CairoBackend().render(list, 1600, 1200, ref);
    EXPECT_LT(compare(ref, comp->read()).mean, 0.6);

    // A repaint of the moved dot: a backdrop short of the stage's edge still covers that.
    list.items[3].matrix = Affine::translate(420, 310);
    ASSERT_TRUE(comp->draw(list));
    EXPECT_EQ(comp->stats().hidden, c.hiddenRepaint);
    eng::CairoBackend().render(list, 1600, 1200, ref);
    const Difference d = compare(ref, comp->read());
    EXPECT_LT(d.mean, 0.6);
    EXPECT_LT(d.badShare, 0.001);
  }
}

}  // namespace

namespace {

// A stage-wide picture that is mostly empty: a solid block over several whole tiles, a
// translucent gradient disc across tile edges, a thin diagonal stroke and a few dots.
eng::DrawingPtr sparseOverlay() {
  auto d = Drawing::make();
  d->fill(Path().rect(40, 40, 260, 200), Paint::solid(Color::hex(0x3366cc)));
  d->fill(Path().circle(560, 380, 110),
          Paint::radial({560, 380}, 110, {{0, Color::hex(0xffcc00, 0.9)}, {1, Color::hex(0xff3366, 0.4)}}));
  d->stroke(Path().moveTo(20, 580).lineTo(780, 330), {Color::hex(0x22aa55), 5});
  for (int i = 0; i < 6; ++i) d->fill(Path().circle(70 + 130 * i, 300 + 40 * (i % 2), 9), Paint::solid(Color::hex(0xcc2288)));
  d->fill(Path().rect(0, 0, 800, 600), Paint::solid(Color::hex(0x000000, 0)));  // stage-wide, invisible
  return d;
}

}  // namespace

// A sparse stage-wide picture is kept as its inked tiles only, and drawn so that neither the
// reference renderer nor the same picture held whole shows where the tiles meet.
TEST_P(Compositor, SparsePictureIsDrawnFromItsInkedTiles) {
  struct Case {
    const char* name;
    Affine at;
    double alpha;
    eng::ColorOffset color;
  };
  const Case cases[] = {
      {"in place", Affine{}, 1, {}},
      {"fractional edges", Affine::translate(0.37, -0.61), 1, {}},
      {"scaled", Affine::fromProps(13.3, 7.7, 0.93, 0.93, 0), 1, {}},
      {"scaled up", Affine::fromProps(-40.2, -30.4, 1.1, 1.1, 0), 1, {}},
      {"rotated", Affine::fromProps(400, 300, 1, 1, 7) * Affine::translate(-400, -300), 1, {}},
      {"translucent", Affine::translate(0.5, 0.25), 0.55, {}},
      {"flashed", Affine{}, 0.8, {90, 90, 90}},
  };
  auto white = Drawing::make();
  white->fill(Path().rect(0, 0, 800, 600), Paint::solid(Color::hex(0xffffff)));
  const eng::DrawingPtr overlay = sparseOverlay();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DisplayList list;
    list.items.push_back(item(white, Affine{}));
    list.items.push_back(item(overlay, c.at, c.alpha, c.color));
    eng::Image ref;
    eng::CairoBackend().render(list, 1600, 1200, ref);

    SoftTarget tiled(1600, 1200, GetParam()), whole(1600, 1200, GetParam());
    ASSERT_TRUE(tiled.ok);
    ASSERT_TRUE(whole.ok);
    auto tiles = tiled.make();
    eng::SdlTextureCache::Limits one;
    one.tileSide = 0;
    auto plain = whole.make(one);
    ASSERT_TRUE(tiles->draw(list));
    ASSERT_TRUE(plain->draw(list));
    // Less kept than the whole picture, and more than one tile drawn.
    EXPECT_LT(tiles->cache().bytes(), plain->cache().bytes() * 3 / 4);
    EXPECT_GT(tiles->stats().tiles, 3);
    EXPECT_EQ(plain->stats().tiles, 1);  // the overlay whole; the white is filled

    const eng::Image got = tiles->read();
    const Difference toRef = compare(ref, got), toWhole = compare(plain->read(), got);
    if (std::getenv("US_DUMP_IMAGES")) {
      eng::CairoBackend::writePng(got, std::string("/tmp/tiles_") + c.name + ".png");
      std::printf("%s: ref mean %.3f bad %.5f worst %d; whole mean %.3f bad %.5f\n", c.name, toRef.mean,
                  toRef.badShare, toRef.worst, toWhole.mean, toWhole.badShare);
    }
    EXPECT_LT(toRef.mean, 0.3);
    EXPECT_LT(toRef.badShare, 0.004) << "worst " << toRef.worst;
    EXPECT_LT(toWhole.badShare, 0.004);
    // The solid block spans several tiles: a gap or a doubled row where they meet would
    // break its one colour. Every pixel well inside it matches its middle.
    const Affine toLocal = (Affine::scale(2, 2) * c.at).inverse();
    const uint32_t middle = got.at(340, 280) & 0xFFFFFF;
    int off = 0;
    for (int y = 0; y < got.height; ++y)
      for (int x = 0; x < got.width; ++x) {
        const eng::Point p = toLocal.apply(eng::Point{x + 0.5, y + 0.5});
        if (p.x < 44 || p.x > 296 || p.y < 44 || p.y > 236) continue;
        const uint32_t px = got.at(x, y) & 0xFFFFFF;
        for (int sh : {0, 8, 16})
          if (std::abs(int((px >> sh) & 255) - int((middle >> sh) & 255)) > 3) {
            ++off;
            break;
          }
      }
    EXPECT_EQ(off, 0);

    // Moving only the overlay repaints just the tiles under the damage, still matching.
    list.items[1].matrix = Affine::translate(3, 2) * c.at;
    ASSERT_TRUE(tiles->draw(list));
    eng::CairoBackend().render(list, 1600, 1200, ref);
    EXPECT_LT(compare(ref, tiles->read()).mean, 0.3);
  }
}

// The flash keeps a copy of a picture's texels and a texture under its offset only while it
// lasts; flashed again later, the picture is still right.
TEST_P(Compositor, AFlashsCopiesAreDroppedOnceItIsOver) {
  SoftTarget t(800, 600, GetParam());
  ASSERT_TRUE(t.ok);
  eng::SdlTextureCache::Limits lim;
  lim.flashIdleFrames = 3;
  auto comp = t.make(lim);
  auto square = Drawing::make();
  square->fill(Path().rect(0, 0, 100, 100), Paint::solid(Color::hex(0x804020)));
  DisplayList list;
  list.items.push_back(item(square, Affine::translate(100, 100), 1, {100, 100, 100}));
  ASSERT_TRUE(comp->draw(list));
  const size_t flashed = comp->cache().bytes();
  EXPECT_EQ(comp->read().at(150, 150) & 0xFFFFFF, 0xE4A484u);
  list.items[0].color = {};
  for (int i = 1; i <= 6; ++i) {
    list.items[0].matrix = Affine::translate(100 + i % 2, 100);
    ASSERT_TRUE(comp->draw(list));
  }
  if (GetParam() == Backend::Software)
    EXPECT_EQ(comp->cache().bytes(), flashed);  // blended under the offset: never a copy
  else
    EXPECT_EQ(comp->cache().bytes() * 3, flashed);  // the picture alone
  EXPECT_EQ(comp->read().at(150, 150) & 0xFFFFFF, 0x804020u);
  list.items[0].color = {40, 0, 0};
  ASSERT_TRUE(comp->draw(list));
  EXPECT_EQ(comp->read().at(150, 150) & 0xFFFFFF, 0xA84020u);
}

// An item put in low in the list and one taken out repaint only their places, and the
// frame is still the reference renderer's.
TEST_P(Compositor, ItemsPutInAndTakenOutRepaintOnlyTheirPlaces) {
  SoftTarget t(1600, 1200, GetParam());
  ASSERT_TRUE(t.ok);
  auto comp = t.make();
  DisplayList list = scene();
  ASSERT_TRUE(comp->draw(list));
  auto dot = Drawing::make();
  dot->fill(Path().circle(0, 0, 25), Paint::solid(Color::hex(0x2244ff)));
  list.items.insert(list.items.begin() + 1, item(dot, Affine::translate(120, 80)));  // under the red rectangle
  ASSERT_TRUE(comp->draw(list));
  EXPECT_LT(comp->stats().damage.width(), 120);
  eng::Image ref;
  eng::CairoBackend().render(list, 1600, 1200, ref);
  EXPECT_LT(compare(ref, comp->read()).mean, 0.3);
  list.items.erase(list.items.begin() + 2);  // the red rectangle goes
  ASSERT_TRUE(comp->draw(list));
  EXPECT_LT(comp->stats().damage.width(), 420);
  eng::CairoBackend().render(list, 1600, 1200, ref);
  const Difference d = compare(ref, comp->read());
  EXPECT_LT(d.mean, 0.3);
  EXPECT_LT(d.badShare, 0.004);
}

// Blended in software into a surface of another layout (a window whose pixels are BGR, carry
// no alpha or take 16 bits), the frame is the same, also where only the damage is repainted.
TEST(SoftwareCompositor, SurfacesOfOtherPixelFormatsShowTheSameFrame) {
  // The ARGB frame as a surface of `format` holds it, read back.
  auto as = [](const eng::Image& img, Uint32 format) {
    std::vector<uint8_t> px(size_t(img.width) * img.height * 4);
    const int pitch = img.width * SDL_BYTESPERPIXEL(format);
    SDL_ConvertPixels(img.width, img.height, SDL_PIXELFORMAT_ARGB8888, img.pixels.data(), img.width * 4, format,
                      px.data(), pitch);
    eng::Image out = img;
    SDL_ConvertPixels(img.width, img.height, format, px.data(), pitch, SDL_PIXELFORMAT_ARGB8888, out.pixels.data(),
                      img.width * 4);
    for (uint32_t& p : out.pixels) p |= 0xFF000000u;
    return out.pixels;
  };
  for (Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_BGRX8888, SDL_PIXELFORMAT_RGB565}) {
    SCOPED_TRACE(SDL_GetPixelFormatName(format));
    SoftTarget argb(800, 600, Backend::Software), t(800, 600, Backend::Software, format);
    ASSERT_TRUE(argb.ok && t.ok) << SDL_GetError();
    auto plain = argb.make();
    auto comp = t.make();
    DisplayList list = scene();
    ASSERT_TRUE(plain->draw(list));
    ASSERT_TRUE(comp->draw(list));
    EXPECT_EQ(comp->read().pixels, as(plain->read(), format));
    list.items[1].matrix = Affine::translate(60, 50);
    ASSERT_TRUE(plain->draw(list));
    ASSERT_TRUE(comp->draw(list));
    EXPECT_LT(comp->stats().damage.width(), 500);
    EXPECT_EQ(comp->read().pixels, as(plain->read(), format));
  }
}
