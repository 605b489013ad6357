#include "engine/display/FrameStore.h"

#include <gtest/gtest.h>

#include "engine/Runtime.h"

namespace eng {
namespace {

// A painter that counts its calls; frame f is a square of side 10 * f at (f * 100, 0).
struct CountingPainter {
  std::shared_ptr<std::vector<int>> calls = std::make_shared<std::vector<int>>();
  FramePainter painter() {
    return [c = calls](Drawing& d, int f) {
      c->push_back(f);
      d.fill(Path().rect(f * 100, 0, 10 * f, 10 * f), Paint::solid(Color::hex(0xff0000)));
    };
  }
  size_t count() const { return calls->size(); }
};

size_t bytesOfFrame(int f) {
  FrameStore probe;
  CountingPainter p;
  PaintedFrames frames(f, p.painter(), probe);
  return frames.at(f)->bytes();
}

TEST(FrameStore, PaintsAFrameOnceWhenFirstAskedAndHandsTheSamePictureAfter) {
  FrameStore store;
  CountingPainter p;
  PaintedFrames frames(5, p.painter(), store);
  EXPECT_EQ(p.count(), 0u);  // nothing before it is needed
  const DrawingPtr a = frames.at(2);
  EXPECT_EQ(frames.at(2), a);
  EXPECT_EQ(*p.calls, std::vector<int>{2});
  EXPECT_EQ(store.count(), 1u);
  EXPECT_EQ(store.bytes(), a->bytes());
  // Out of range: the first and the last frame.
  frames.at(0);
  frames.at(9);
  EXPECT_EQ(*p.calls, (std::vector<int>{2, 1, 5}));
}

TEST(FrameStore, OverBudgetTheLeastRecentlyUsedAreDroppedAndRepaintedWithTheirId) {
  const size_t one = bytesOfFrame(1);
  FrameStore store(3 * one + one / 2);  // room for three small frames
  CountingPainter p;
  PaintedFrames frames(10, p.painter(), store);
  const uint64_t id1 = frames.at(1)->id();
  frames.at(2);
  frames.at(3);
  frames.at(1);  // 1 is now the most recent: 2 goes first
  frames.at(4);
  EXPECT_LE(store.bytes(), store.budget());
  EXPECT_LE(store.peakBytes(), store.budget());
  EXPECT_EQ(store.count(), 3u);
  const size_t painted = p.count();
  frames.at(1);
  frames.at(3);
  EXPECT_EQ(p.count(), painted);  // both still held
  frames.at(2);
  EXPECT_EQ(p.count(), painted + 1);  // dropped, painted again

  // A dropped frame comes back with its first id, so a texture made of it still serves.
  store.clear();
  EXPECT_EQ(store.bytes(), 0u);
  EXPECT_EQ(frames.at(1)->id(), id1);
}

TEST(FrameStore, APictureLargerThanTheBudgetIsKeptWhileItIsTheNewest) {
  FrameStore store(1);
  CountingPainter p;
  PaintedFrames frames(3, p.painter(), store);
  const DrawingPtr a = frames.at(1);
  EXPECT_EQ(store.count(), 1u);
  frames.at(1);
  EXPECT_EQ(p.count(), 1u);
  frames.at(2);
  EXPECT_EQ(store.count(), 1u);  // only the newest
  store.setBudget(0);
  frames.at(3);
  EXPECT_EQ(store.count(), 1u);
}

TEST(FrameStore, SmallerBudgetAndDestroyedFramesGiveTheirBytesBack) {
  FrameStore store;
  CountingPainter p;
  {
    PaintedFrames frames(4, p.painter(), store);
    for (int f = 1; f <= 4; ++f) frames.at(f);
    EXPECT_EQ(store.count(), 4u);
    store.setBudget(bytesOfFrame(4) + bytesOfFrame(3));
    EXPECT_EQ(store.count(), 2u);  // frames 3 and 4, the newest
    EXPECT_LE(store.bytes(), store.budget());
  }
  EXPECT_EQ(store.count(), 0u);
  EXPECT_EQ(store.bytes(), 0u);
}

TEST(FrameStore, BoxesAreRememberedAfterThePictureIsDropped) {
  FrameStore store;
  CountingPainter p;
  PaintedFrames frames(3, p.painter(), store);
  const size_t held = (frames.at(2), store.bytes());
  const Rect b = frames.bounds(2);
  EXPECT_DOUBLE_EQ(b.x0, 200);
  EXPECT_DOUBLE_EQ(b.x1, 220);
  EXPECT_TRUE(frames.at(2)->contains({210, 10}));
  frames.at(2);
  EXPECT_EQ(store.bytes(), held);  // pointer tests keep nothing
  store.clear();
  const Rect again = frames.bounds(2);
  EXPECT_DOUBLE_EQ(again.x1, b.x1);
  EXPECT_EQ(p.count(), 1u);  // not painted again for its box
}

// Through the display tree: a long painted animation on the stage.
struct PaintedClipTest : ::testing::Test {
  Runtime rt;
  CountingPainter p;
  size_t budgetBefore = FrameStore::shared().budget();

  void SetUp() override {
    auto anim = Symbol::make("Anim", 50);
    anim->drawBy(p.painter(), 3);  // three distinct pictures, the last one held
    anim->stopAt(1);
    auto root = Symbol::make("Root");
    root->place("anim", anim);
    rt.stage().setRoot(root);
  }
  void TearDown() override { FrameStore::shared().setBudget(budgetBefore); }
  Clip& anim() { return *rt.stage().find("anim"); }
};

TEST_F(PaintedClipTest, BoundsAndMissedPointerTestsDoNotRepaintADroppedFrame) {
  EXPECT_EQ(rt.stage().hitTest(105, 5), &anim());
  EXPECT_EQ(*p.calls, std::vector<int>{1});
  FrameStore::shared().clear();
  EXPECT_EQ(rt.stage().hitTest(400, 400), nullptr);  // outside the remembered box
  EXPECT_DOUBLE_EQ(anim().stageBounds().x1, 110);
  EXPECT_EQ(p.count(), 1u);
  EXPECT_EQ(rt.stage().hitTest(105, 5), &anim());  // a hit needs the picture
  EXPECT_EQ(p.count(), 2u);

  anim().gotoAndStop(40);  // past the distinct pictures: the last one
  EXPECT_DOUBLE_EQ(anim().stageBounds().x0, 300);
  EXPECT_EQ(p.calls->back(), 3);
}

}  // namespace
}  // namespace eng
