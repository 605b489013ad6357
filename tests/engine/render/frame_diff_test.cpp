/*
 * Checks which part of the picture counts as damaged from one display list to the next. FrameDiff
 * holds on to what update() was last given and compares the next list with it, so most tests
 * update once with the two squares, change the list and update again. Without that first call the
 * answer would be a full frame. The damage comes back as a single box around the old and new
 * places of what changed.
 */
#include "engine/render/FrameDiff.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/render/DisplayItems.h"

namespace {

using eng::Affine;
using eng::DisplayItem;
using eng::DisplayList;
using eng::Drawing;

using eng::testing::item;

// Two 10x10 squares at (0,0) and (100,0).
struct Fixture {
  std::shared_ptr<Drawing> square = Drawing::make();
  // The same shape in another colour, so swapping it in changes the picture but not the box.
  std::shared_ptr<Drawing> other = Drawing::make();
  DisplayList list;
  Fixture() {
    square->fill(eng::Path().rect(0, 0, 10, 10), eng::Paint::solid(eng::Color::hex(0xff0000)));
    other->fill(eng::Path().rect(0, 0, 10, 10), eng::Paint::solid(eng::Color::hex(0x00ff00)));
    list.items.push_back(item(square, Affine::translate(0, 0)));
    list.items.push_back(item(square, Affine::translate(100, 0)));
  }
};

void expectBox(const eng::Rect& r, double x0, double y0, double x1, double y1) {
  EXPECT_DOUBLE_EQ(r.x0, x0);
  EXPECT_DOUBLE_EQ(r.y0, y0);
  EXPECT_DOUBLE_EQ(r.x1, x1);
  EXPECT_DOUBLE_EQ(r.y1, y1);
}

TEST(FrameDiff, FirstFrameAndResetAreFull) {
  Fixture f;
  eng::FrameDiff diff;
  auto d = diff.update(f.list);
  EXPECT_TRUE(d.changed);
  EXPECT_TRUE(d.full);
  EXPECT_FALSE(diff.update(f.list).changed);
  // Forgets the last list, so the same unchanged items count as a first frame again.
  diff.reset();
  EXPECT_TRUE(diff.update(f.list).full);
}

TEST(FrameDiff, UnchangedListIsNoDamageEvenWithNewStorage) {
  Fixture f;
  eng::FrameDiff diff;
  diff.update(f.list);
  // The copy has a vector of its own but shares the drawings, so the items must be compared by
  // value, not by where they are stored.
  DisplayList copy = f.list;
  auto d = diff.update(copy);
  EXPECT_FALSE(d.changed);
  EXPECT_TRUE(d.box.empty());
}

TEST(FrameDiff, EachKindOfChangeDamagesOldAndNewPlace) {
  struct Case {
    const char* what;
    void (*change)(Fixture&);
  };
  const Case cases[] = {
      {"moved", [](Fixture& f) { f.list.items[1].matrix = Affine::translate(100, 50); }},
      {"alpha", [](Fixture& f) { f.list.items[1].alpha = 0.5; }},
      {"colour", [](Fixture& f) { f.list.items[1].color = {10, 0, 0}; }},
      {"drawing", [](Fixture& f) { f.list.items[1].drawing = f.other; }},
  };
  for (const auto& c : cases) {
    // A new list and a new diff for each case, so no earlier change is part of the comparison.
    Fixture f;
    eng::FrameDiff diff;
    diff.update(f.list);
    c.change(f);
    auto d = diff.update(f.list);
    ASSERT_TRUE(d.changed) << c.what;
    EXPECT_FALSE(d.full) << c.what;
    // The moved square covers y 0 to 10 before and 50 to 60 after, so one box spans 0 to 60; the
    // other changes leave it in place.
    const double y1 = std::string(c.what) == "moved" ? 60 : 10;
    SCOPED_TRACE(c.what);
    expectBox(d.box, 100, 0, 110, y1);
  }
}

TEST(FrameDiff, RemovedAndAddedItemsAreDamaged) {
  Fixture f;
  eng::FrameDiff diff;
  diff.update(f.list);
  f.list.items.pop_back();
  auto d = diff.update(f.list);
  ASSERT_TRUE(d.changed);
  // The square is gone from the new list, so its box can come only from the list before.
  expectBox(d.box, 100, 0, 110, 10);

  f.list.items.push_back(item(f.square, Affine::translate(300, 300)));
  d = diff.update(f.list);
  ASSERT_TRUE(d.changed);
  // Compared with the list of one left above, so the place emptied at x 100 is not damaged a
  // second time.
  expectBox(d.box, 300, 300, 310, 310);
}

// Items put in or taken out damage their own place, not every item after them in the list.
TEST(FrameDiff, InsertedAndRemovedItemsDamageOnlyTheirOwnPlace) {
  struct Case {
    const char* name;
    std::function<void(Fixture&)> change;
    eng::Rect box;
  };
  const Case cases[] = {
      {"put in front", [](Fixture& f) { f.list.items.insert(f.list.items.begin(), item(f.other, Affine::translate(50, 50))); },
       {50, 50, 60, 60}},
      {"put between", [](Fixture& f) { f.list.items.insert(f.list.items.begin() + 1, item(f.other, Affine::translate(50, 50))); },
       {50, 50, 60, 60}},
      {"taken from the front", [](Fixture& f) { f.list.items.erase(f.list.items.begin()); }, {0, 0, 10, 10}},
      {"put in front, the last moved",
       [](Fixture& f) {
         // The last square leaves x 100 to 110 for 200 to 210 along the top; with the new one at
         // (50, 50) that makes {50, 0, 210, 60}.
         f.list.items.back().matrix = Affine::translate(200, 0);
         f.list.items.insert(f.list.items.begin(), item(f.other, Affine::translate(50, 50)));
       },
       {50, 0, 210, 60}},
      {"two put in far apart",
       [](Fixture& f) {
         // The two new squares alone would start at x 50; the expected box starts at 0, so it
         // takes in the unmoved first square as well.
         f.list.items.insert(f.list.items.begin(), item(f.other, Affine::translate(50, 50)));
         f.list.items.push_back(item(f.other, Affine::translate(300, 0)));
       },
       {0, 0, 310, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Fixture f;
    eng::FrameDiff diff;
    diff.update(f.list);
    c.change(f);
    const auto d = diff.update(f.list);
    ASSERT_TRUE(d.changed);
    EXPECT_FALSE(d.full);
    expectBox(d.box, c.box.x0, c.box.y0, c.box.x1, c.box.y1);
  }
}

}  // namespace
