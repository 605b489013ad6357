// What a frame draws when it lacks a picture: during a zoom, the same drawing held at a near
// step while its own is painted on the pool; when it makes room, never a picture the stage
// shows outside the damage; and a soft drawing, painted coarse.
#include <SDL.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/core/PainterPool.h"

#include "engine/render/CompositorTargets.h"
#include "engine/render/DisplayItems.h"

namespace {

using eng::Affine;
using eng::Color;
using eng::DisplayList;
using eng::Drawing;
using eng::Paint;
using eng::Path;
using eng::SdlTextureCache;
using eng::testing::Backend;
using eng::testing::item;
using eng::testing::SoftTarget;

std::shared_ptr<Drawing> badge() {
  auto d = Drawing::make();
  d->fill(Path().circle(0, 0, 90), Paint::radial({-30, -30}, 120, {{0, Color::hex(0xffe0f0)}, {1, Color::hex(0xcc3388)}}),
          {Color::hex(0x331144), 5});
  d->fill(Path().star(0, 0, 60, 28), Paint::solid(Color::hex(0xffcc33)), {Color::hex(0x331144), 3});
  return d;
}

// Keeps every painter of the shared pool busy until released, so that a picture sent to
// the painters is certainly not painted before the frame that asked for it looks again.
class BusyPainters {
 public:
  BusyPainters() : group_(eng::PainterPool::shared()) {
    const int n = eng::PainterPool::shared().threads();
    for (int i = 0; i < n; ++i)
      group_.post([this] {
        ++started_;
        while (!released_) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      });
    while (started_ < n) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~BusyPainters() { release(); }
  void release() {
    released_ = true;
    group_.wait();
  }

 private:
  std::atomic<int> started_{0};
  std::atomic<bool> released_{false};
  eng::PainterPool::Group group_;
};

DisplayList at(const std::shared_ptr<Drawing>& d, double scale) {
  DisplayList list;
  list.items.push_back(item(d, Affine::fromProps(400, 300, scale, scale, 0)));
  return list;
}

TEST(StandIn, AZoomStepIsDrawnFromTheHeldStepUntilItsOwnIsPaintedThenLooksAsIfPaintedAtOnce) {
  SoftTarget target(800, 600, Backend::Software);
  ASSERT_TRUE(target.ok);
  auto comp = target.make();
  auto d = badge();
  ASSERT_TRUE(comp->draw(at(d, 1)));
  const uint64_t paintedBefore = comp->cache().rasterised();
  // One step up (scale 1.1 is step 1): drawn at once from step 0, nothing painted here.
  const DisplayList zoomed = at(d, 1.1);
  BusyPainters busy;
  ASSERT_TRUE(comp->draw(zoomed));
  EXPECT_EQ(comp->cache().standIns(), 1u);
  busy.release();
  // The list stays; frames go on being drawn there until the step's own picture is in.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  uint64_t shown = comp->cache().standIns();
  for (;;) {
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    ASSERT_TRUE(comp->draw(zoomed)) << "a frame drawn from a stand-in is drawn again";
    if (comp->cache().standIns() == shown) break;
    shown = comp->cache().standIns();
    ASSERT_LT(std::chrono::steady_clock::now(), until);
  }
  EXPECT_EQ(comp->cache().rasterised(), paintedBefore + 1);
  EXPECT_FALSE(comp->draw(zoomed)) << "settled: nothing left to draw again";

  // Just as a compositor that painted that step at once shows it.
  SoftTarget fresh(800, 600, Backend::Software);
  auto once = fresh.make();
  ASSERT_TRUE(once->draw(zoomed));
  EXPECT_EQ(once->cache().standIns(), 0u);
  const eng::Image a = comp->read(), b = once->read();
  EXPECT_EQ(a.pixels, b.pixels);
}

TEST(StandIn, WithoutPaintersTheFramePaintsItsOwnStep) {
  SoftTarget target(800, 600, Backend::Software);
  ASSERT_TRUE(target.ok);
  SdlTextureCache::Limits one;
  one.rasterThreads = 1;
  auto comp = target.make(one);
  auto d = badge();
  ASSERT_TRUE(comp->draw(at(d, 1)));
  ASSERT_TRUE(comp->draw(at(d, 1.1)));
  EXPECT_EQ(comp->cache().standIns(), 0u);
  EXPECT_EQ(comp->cache().rasterised(), 2u);
}

TEST(StandIn, MakingRoomKeepsWhatTheStageShowsOutsideTheDamage) {
  SoftTarget target(800, 600, Backend::Software);
  ASSERT_TRUE(target.ok);
  auto still = Drawing::make();  // a big picture on the left that never changes
  still->fill(Path().rect(0, 0, 350, 500), Paint::linear({0, 0}, {0, 500}, {{0, Color::hex(0x88ccff)}, {1, Color::hex(0x3355aa)}}));
  auto small = [](uint32_t rgb) {
    auto d = Drawing::make();
    d->fill(Path().circle(0, 0, 60), Paint::solid(Color::hex(rgb)));
    return d;
  };
  auto first = small(0xff3366), second = small(0x33cc66);
  auto frame = [&](const std::shared_ptr<Drawing>& right, double stillAlpha) {
    DisplayList list;
    list.items.push_back(item(still, Affine::translate(20, 50), stillAlpha));
    list.items.push_back(item(right, Affine::translate(650, 300)));
    return list;
  };
  // Room for the big picture and a little, not for it and a small one.
  SdlTextureCache::Limits tight;
  tight.budgetBytes = 350 * 500 * 4 + 100 * 100 * 4;
  tight.budgetScreens = 1;
  auto comp = target.make(tight);
  ASSERT_TRUE(comp->draw(frame(first, 1)));
  ASSERT_TRUE(comp->draw(frame(second, 1)));  // repaints the right only, and needs room there
  const uint64_t painted = comp->cache().rasterised();
  ASSERT_TRUE(comp->draw(frame(second, 0.9)));  // now the still picture is in the damage
  EXPECT_EQ(comp->cache().rasterised(), painted) << "the still picture was kept, not painted again";
}

TEST(SoftDrawing, IsPaintedCoarseAndLooksLikeTheCrispOne) {
  auto veil = [](int softness) {
    auto d = Drawing::make();
    d->fill(Path().rect(-20, -20, 840, 640),
            Paint::radial({400, 300}, 520, {{0, Color::hex(0x3a1848, 0.3)}, {1, Color::hex(0x3a1848, 0.6)}}));
    if (softness > 1) d->soft(softness);
    return d;
  };
  auto crisp = veil(1), soft = veil(4);
  EXPECT_NE(crisp->id(), soft->id());
  SdlTextureCache cache(nullptr);
  const eng::CachedDrawing* c = cache.get(*crisp, 1, 0, 1);
  const eng::CachedDrawing* s = cache.get(*soft, 1, 0, 1);
  ASSERT_TRUE(c && s);
  EXPECT_DOUBLE_EQ(s->scale, c->scale / 4);
  EXPECT_LT(size_t(s->width) * s->height * 12, size_t(c->width) * c->height);

  SoftTarget target(800, 600, Backend::Software);
  ASSERT_TRUE(target.ok);
  auto comp = target.make();
  DisplayList list;
  list.items.push_back(item(soft, Affine{}));
  ASSERT_TRUE(comp->draw(list));
  eng::CairoBackend cairo;
  eng::Image reference;
  list.items.front().drawing = crisp;
  cairo.render(list, 800, 600, reference);
  const auto diff = eng::testing::compare(comp->read(), reference, 3);
  EXPECT_LT(diff.mean, 1.0);
  EXPECT_EQ(diff.badShare, 0.0) << "worst " << diff.worst;
}

}  // namespace
