// The category and stop tables and their lookups, without the art.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "levels/decoration/Categories.h"
#include "levels/decoration/Strips.h"

namespace game::deco {
namespace {

// Checks the lookups on their own, with no scene or art behind them. The category side turns a
// cursor frame or a button name into a category and item number, and an opener button plus the
// recorded styles into a panel frame. The strip side turns an arrow name into a strip and
// direction, then a position into the next stop. Input that matches nothing must come back as a
// null category, a null strip or an empty step.
TEST(DecoCategories, CursorFramesRunWithoutGapsFromHornToTheLastManeStyle) {
  // The held items take frames 23..148 in this order of categories.
  const char* order[] = {"Horn", "Eyes", "Chest decoration", "Wings", "Tattoo", "Guards", "Hooves"};
  // next is the frame where the following category must begin. The seven horn items fill 23 to 29,
  // so it becomes 30 and the eyes have to start there; a gap or an overlap fails.
  int next = 23, i = 0;
  std::set<int> panelFramesSeen;
  for (int frame = 23; frame <= 148; ++frame) {
    const ItemRef r = itemOfCursor(frame);
    ASSERT_NE(r.category, nullptr) << frame;
    EXPECT_EQ(r.category->cursorBase + r.k, frame);
    if (r.k == 1) {
      EXPECT_EQ(frame, next);
      // The first seven categories are checked by name and order; the mane and tail styles after
      // them only by their frames and their count.
      if (i < 7) {
        EXPECT_EQ(r.category->name, order[i]) << frame;
      }
      ++i;
      panelFramesSeen.insert(r.category->frame);
    }
    if (r.k == r.category->count) next = frame + 1;
  }
  EXPECT_EQ(next, 149);
  EXPECT_EQ(panelFramesSeen.size(), 15u);  // every category but the backgrounds
  // 22 and 149 lie directly outside the range on either side.
  for (int outside : {1, 15, 22, 149, 160}) EXPECT_EQ(itemOfCursor(outside).category, nullptr) << outside;
}

TEST(DecoCategories, ItemButtonNamesGiveCategoryAndNumber) {
  struct Case {
    // A valid name is one letter, a for frame 1 up to p for frame 16, then a number from 1 to that
    // category's count without leading zeros. So b10 is item 10, while a8 is beyond the horn's
    // seven and a01 is refused.
    const char* name;
    int panelFrame;  // 0: not an item button
    int k;
  } cases[] = {
      {"a1", 1, 1},  {"a7", 1, 7},   {"b10", 2, 10}, {"c5", 3, 5}, {"d8", 4, 8},  {"h1", 8, 1},
      {"k9", 11, 9}, {"l3", 12, 3},  {"o9", 15, 9},  {"p9", 16, 9}, {"a8", 0, 0},  {"c6", 0, 0},
      {"a0", 0, 0},  {"a01", 0, 0},  {"b100", 0, 0}, {"q1", 0, 0}, {"bo1", 0, 0}, {"No3", 0, 0},
      {"a", 0, 0},   {"butMc1", 0, 0}, {"", 0, 0},
  };
  for (const Case& c : cases) {
    const ItemRef r = itemOfButton(c.name);
    EXPECT_EQ(r.category ? r.category->frame : 0, c.panelFrame) << c.name;
    EXPECT_EQ(r.k, c.k) << c.name;
  }
}

TEST(DecoCategories, ManeAndTailButtonsFollowTheRecordedStyle) {
  struct Case {
    const char* button;
    int mane, tail;  // recorded style, 0: none
    // The frame the panel already shows, which is returned when the button decides nothing: no
    // style recorded in its own group, or not a category button.
    int current;
    int frame;
  } cases[] = {
      {"butMc1", 0, 0, 7, 1},  {"butMc5", 1, 1, 1, 2},  {"butMc3", 0, 0, 1, 3}, {"butMc9", 0, 0, 1, 4},
      {"butMc6", 0, 0, 1, 5},  {"butMc4", 0, 0, 1, 6},  {"butMc8", 0, 0, 1, 7}, {"butMc10", 0, 0, 1, 16},
      {"butMc7", 0, 1, 3, 8},  {"butMc7", 0, 4, 3, 11}, {"butMc7", 2, 0, 3, 3}, {"butMc2", 1, 0, 5, 12},
      {"butMc2", 3, 2, 5, 14}, {"butMc2", 4, 0, 5, 15}, {"butMc2", 0, 3, 5, 5}, {"clsbtn", 1, 1, 6, 6},
  };
  for (const Case& c : cases) {
    // Fresh for each row, so that no style flag carries over from the row before.
    MakeoverState s;
    int* mane[] = {&s.hairselect1, &s.hairselect2, &s.hairselect3, &s.hairselect4};
    int* tail[] = {&s.tailselect1, &s.tailselect2, &s.tailselect3, &s.tailselect4};
    if (c.mane) *mane[c.mane - 1] = 1;
    if (c.tail) *tail[c.tail - 1] = 1;
    // A tail button gives 7 plus the tail style and a mane button 11 plus the mane style: tail 4
    // opens 11 and mane 1 opens 12. The other group's style has no say, so tail button, mane 2 and
    // no tail keeps frame 3.
    EXPECT_EQ(openFrame(c.button, s, c.current), c.frame) << c.button << " mane " << c.mane << " tail " << c.tail;
  }
  EXPECT_TRUE(opensCategory("butMc2"));
  EXPECT_FALSE(opensCategory("butMc11"));
}

TEST(DecoStrips, ArrowsNameTheirStrip) {
  struct Case {
    // For the panel strips "No" and "bo" with a number from 1 to 16 mean forward and back; the
    // category list has "Noo1" and "boo1". Mk3 names a strip and not an arrow.
    const char* arrow;
    const char* strip;  // null: no strip
    bool forward;
  } cases[] = {
      {"Noo1", "iconMc.Mcc", true}, {"boo1", "iconMc.Mcc", false}, {"No1", "SubPanel.Mk1", true},
      {"No10", "SubPanel.Mk10", true}, {"bo16", "SubPanel.Mk16", false}, {"No17", nullptr, false},
      {"bo0", nullptr, false}, {"Mk3", nullptr, false},
  };
  for (const Case& c : cases) {
    const ArrowRef a = stripOfArrow(c.arrow);
    if (!c.strip) {
      EXPECT_EQ(a.strip, nullptr) << c.arrow;
      continue;
    }
    ASSERT_NE(a.strip, nullptr) << c.arrow;
    EXPECT_STREQ(a.strip->strip, c.strip);
    EXPECT_EQ(a.forward, c.forward) << c.arrow;
  }
}

TEST(DecoStrips, OneStopPerPressFromExactlyAStop) {
  const Strip* eyes = stripOfArrow("No3").strip;
  const Strip* tail = stripOfArrow("No8").strip;
  ASSERT_TRUE(eyes && tail);
  struct Case {
    const Strip* s;
    double y;
    bool forward;
    // The index of the stop to move to, or empty when the press does nothing, either past the last
    // stop in that direction or away from a stop.
    std::optional<int> to;
  } cases[] = {
      {eyes, -152, true, 1},   {eyes, -330, true, {}},  {eyes, -330, false, 0}, {eyes, -152, false, {}},
      {eyes, -200, true, {}},  {eyes, -152.01, true, {}}, {tail, 497, true, 1}, {tail, -400, true, 4},
      {tail, -534, false, 3},  {tail, 195, false, 0},  {tail, 0, false, {}},
  };
  for (const Case& c : cases) {
    // The match is exact: for the eyes -152 steps forward to stop 1, but -152.01 gives no step.
    // Forward lowers y, as the tail strip shows by going from 497 at stop 0 to 195 at stop 1.
    const auto step = stepFrom(*c.s, c.y, c.forward);
    EXPECT_EQ(step ? std::optional<int>(step->to) : std::nullopt, c.to) << c.s->strip << " at " << c.y;
  }
}

}  // namespace
}  // namespace game::deco
