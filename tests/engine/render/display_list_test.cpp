/*
 * Checks how a tree of clips is flattened into the list of pictures to draw. SetUp plants a tree
 * of five clips, four of them with a picture; a test changes clips on the stage, calls
 * buildDisplayList, then reads the list by index or through order(). A change made after a build
 * needs another build before the list is read.
 */
#include <gtest/gtest.h>

#include "engine/display/Stage.h"
#include "engine/display/fixtures.h"
#include "engine/render/DisplayList.h"

namespace eng {
namespace {

// root (its own box) > a (box) > a1 (box), and b (no picture) > b1 (box).
struct DisplayListTest : ::testing::Test {
  Stage stage;
  DisplayList list;

  void SetUp() override {
    auto a = test::boxSymbol("A", 10, 10);
    a->place("a1", test::boxSymbol("A1", 5, 5), at(1, 2));
    auto b = Symbol::make("B");
    b->place("b1", test::boxSymbol("B1", 5, 5), at(3, 4));
    auto root = test::boxSymbol("Root", 800, 600);
    root->place("a", a, at(100, 50).scale(2));
    root->place("b", b, at(200, 0));
    stage.setRoot(root);
  }
  Clip& c(const char* path) { return *stage.find(path); }
  std::string order() {
    std::string s;
    for (const DisplayItem& it : list.items)
      s += (s.empty() ? "" : " ") + (it.clip->parent() ? it.clip->name() : std::string("root"));
    return s;
  }
};

TEST_F(DisplayListTest, OwnPictureBeneathChildrenInTreeOrder) {
  buildDisplayList(stage.root(), list);
  EXPECT_EQ(order(), "root a a1 b1");  // b draws nothing itself
  ASSERT_EQ(list.items.size(), 4u);
  EXPECT_EQ(list.items[0].drawing, stage.root().drawing());
  // a1 stands at (1, 2) inside a, which is doubled at (100, 50): 100 + 2 * 1 = 102 and 50 + 2 * 2
  // = 54.
  EXPECT_EQ(list.items[2].matrix, (Affine{2, 0, 0, 2, 102, 54}));
  // b has no item of its own, yet its place still counts: 200 + 3 and 0 + 4.
  EXPECT_EQ(list.items[3].matrix, Affine::translate(203, 4));
}

TEST_F(DisplayListTest, HiddenAndTransparentSubtreesAreLeftOut) {
  struct Case {
    const char* what;
    void (*change)(Stage&);
    const char* order;
  } cases[] = {
      {"hidden parent", [](Stage& s) { s.find("a")->setVisible(false); }, "root b1"},
      {"hidden child", [](Stage& s) { s.find("a.a1")->setVisible(false); }, "root a b1"},
      {"transparent parent", [](Stage& s) { s.find("b")->setAlpha(0); }, "root a a1"},
      {"hidden root", [](Stage& s) { s.root().setVisible(false); }, ""},
  };
  for (const Case& k : cases) {
    // Plants a new tree, or the change of the case before would still hold: with a left hidden,
    // the second case would give "root b1".
    SetUp();
    k.change(stage);
    buildDisplayList(stage.root(), list);
    EXPECT_EQ(order(), k.order) << k.what;
  }
}

TEST_F(DisplayListTest, AlphaMultipliesAndColourAddsDownTheTree) {
  c("a").setAlpha(0.5);
  c("a.a1").setAlpha(0.5);
  c("a").setColorOffset({10, 20, 30});
  c("a.a1").setColorOffset({1, 2, 3});
  buildDisplayList(stage.root(), list);
  ASSERT_EQ(list.items.size(), 4u);
  EXPECT_DOUBLE_EQ(list.items[1].alpha, 0.5);
  EXPECT_DOUBLE_EQ(list.items[2].alpha, 0.25);
  EXPECT_EQ(list.items[2].color, (ColorOffset{11, 22, 33}));
  // b1 hangs under b, so nothing set on a reaches it.
  EXPECT_DOUBLE_EQ(list.items[3].alpha, 1);
  EXPECT_TRUE(list.items[3].color.zero());
}

TEST_F(DisplayListTest, RebuildingReusesTheStorage) {
  buildDisplayList(stage.root(), list);
  // A vector that outgrew its room would move its items, so an unchanged address means the second
  // build refilled the same storage.
  const DisplayItem* first = list.items.data();
  c("a").setX(300);
  buildDisplayList(stage.root(), list);
  EXPECT_EQ(list.items.data(), first);
  // Four, not eight: a build replaces the items of the one before.
  EXPECT_EQ(list.items.size(), 4u);
  EXPECT_EQ(list.items[1].matrix.tx, 300);
}

}  // namespace
}  // namespace eng
