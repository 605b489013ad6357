// Pictures painted ahead of need, between frames: the frame that draws them finds the very
// textures painting on demand makes, paints nothing itself, and the budget holds throughout.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

#include "engine/render/DisplayItems.h"
#include "engine/render/SoftwareTarget.h"

namespace {

using eng::Affine;
using eng::Color;
using eng::DisplayList;
using eng::Drawing;
using eng::Paint;
using eng::Path;
using eng::SdlTextureCache;
using eng::Upcoming;
using eng::testing::item;

// Round-cornered: a plain box would be filled without a picture.
std::shared_ptr<Drawing> square(double side, uint32_t rgb = 0x8844cc) {
  auto d = Drawing::make();
  d->fill(Path().roundRect(0, 0, side, side, 4), Paint::solid(Color::hex(rgb)));
  return d;
}

// Pictures of every kind the cache paints differently: a backdrop large enough to go in
// bands, a sparse one held as tiles, gradients, text, a bitmap, a panorama held in part.
DisplayList aheadPictures() {
  DisplayList list;
  auto backdrop = Drawing::make();
  backdrop->fill(Path().rect(0, 0, 800, 600),
                 Paint::radial({300, 200}, 700, {{0, Color::hex(0xffe0f0)}, {1, Color::hex(0x80c8ff)}}));
  backdrop->fill(Path().circle(400, 300, 220), Paint::solid(Color::hex(0xffcc33)), {Color::hex(0x552266), 6});
  list.items.push_back(item(backdrop, Affine{}));
  auto corners = Drawing::make();
  corners->fill(Path().circle(40, 40, 30), Paint::solid(Color::hex(0xff66cc)));
  corners->fill(Path().circle(760, 560, 30), Paint::solid(Color::hex(0x6633ff)));
  list.items.push_back(item(corners, Affine{}));
  auto star = Drawing::make();
  star->fill(Path().star(0, 0, 80, 35),
             Paint::radial({0, 0}, 80, {{0, Color::hex(0xffee55)}, {1, Color::hex(0xff8800)}}),
             {Color::hex(0x331144), 4});
  list.items.push_back(item(star, Affine::fromProps(300, 250, 1, 1, 20)));
  list.items.push_back(item(star, Affine::fromProps(500, 300, 2.5, 2.5, 0)));
  auto label = Drawing::make();
  eng::TextEl words;
  words.text = "Hello\nunicorn";
  words.size = 32;
  label->text(words);
  list.items.push_back(item(label, Affine::translate(400, 120)));
  auto bitmap = std::make_shared<eng::Bitmap>();
  bitmap->width = bitmap->height = 8;
  for (int i = 0; i < 64; ++i) bitmap->pixels.push_back(i % 3 ? 0xff22cc88u : 0x80400040u);
  auto photo = Drawing::make();
  photo->image(bitmap, eng::Rect{0, 0, 64, 64});
  list.items.push_back(item(photo, Affine::translate(600, 60)));
  auto panorama = Drawing::make();
  panorama->fill(Path().rect(0, 0, 4000, 200),
                 Paint::linear({0, 0}, {4000, 0},
                               {{0, Color::hex(0x44aa44)}, {0.5, Color::hex(0x33aa88)}, {1, Color::hex(0x2255aa)}}));
  list.items.push_back(item(panorama, Affine::translate(-100, 380)));
  list.items.push_back(item(square(80, 0xcc0055), Affine::translate(120, 420), 0.6));
  return list;
}

std::vector<Upcoming> upcomingOf(const DisplayList& list, int scene = 1) {
  std::vector<Upcoming> out;
  for (const eng::DisplayItem& it : list.items) out.push_back({it.drawing, it.matrix, scene});
  return out;
}

// Lets the painters finish what was handed to them, collecting it.
void settle(SdlTextureCache& cache, double device, int scene, uint64_t frame) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (cache.paintingAhead() && std::chrono::steady_clock::now() < until) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    cache.paintAhead({}, device, scene, frame);
  }
  ASSERT_EQ(cache.paintingAhead(), 0u);
}

// A target whose cache paints on the frame's thread (1) or across the pool (0).
struct AheadTarget : eng::testing::SoftwareTarget {
  explicit AheadTarget(int threads) : SoftwareTarget(limits(threads)) {}
  static SdlTextureCache::Limits limits(int threads) {
    SdlTextureCache::Limits l;
    l.rasterThreads = threads;
    l.aheadScreens = 6;  // room for the whole table at once
    return l;
  }
};

TEST(PaintAhead, GivesTheFrameThePicturesPaintingOnDemandMakes) {
  const DisplayList list = aheadPictures();
  AheadTarget onDemand(1), ahead(0);
  ASSERT_NE(onDemand.renderer, nullptr) << SDL_GetError();
  // A first frame lays the stage out (its device scale), drawing nothing new.
  const DisplayList empty;
  DisplayList dot;
  dot.items.push_back(item(square(4), Affine::translate(2, 2)));
  ASSERT_TRUE(onDemand.comp.draw(dot));
  ASSERT_TRUE(ahead.comp.draw(dot));
  const double device = ahead.comp.letterbox().scale;
  ASSERT_EQ(device, 2);
  SdlTextureCache& cache = ahead.comp.cache();
  cache.paintAhead(upcomingOf(list), device, 1, 1);
  settle(cache, device, 1, 1);
  EXPECT_EQ(cache.paintedAhead(), cache.rasterised() - 1);

  ASSERT_TRUE(onDemand.comp.draw(list));
  ASSERT_TRUE(ahead.comp.draw(list));
  EXPECT_EQ(ahead.comp.stats().rasterised, 0u) << "the frame painted what was painted ahead";
  EXPECT_GT(onDemand.comp.stats().rasterised, 6u);
  EXPECT_EQ(ahead.comp.stats().textureBytes, onDemand.comp.stats().textureBytes);
  EXPECT_TRUE(ahead.pixels() == onDemand.pixels());
  EXPECT_EQ(cache.aheadDrawn(), cache.paintedAhead());
  for (const eng::DisplayItem& it : list.items) {
    const int step = SdlTextureCache::scaleStep(std::hypot(it.matrix.a, it.matrix.b));
    const eng::CachedDrawing* a = onDemand.comp.cache().get(*it.drawing, device, step, 3);
    const eng::CachedDrawing* b = cache.get(*it.drawing, device, step, 3);
    ASSERT_EQ(a == nullptr, b == nullptr);
    if (!a) continue;
    eng::testing::expectSameLayout(*a, *b);
  }
}

TEST(PaintAhead, AFrameWaitsForWhatIsStillBeingPaintedInsteadOfPaintingItAgain) {
  const DisplayList list = aheadPictures();
  AheadTarget onDemand(1), ahead(0);
  DisplayList dot;
  dot.items.push_back(item(square(4), Affine::translate(2, 2)));
  ASSERT_TRUE(onDemand.comp.draw(dot));
  ASSERT_TRUE(ahead.comp.draw(dot));
  SdlTextureCache& cache = ahead.comp.cache();
  const uint64_t before = cache.rasterised();
  cache.paintAhead(upcomingOf(list), 2, 1, 1);  // no time to finish
  ASSERT_TRUE(onDemand.comp.draw(list));
  ASSERT_TRUE(ahead.comp.draw(list));
  EXPECT_EQ(cache.rasterised() - before, onDemand.comp.stats().rasterised);
  EXPECT_EQ(cache.paintingAhead(), 0u);
  EXPECT_TRUE(ahead.pixels() == onDemand.pixels());
}

struct PaintAheadBudget : ::testing::Test {
  eng::testing::SoftwareSurface target{64, 64};
  SDL_Renderer* renderer = target.renderer;
  static SdlTextureCache::Limits limits(size_t budget) {
    SdlTextureCache::Limits l;
    l.budgetBytes = budget;
    l.budgetScreens = 1;
    l.aheadScreens = 1;
    l.tileSide = 0;
    return l;
  }
  static size_t bytesOf(int side) { return size_t(side + 4) * size_t(side + 4) * 4; }  // with its padding
};

TEST_F(PaintAheadBudget, PaintingAheadNeverGoesOverTheBudgetAndGoesFirst) {
  const size_t budget = 10 * bytesOf(100);
  SdlTextureCache cache(renderer, limits(budget));
  // Drawn in frame 1 and kept in use: six of the ten pictures' room.
  std::vector<std::shared_ptr<Drawing>> used;
  for (int i = 0; i < 6; ++i) used.push_back(square(100, 0x100000u * uint32_t(i + 1)));
  for (auto& d : used) ASSERT_NE(cache.get(*d, 1, 0, 1), nullptr);
  std::vector<std::shared_ptr<Drawing>> later;
  std::vector<Upcoming> upcoming;
  for (int i = 0; i < 8; ++i) {
    later.push_back(square(100, 0x001000u * uint32_t(i + 1)));
    upcoming.push_back({later.back(), Affine::translate(10, 10), 1});
  }
  for (uint64_t frame = 2; frame <= 4; ++frame) {
    for (auto& d : used) cache.get(*d, 1, 0, frame);
    cache.paintAhead(upcoming, 1, 1, frame);
    EXPECT_LE(cache.bytes() + cache.reserved(), budget) << "frame " << frame;
    settle(cache, 1, 1, frame);
    EXPECT_LE(cache.bytes(), budget);
    cache.evict(frame);
  }
  EXPECT_EQ(cache.paintedAhead(), 4u) << "only what the room left";
  EXPECT_EQ(cache.count(), 10u);
  // Three new pictures drawn in frame 5 push out what was painted ahead, not those in use.
  std::vector<std::shared_ptr<Drawing>> fresh;
  for (int i = 0; i < 3; ++i) fresh.push_back(square(100, 0x000010u * uint32_t(i + 1)));
  for (auto& d : used) cache.get(*d, 1, 0, 5);
  for (auto& d : fresh) cache.get(*d, 1, 0, 5);
  cache.evict(5);
  EXPECT_LE(cache.bytes(), budget);
  const uint64_t made = cache.rasterised();
  for (auto& d : used) cache.get(*d, 1, 0, 6);
  EXPECT_EQ(cache.rasterised(), made) << "a picture in use was pushed out";
}

TEST_F(PaintAheadBudget, PicturesNotInTheFrameJustDrawnMakeRoomForTheNextFrames) {
  const size_t budget = 4 * bytesOf(100);
  SdlTextureCache cache(renderer, limits(budget));
  std::vector<std::shared_ptr<Drawing>> old;
  for (int i = 0; i < 4; ++i) old.push_back(square(100, 0x200000u * uint32_t(i + 1)));
  for (auto& d : old) cache.get(*d, 1, 0, 1);  // the cache is full
  auto next = square(100, 0x00ff00);
  const std::vector<Upcoming> upcoming{{next, Affine{}, 1}};
  cache.paintAhead(upcoming, 1, 1, 1);  // all in the frame just drawn: no room
  EXPECT_EQ(cache.paintingAhead(), 0u);
  // The next scene's entry may take only pictures not drawn for a second.
  cache.get(*old[0], 1, 0, 2);
  cache.paintAhead({{square(100), Affine{}, 2}}, 1, 1, 2);
  EXPECT_EQ(cache.paintingAhead(), 0u);
  cache.paintAhead(upcoming, 1, 1, 2);  // the others were not drawn in frame 2
  settle(cache, 1, 1, 2);
  EXPECT_EQ(cache.paintedAhead(), 1u);
  EXPECT_LE(cache.bytes(), budget);
  const uint64_t made = cache.rasterised();
  cache.get(*old[0], 1, 0, 3);
  EXPECT_EQ(cache.rasterised(), made) << "the picture drawn lately went";
}

TEST_F(PaintAheadBudget, ASceneChangeDropsWhatWasPaintedForTheOldScene) {
  SdlTextureCache cache(renderer, limits(40 * bytesOf(60)));
  std::vector<std::shared_ptr<Drawing>> keep;
  std::vector<Upcoming> upcoming;
  for (int i = 0; i < 6; ++i) {
    keep.push_back(square(60, 0x010203u * uint32_t(i + 1)));
    // The first four: the title's next frames; the last two: the chooser's entry.
    upcoming.push_back({keep.back(), Affine{}, i < 4 ? 2 : 3});
  }
  cache.paintAhead(upcoming, 1, 2, 1);
  settle(cache, 1, 2, 1);
  cache.get(*keep[0], 1, 0, 2);  // one of the title's was drawn
  ASSERT_EQ(cache.count(), 6u);
  cache.paintAhead({}, 1, 3, 3);  // the chooser comes
  EXPECT_EQ(cache.count(), 3u) << "the title's drawn picture and the chooser's two stay";
  const uint64_t made = cache.rasterised();
  cache.get(*keep[0], 1, 0, 4);
  cache.get(*keep[4], 1, 0, 4);
  cache.get(*keep[5], 1, 0, 4);
  EXPECT_EQ(cache.rasterised(), made);
  // Paintings still going on for the old scene go too.
  std::vector<Upcoming> more;
  for (int i = 0; i < 20; ++i) {
    keep.push_back(square(60, 0x030201u * uint32_t(i + 1)));
    more.push_back({keep.back(), Affine{}, 3});
  }
  cache.paintAhead(more, 1, 3, 5);
  cache.paintAhead({}, 1, 4, 6);
  EXPECT_EQ(cache.paintingAhead(), 0u);
  EXPECT_EQ(cache.reserved(), 0u);
  EXPECT_EQ(cache.count(), 3u) << "only the pictures drawn stay";
}

}  // namespace

namespace {

// A picture drawn again after a change of scene (the curtain every entry shows) lasts: idle
// for long, it stays; short of room, the others go first. One drawn in a single visit, or in
// the frame that began a visit only, does not.
TEST_F(PaintAheadBudget, PicturesDrawnInTwoSceneVisitsLast) {
  SdlTextureCache::Limits l = limits(4 * bytesOf(60));
  l.idleFrames = 10;
  SdlTextureCache cache(renderer, l);
  auto curtain = square(60, 0x112233), title = square(60, 0x223344), entry = square(60, 0x334455),
       chooser = square(60, 0x445566);
  cache.get(*curtain, 1, 0, 1);
  cache.get(*title, 1, 0, 1);
  cache.paintAhead({}, 1, 2, 1);  // the title's visit
  cache.get(*title, 1, 0, 2);
  // The chooser's first frame shows the curtain again, and a picture new to it.
  cache.get(*curtain, 1, 0, 3);
  cache.get(*entry, 1, 0, 3);
  cache.paintAhead({}, 1, 3, 3);
  cache.get(*chooser, 1, 0, 4);
  cache.get(*entry, 1, 0, 4);
  // Long idle: what did not last goes.
  cache.evict(30);
  EXPECT_NE(cache.peek(*curtain, 1, 0), nullptr) << "the curtain lasted";
  EXPECT_EQ(cache.peek(*title, 1, 0), nullptr) << "the title's picture went";
  EXPECT_EQ(cache.peek(*entry, 1, 0), nullptr) << "drawn in one visit only";
  // Short of room: the least recently used go, the lasting curtain after the others.
  auto more = square(60, 0x556677), most = square(60, 0x667788);
  cache.get(*curtain, 1, 0, 31);
  cache.get(*title, 1, 0, 32);
  cache.get(*entry, 1, 0, 33);
  cache.get(*more, 1, 0, 34);
  cache.get(*most, 1, 0, 35);
  cache.evict(35);
  EXPECT_NE(cache.peek(*curtain, 1, 0), nullptr) << "the curtain, used longest ago, stayed";
  EXPECT_EQ(cache.peek(*title, 1, 0), nullptr);
}

// The next scene's entry, painted ahead and still expected, outlasts pictures this scene drew
// long ago; guesses for this scene's next frames still go first.
TEST_F(PaintAheadBudget, AnEntryStillExpectedOutlastsWhatWasDrawnLongAgo) {
  SdlTextureCache cache(renderer, limits(3 * bytesOf(60)));
  auto old = square(60, 0x101010), recent = square(60, 0x202020), entry = square(60, 0x303030),
       now = square(60, 0x404040);
  cache.get(*old, 1, 0, 1);
  cache.get(*recent, 1, 0, 2);
  const std::vector<Upcoming> expected{{entry, Affine{}, 2}};
  cache.paintAhead(expected, 1, 1, 2);
  settle(cache, 1, 1, 2);
  cache.paintAhead(expected, 1, 1, 10);  // still expected
  cache.get(*recent, 1, 0, 10);
  cache.get(*now, 1, 0, 11);
  cache.evict(11);
  EXPECT_NE(cache.peek(*entry, 1, 0), nullptr) << "the entry stayed";
  EXPECT_EQ(cache.peek(*old, 1, 0), nullptr) << "the picture drawn longest ago went";
}

// What a cover of this scene hides (the entry under the reveal's closed cloth) shows as soon
// as it opens: all of it is painted at once, beyond what guesses may take, within the budget
// alone, and when room runs short the guesses go before it.
TEST_F(PaintAheadBudget, WhatACoverHidesIsPaintedAtOnceAndKeptOverGuesses) {
  SdlTextureCache::Limits l = limits(6 * bytesOf(100));
  l.aheadScreens = 1.5 / 6;  // guesses: one picture at a time
  SdlTextureCache cache(renderer, l);
  std::vector<std::shared_ptr<Drawing>> hidden, guesses;
  std::vector<Upcoming> upcoming, later;
  for (int i = 0; i < 8; ++i) {  // more than the budget holds
    hidden.push_back(square(100, 0x200000u * uint32_t(i + 1)));
    upcoming.push_back({hidden.back(), Affine{}, 1, false, true});
  }
  later.assign(upcoming.begin(), upcoming.begin() + 4);  // the four still hidden later on
  for (int i = 0; i < 2; ++i) {
    guesses.push_back(square(100, 0x002000u * uint32_t(i + 1)));
    upcoming.push_back({guesses.back(), Affine{}, 1});
    later.push_back(upcoming.back());
  }
  cache.paintAhead(upcoming, 1, 1, 1);
  EXPECT_EQ(cache.paintingAhead(), 6u) << "as many hidden ones as the budget holds, at once; no guess";
  EXPECT_LE(cache.bytes() + cache.reserved(), cache.budget());
  settle(cache, 1, 1, 1);
  // Two of them show and go on: room for the guesses, one a frame.
  for (int i = 4; i < 6; ++i) ASSERT_NE(cache.get(*hidden[size_t(i)], 1, 0, 2), nullptr);
  for (uint64_t frame = 3; frame <= 4; ++frame) {
    cache.paintAhead(later, 1, 1, frame);
    settle(cache, 1, 1, frame);
  }
  for (auto& d : guesses) ASSERT_NE(cache.peek(*d, 1, 0), nullptr);
  // A frame draws two new pictures: the guesses make room, not what the cover hides.
  for (int i = 0; i < 2; ++i) cache.get(*square(100, 0x000020u * uint32_t(i + 1)), 1, 0, 5);
  cache.evict(5);
  EXPECT_LE(cache.bytes(), cache.budget());
  for (size_t i = 0; i < 4; ++i) EXPECT_NE(cache.peek(*hidden[i], 1, 0), nullptr) << "hidden picture " << i << " went";
  for (auto& d : guesses) EXPECT_EQ(cache.peek(*d, 1, 0), nullptr) << "a guess stayed";
}

// Under the loading sheet the activity ends: the scene after it may take the room of what the
// sheet only hides, never of what the frame shows or of what that scene shows again; a scene
// the game merely comes to later may not.
TEST_F(PaintAheadBudget, TheSceneAfterACoverTakesTheRoomOfWhatTheCoverHides) {
  for (const bool afterCover : {false, true}) {
    SdlTextureCache cache(renderer, limits(4 * bytesOf(100)));
    auto sheet = square(100, 0xffccee), entry = square(100, 0x00ff00);
    std::vector<std::shared_ptr<Drawing>> scene;
    for (int i = 0; i < 3; ++i) scene.push_back(square(100, 0x300000u * uint32_t(i + 1)));
    for (auto& d : scene) cache.get(*d, 1, 0, 1);
    cache.get(*sheet, 1, 0, 1);
    cache.paintAhead({}, 1, 1, 1);  // the activity's visit
    // The first of the scene's pictures shows again after the sheet (the unicorn).
    std::vector<Upcoming> upcoming{{entry, Affine{}, 2, afterCover}, {scene[0], Affine{}, 2, afterCover}};
    for (uint64_t frame = 2; frame <= 50; ++frame) {
      cache.get(*sheet, 1, 0, frame);
      for (auto& d : scene) cache.touch(*d, 1, 0, frame);  // hidden by the sheet
      cache.paintAhead(upcoming, 1, 1, frame);
      settle(cache, 1, 1, frame);
      cache.evict(frame);
      EXPECT_LE(cache.bytes(), cache.budget());
    }
    EXPECT_EQ(cache.peek(*entry, 1, 0) != nullptr, afterCover) << "after the cover: " << afterCover;
    EXPECT_NE(cache.peek(*sheet, 1, 0), nullptr) << "the sheet the frame shows stayed";
    EXPECT_NE(cache.peek(*scene[0], 1, 0), nullptr) << "the picture shown again after the sheet stayed";
    int kept = 0;
    for (auto& d : scene) kept += cache.peek(*d, 1, 0) != nullptr;
    EXPECT_EQ(kept, afterCover ? 2 : 3);
  }
}

}  // namespace
