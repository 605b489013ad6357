// A frame's new pictures painted on several threads give the very textures, and so the very
// frame, that painting them one after another gives.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/DisplayItems.h"
#include "engine/render/SoftwareTarget.h"
#include "engine/render/SdlCompositor.h"

namespace {

using eng::Affine;
using eng::Color;
using eng::DisplayItem;
using eng::DisplayList;
using eng::Drawing;
using eng::Paint;
using eng::Path;

using eng::testing::item;

struct Picture {
  const char* name;
  std::shared_ptr<Drawing> drawing;
  Affine at;
  double alpha = 1;
  eng::ColorOffset color{};
};

// Pictures of every kind the cache lays out differently.
std::vector<Picture> pictures() {
  auto backdrop = Drawing::make();
  backdrop->fill(Path().rect(0, 0, 800, 600),
                 Paint::linear({0, 0}, {0, 600}, {{0, Color::hex(0xffe0f0)}, {1, Color::hex(0xc0e8ff)}}));
  auto corners = Drawing::make();  // sparse: held as inked tiles
  corners->fill(Path().circle(40, 40, 30), Paint::solid(Color::hex(0xff66cc)));
  corners->fill(Path().circle(760, 560, 30), Paint::solid(Color::hex(0x6633ff)));
  auto star = Drawing::make();
  star->fill(Path().star(0, 0, 80, 35),
             Paint::radial({0, 0}, 80, {{0, Color::hex(0xffee55)}, {1, Color::hex(0xff8800)}}),
             {Color::hex(0x331144), 4});
  auto label = Drawing::make();
  eng::TextEl words;
  words.text = "Hello\nunicorn";
  words.size = 32;
  label->text(words);
  auto panorama = Drawing::make();  // mostly off the stage: only the part it shows is held
  panorama->fill(Path().rect(0, 0, 4000, 200), Paint::linear({0, 0}, {4000, 0}, {{0, Color::hex(0x44aa44)},
                                                                                  {1, Color::hex(0x2255aa)}}));
  auto nothing = Drawing::make();
  auto bitmap = std::make_shared<eng::Bitmap>();
  bitmap->width = bitmap->height = 8;
  for (int i = 0; i < 64; ++i) bitmap->pixels.push_back(i % 3 ? 0xff22cc88u : 0x80400040u);
  auto photo = Drawing::make();
  photo->image(bitmap, eng::Rect{0, 0, 64, 64});
  auto square = Drawing::make();
  square->fill(Path().rect(0, 0, 80, 80), Paint::solid(Color::hex(0xcc0055)));
  return {
      {"backdrop", backdrop, Affine{}},
      {"sparse corners", corners, Affine{}},
      {"turned star", star, Affine::fromProps(300, 250, 1, 1, 20)},
      {"star scaled up", star, Affine::fromProps(500, 300, 2.5, 2.5, 0)},
      {"text", label, Affine::translate(400, 120)},
      {"panorama", panorama, Affine::translate(-100, 380)},
      {"nothing", nothing, Affine::translate(10, 10)},
      {"bitmap", photo, Affine::translate(600, 60)},
      {"flashed, translucent", square, Affine::translate(120, 420), 0.6, {180, 60, 0}},
      {"off the stage", square, Affine::fromProps(900, 100, 1.3, 1.3, 0)},
  };
}

// A target whose cache paints on `threads` (1: on the frame's thread, as asked for).
struct Target : eng::testing::SoftwareTarget {
  explicit Target(int threads) : SoftwareTarget(limits(threads)) {}
  static eng::SdlTextureCache::Limits limits(int threads) {
    eng::SdlTextureCache::Limits l;
    l.rasterThreads = threads;
    return l;
  }
};

TEST(ParallelRaster, PaintsTheSameTexturesAsOneThread) {
  const std::vector<Picture> table = pictures();
  DisplayList list;
  for (const Picture& p : table) list.items.push_back(item(p.drawing, p.at, p.alpha, p.color));
  Target serial(1), parallel(4);
  ASSERT_NE(serial.renderer, nullptr) << SDL_GetError();
  // The first frame paints them all; the second moves two and adds one drawn before.
  DisplayList moved = list;
  moved.items[2].matrix = Affine::fromProps(320, 260, 1, 1, 35);
  moved.items[5].matrix = Affine::translate(-1200, 380);
  moved.items.push_back(item(table[3].drawing, Affine::fromProps(650, 480, 0.5, 0.5, 0)));
  for (const DisplayList* frame : {&list, &moved}) {
    ASSERT_TRUE(serial.comp.draw(*frame));
    ASSERT_TRUE(parallel.comp.draw(*frame));
    EXPECT_EQ(parallel.comp.stats().rasterised, serial.comp.stats().rasterised);
    EXPECT_EQ(parallel.comp.stats().textures, serial.comp.stats().textures);
    EXPECT_EQ(parallel.comp.stats().textureBytes, serial.comp.stats().textureBytes);
    EXPECT_TRUE(parallel.pixels() == serial.pixels()) << "frame " << serial.comp.stats().frame;
  }
  eng::SdlTextureCache &a = serial.comp.cache(), &b = parallel.comp.cache();
  EXPECT_EQ(b.uploads(), a.uploads());
  for (const DisplayItem& it : moved.items) {
    const int step = eng::SdlTextureCache::scaleStep(std::hypot(it.matrix.a, it.matrix.b));
    const double device = serial.comp.letterbox().scale;
    // Both now hold it: asking again paints nothing more.
    const eng::CachedDrawing* x = a.get(*it.drawing, device, step, 99);
    const eng::CachedDrawing* y = b.get(*it.drawing, device, step, 99);
    ASSERT_EQ(x == nullptr, y == nullptr);
    if (!x) continue;
    eng::testing::expectSameLayout(*x, *y);
    EXPECT_EQ(x->opaque.x1, y->opaque.x1);
  }
  EXPECT_EQ(b.rasterised(), a.rasterised());
}

}  // namespace

namespace {

// Painting together holds no more than the texture budget leaves: a cache with room paints
// its pictures side by side, a full one paints them one at a time, and all are made either way.
TEST(ParallelRaster, PaintsTogetherOnlyWithinTheBudget) {
  struct Case {
    const char* name;
    int filler;    // side of a picture already held, 0 for none
    bool together;  // pictures beside the first were in hand at once
  };
  const Case cases[] = {{"empty cache", 0, true}, {"half full", 290, true}, {"full", 400, false}};
  eng::testing::SoftwareSurface target(64, 64);
  SDL_Renderer* renderer = target.renderer;
  ASSERT_NE(renderer, nullptr) << SDL_GetError();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    eng::SdlTextureCache::Limits lim;
    lim.rasterThreads = 4;
    lim.budgetBytes = 400 * 400 * 4;  // also a screen's worth: budgetScreens counts none here
    lim.budgetScreens = 1;
    lim.tileSide = 0;
    eng::SdlTextureCache cache(renderer, lim);
    auto square = [](int side) {
      auto d = Drawing::make();
      d->fill(Path().rect(0, 0, side, side), Paint::solid(Color::hex(0x8844cc)));
      return d;
    };
    auto filler = square(c.filler);
    if (c.filler) {
      ASSERT_NE(cache.get(*filler, 1, 0, 1), nullptr);
    }
    const size_t before = cache.bytes();
    std::vector<std::shared_ptr<Drawing>> pictures;
    std::vector<eng::SdlTextureCache::Wanted> wanted;
    for (int i = 0; i < 6; ++i) {
      pictures.push_back(square(60 + 10 * i));
      wanted.push_back({pictures.back(), 1, 0, eng::Rect{-1e9, -1e9, 1e9, 1e9}, false});
    }
    cache.rasteriseAhead(wanted, 2);
    EXPECT_EQ(cache.rasterised(), uint64_t(c.filler ? 7 : 6));
    EXPECT_EQ(cache.mostHeldPainting() > before, c.together);
    if (before <= lim.budgetBytes) {
      EXPECT_LE(cache.mostHeldPainting(), lim.budgetBytes);
    }
  }
}

}  // namespace
