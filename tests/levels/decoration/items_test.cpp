// Picking up, dropping and clearing items, and the backgrounds, on the real art.
#include "deco_fixture.h"

namespace game::test {
namespace {

// Exercises the path of an item from the panel to the unicorn. A press on an item button puts the
// item's frame on the cursor clip, hides the pointer and makes the clip follow it. A release over
// the model then dresses the layers of the item's category, and a release elsewhere puts the item
// back unchanged. Backgrounds skip the carrying and apply on the press. The clear button undoes
// the category whose panel is open and leaves the others alone.
struct DecoItems : DecoFixture {
  // Records the style a mane or tail row belongs to, so that its button opens that row.
  void recordStyleOf(const deco::Category& c) {
    MakeoverState& s = main().state();
    int* m[] = {&s.hairselect1, &s.hairselect2, &s.hairselect3, &s.hairselect4};
    int* t[] = {&s.tailselect1, &s.tailselect2, &s.tailselect3, &s.tailselect4};
    if (c.group == deco::StyleGroup::Mane) {
      // All four flags are zeroed first so that one style at most is recorded in the group.
      // Category 14 is mane style 3, so it leaves hairselect3 alone at 1. The other group's flags
      // are not touched.
      for (int* f : m) *f = 0;
      *m[c.style - 1] = 1;
    } else if (c.group == deco::StyleGroup::Tail) {
      for (int* f : t) *f = 0;
      *t[c.style - 1] = 1;
    }
  }
  bool flashing(std::string_view path) { return rt.effects().running(at(path), eng::Effect::Photo); }
};

// The layers that a drop of item k shows, and those that flash, per category.
struct DropCase {
  int panelFrame;
  int k;
  std::vector<std::string> shows;  // each shows k
  std::pair<const char*, int> style = {nullptr, 0};  // the mane or tail on its style frame
};

// Rows 8 to 11 are tail styles 1 to 4 and rows 12 to 15 mane styles 1 to 4. A tail item shows on
// one layer, a mane item on two. Category 16, the backgrounds, is left out because it has no drop.
const std::vector<DropCase> kDrops = {
    {1, 7, {"Model.Model1.deco4"}},
    {2, 1, {"Model.Model1.deco7"}},
    {3, 5, {"Model.Model1.deco5"}},
    {4, 8, {"Model.Model1.leg1.deco9", "Model.Model1.leg2.deco9", "Model.Model1.leg3.deco9", "Model.Model1.leg4.deco9"}},
    {5, 2, {"Model.Model1.deco8"}},
    {6, 6, {"Model.Model1.deco6"}},
    {7, 4, {"Model.Model1.deco88"}},
    {8, 9, {"Model.deco2.aa1"}, {"Model.deco2", 1}},
    {9, 3, {"Model.deco2.aa1"}, {"Model.deco2", 2}},
    {10, 2, {"Model.deco2.aa1"}, {"Model.deco2", 3}},
    {11, 5, {"Model.deco2.aa1"}, {"Model.deco2", 4}},
    {12, 9, {"Model.Model1.deco3", "Model.deco1.aa1"}, {"Model.deco1", 1}},
    {13, 1, {"Model.Model1.deco3", "Model.deco1.aa1"}, {"Model.deco1", 2}},
    {14, 4, {"Model.Model1.deco3", "Model.deco1.aa1"}, {"Model.deco1", 3}},
    {15, 7, {"Model.Model1.deco3", "Model.deco1.aa1"}, {"Model.deco1", 4}},
};

TEST_F(DecoItems, EachCategoryPicksUpItsCursorFrameAndDressesItsLayersOnADrop) {
  toLevel2(1, 1);
  for (const DropCase& d : kDrops) {
    const deco::Category& c = category(d.panelFrame);
    SCOPED_TRACE(std::to_string(d.panelFrame) + " " + std::string(c.name));
    // Has to come before open: the mane and tail openers are shared by four categories each, and
    // the recorded style decides which one appears.
    recordStyleOf(c);
    open(c.opener);
    const std::string button = reachItem(c, d.k);
    // Cleared once the item has been reached, so the sounds checked below come from the press and
    // the drop.
    h->clear();
    expectOk(h->press(button));
    // Item 1 of category 1 is cursor frame 23, so its base is 22 and the table's item 7 gives
    // frame 29.
    EXPECT_EQ(cursorFrame(), c.cursorBase + d.k);
    expectHolds("pointer hidden");
    expectHolds("sound rollsound");
    expectOk(h->hot("Model"));
    expectOk(h->release());
    expectHolds("sound correctsound");
    EXPECT_EQ(cursorFrame(), 1);
    // The resting place of the cursor clip. Together with frame 1 and no follower it shows that
    // the hand is empty.
    EXPECT_DOUBLE_EQ(at("dragMc").x(), 2800);
    EXPECT_EQ(rt.stage().follower(), nullptr);
    expectHolds("pointer shown");
    for (const std::string& l : d.shows) {
      EXPECT_EQ(frameOf(l), d.k) << l;
      EXPECT_TRUE(flashing(l)) << l;
    }
    // The outer mane or tail clip must keep its style frame and stay still; the item number and
    // the flash belong to the clip inside it.
    if (d.style.first) {
      EXPECT_EQ(frameOf(d.style.first), d.style.second);
      EXPECT_FALSE(flashing(d.style.first));
    }
    // The category buttons are moved aside while the item panel is open, so the next row could not
    // be opened without this.
    close();
  }
}

TEST_F(DecoItems, ASecondItemReplacesTheFirstAndCategoriesAccumulate) {
  toLevel2(2, 2);
  dropItem(category(1), 2);
  close();
  dropItem(category(1), 5);
  close();
  // Category 7 has a layer of its own, so it must leave the 5 on the horn's layer, where the same
  // category's earlier 2 was overwritten.
  dropItem(category(7), 3);
  EXPECT_EQ(frameOf("Model.Model1.deco4"), 5);
  EXPECT_EQ(frameOf("Model.Model1.deco88"), 3);
}

TEST_F(DecoItems, WhereOnTheUnicornADropLandsDoesNotChooseTheLayer) {
  toLevel2(1, 1);
  // The category of the held item picks the layer, so the horn lands on deco4 and the tail's inner
  // clip stays on 1.
  dropItem(category(1), 4, "Model.deco2");  // a horn over the tail
  EXPECT_EQ(frameOf("Model.Model1.deco4"), 4);
  EXPECT_EQ(frameOf("Model.deco2.aa1"), 1);
}

TEST_F(DecoItems, ADropThatMissesReturnsTheItemAndChangesNothing) {
  toLevel2(1, 1);
  open("butMc9");
  const std::string button = reachItem(category(4), 3);
  expectOk(h->press(button));
  // Far from the unicorn: the panel's own corner.
  expectOk(h->move(790, 590));
  h->clear();
  expectOk(h->release());
  expectHolds("sound wrongsound");
  expectHolds("nosound correctsound");
  EXPECT_EQ(cursorFrame(), 1);
  EXPECT_DOUBLE_EQ(at("dragMc").x(), 2800);
  expectHolds("pointer shown");
  // Still on the "end" frame, which is how an unstyled layer looks with nothing on it.
  EXPECT_EQ(frameOf("Model.Model1.leg1.deco9"), endOf("Model.Model1.leg1.deco9"));
  // It can be picked up again.
  expectOk(h->press(button));
  EXPECT_EQ(cursorFrame(), category(4).cursorBase + 3);
}

TEST_F(DecoItems, ABackgroundChangesAllFiveLayersOnThePress) {
  toLevel2(1, 1);
  open("butMc10");
  // The order goes up and then down within one opening of the panel, so each press must replace
  // the earlier choice whatever its number.
  for (int k : {1, 9, 4}) {
    const std::string button = reachItem(category(16), k);
    h->clear();
    expectOk(h->press(button));
    expectHolds("sound rollsound");
    // Nothing was taken in hand, which is why the release below is neither a hit nor a miss and
    // makes no sound.
    EXPECT_EQ(cursorFrame(), 1);
    for (const char* l : {"bgM.deco10", "bgM.deco11", "bgM.deco12", "bgM.deco13", "bgM.deco14"}) {
      EXPECT_EQ(frameOf(l), k) << l;
      EXPECT_TRUE(flashing(l)) << l;
    }
    expectOk(h->release());
    expectHolds("nosound correctsound");
    expectHolds("nosound wrongsound");
  }
}

// What a clear leaves on each layer: -1 its "end" frame.
struct ClearCase {
  int panelFrame;
  std::vector<std::pair<std::string, int>> after;
};

TEST_F(DecoItems, ClearResetsOnlyTheShownCategory) {
  // Plain layers go back to "end". Mane and tail clips keep their style frame and return the inner
  // clip to item 1, so category 10 leaves deco2 on 3 and aa1 on 1.
  const std::vector<ClearCase> cases = {
      {1, {{"Model.Model1.deco4", -1}}},
      {4, {{"Model.Model1.leg1.deco9", -1}, {"Model.Model1.leg4.deco9", -1}}},
      {10, {{"Model.deco2", 3}, {"Model.deco2.aa1", 1}}},
      {13, {{"Model.deco1", 2}, {"Model.deco1.aa1", 1}, {"Model.Model1.deco3", -1}}},
      {16, {{"bgM.deco10", -1}, {"bgM.deco14", -1}}},
  };
  // These styles must match the rows: mane 2 makes its button open frame 13, and tail 3 makes its
  // button open frame 10. Other values would open a different category from the one being cleared.
  toLevel2(2, 3);
  dropItem(category(6), 5);  // stays through every clear below
  close();
  for (const ClearCase& c : cases) {
    const deco::Category& cat = category(c.panelFrame);
    SCOPED_TRACE(std::string(cat.name));
    // A cursorBase of 0 marks the category without cursor frames, the backgrounds, whose items are
    // clicked instead of dropped.
    if (cat.cursorBase) {
      dropItem(cat, 2);
    } else {
      open(cat.opener);
      expectOk(h->click(reachItem(cat, 2)));
    }
    h->clear();
    expectOk(h->click("SubPanel.clrbtn"));
    expectHolds("sound rollsound");
    for (const auto& [l, f] : c.after) {
      EXPECT_EQ(frameOf(l), f < 0 ? endOf(l) : f) << l;
    }
    EXPECT_EQ(frameOf("Model.Model1.deco6"), 5);
    close();
  }
}

TEST_F(DecoItems, AManeItemChosenThenClearedCapturesEndAndOne) {
  toLevel2(4, 1);
  dropItem(category(15), 8);
  EXPECT_EQ(frameOf("Model.Model1.deco3"), 8);
  EXPECT_EQ(frameOf("Model.deco1.aa1"), 8);
  expectOk(h->click("SubPanel.clrbtn"));
  expectOk(h->click("showbut"));
  // After the clear the two mane captures differ: the deco3 layer gives its "end" frame, the inner
  // clip gives 1.
  expectHolds("field condition1 " + std::to_string(endOf("Model.Model1.deco3")));
  expectHolds("field condition15 1");
}

}  // namespace
}  // namespace game::test
