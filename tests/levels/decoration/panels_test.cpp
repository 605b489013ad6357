// The category panel and the item panel: opening, closing and the scroll strips, on the
// real art.
#include "deco_fixture.h"

namespace game::test {
namespace {

// Checks how the category list and the item panel trade places and how their strips scroll.
// Opening a category brings the item panel to x 775 on that category's frame and sends the list to
// 1000; closing reverses this. Each strip rests on one of a fixed list of stops, and its arrows
// are enabled or disabled to match the stop it is on or heading for. The recorded mane and tail
// styles decide which frame their two buttons open.
struct DecoPanels : DecoFixture {
  // Index 0 is the strip of the category list, and index n from 1 up is the strip on panel frame
  // n.
  const deco::Strip& strip(int n) { return deco::strips()[size_t(n)]; }
  double y(const deco::Strip& s) { return at(s.strip).y(); }
};

TEST_F(DecoPanels, EachCategoryButtonOpensItsFrameOnTheRecordedStyles) {
  // Mane 3 and tail 2 are what make butMc2 open frame 14 (11 + 3) and butMc7 open frame 9 (7 + 2)
  // in the table below.
  toLevel2(3, 2);
  struct Case {
    const char* button;
    int frame;
  } cases[] = {{"butMc1", 1}, {"butMc5", 2}, {"butMc3", 3}, {"butMc9", 4},   {"butMc6", 5},
               {"butMc4", 6}, {"butMc8", 7}, {"butMc7", 9}, {"butMc2", 14}, {"butMc10", 16}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    open(c.button);
    EXPECT_EQ(frameOf("SubPanel"), c.frame);
    EXPECT_DOUBLE_EQ(at("SubPanel").x(), 775);
    EXPECT_DOUBLE_EQ(at("iconMc").x(), 1000);
    EXPECT_TRUE(at("SubPanel").visible());
    // The panel's own frame: its back arrow off, its forward arrow on.
    EXPECT_EQ(frameOf(strip(c.frame).back), 2);
    EXPECT_FALSE(at(strip(c.frame).back).buttonMode());
    EXPECT_TRUE(at(strip(c.frame).forward).buttonMode());
    EXPECT_DOUBLE_EQ(y(strip(c.frame)), strip(c.frame).stops[0]);
    close();
    EXPECT_FALSE(at("SubPanel").visible());
    EXPECT_DOUBLE_EQ(at("iconMc").x(), 775);
  }
}

TEST_F(DecoPanels, WithNoStyleRecordedManeAndTailKeepTheShownFrame) {
  toLevel2(0, 0);
  // Puts the panel on a known frame first. With no style recorded the next two buttons still open
  // the panel, but leave it on this frame 1.
  open("butMc1");
  close();
  h->clear();
  open("butMc2");
  expectHolds("sound panel2sound");
  EXPECT_EQ(frameOf("SubPanel"), 1);
  close();
  open("butMc7");
  EXPECT_EQ(frameOf("SubPanel"), 1);
}

TEST_F(DecoPanels, ReopeningKeepsTheStripAnotherCategoryStartsAtItsFirstStop) {
  toLevel2(1, 1);
  open("butMc1");
  step(strip(1), true);
  close();
  open("butMc1");
  EXPECT_DOUBLE_EQ(y(strip(1)), strip(1).stops[1]);
  EXPECT_TRUE(at(strip(1).back).buttonMode());
  // Arrow frame 1 is the enabled look and frame 2 the disabled one, in step with buttonMode.
  EXPECT_EQ(frameOf(strip(1).back), 1);
  close();
  // Visiting another category is what resets the strip; closing and reopening the same one, as
  // above, does not.
  open("butMc5");
  close();
  open("butMc1");
  EXPECT_DOUBLE_EQ(y(strip(1)), strip(1).stops[0]);
  EXPECT_FALSE(at(strip(1).back).buttonMode());
}

TEST_F(DecoPanels, ACategoryPressedWhileThePanelMovesAwayFliesTheNewFrameIn) {
  toLevel2(1, 1);
  expectOk(h->click("iconMc.Mcc.butMc1"));
  // The list has only begun to move away, so a second category can still be pressed. The assertion
  // below makes sure of that before the press relies on it.
  h->wait(34);
  ASSERT_TRUE(reachable("iconMc.Mcc.butMc3"));
  expectOk(h->click("iconMc.Mcc.butMc3"));
  h->wait(1100);
  EXPECT_EQ(frameOf("SubPanel"), 3);
  EXPECT_DOUBLE_EQ(at("SubPanel").x(), 775);
}

TEST_F(DecoPanels, TheEyesStripHasTwoStopsAndSwapsItsArrowsOnOnePress) {
  toLevel2(1, 1);
  open("butMc3");
  const deco::Strip& eyes = strip(3);
  h->clear();
  expectOk(h->click(std::string("@") + eyes.forward));
  expectHolds("sound rollsound");
  // Both arrows change at once; the strip takes its second.
  EXPECT_TRUE(at(eyes.back).buttonMode());
  EXPECT_EQ(frameOf(eyes.back), 1);
  EXPECT_FALSE(at(eyes.forward).buttonMode());
  EXPECT_EQ(frameOf(eyes.forward), 2);
  h->wait(1100);
  EXPECT_DOUBLE_EQ(y(eyes), -330);
  step(eyes, true);  // disabled: nothing
  EXPECT_DOUBLE_EQ(y(eyes), -330);
  // From the second stop, -330, one step back returns to the first, -152, and both arrows swap
  // again.
  step(eyes, false);
  EXPECT_DOUBLE_EQ(y(eyes), -152);
  EXPECT_FALSE(at(eyes.back).buttonMode());
  EXPECT_EQ(frameOf(eyes.back), 2);
  EXPECT_TRUE(at(eyes.forward).buttonMode());
  EXPECT_EQ(frameOf(eyes.forward), 1);
}

TEST_F(DecoPanels, TwoQuickPressesMoveOneStopAndAPressAfterTheMoveMovesOn) {
  toLevel2(1, 1);
  const deco::Strip& cats = strip(0);
  expectOk(h->click(std::string("@") + cats.forward));
  h->wait(300);
  // At 300 ms the strip is between two stops, and a step is taken only from exactly a stop, so
  // this press is dropped and not queued.
  expectOk(h->click(std::string("@") + cats.forward));
  h->wait(1100);
  EXPECT_DOUBLE_EQ(y(cats), cats.stops[1]);
  step(cats, true);
  EXPECT_DOUBLE_EQ(y(cats), cats.stops[2]);
}

TEST_F(DecoPanels, EveryStripWalksToItsLastStopAndBack) {
  toLevel2(1, 1);
  for (const deco::Strip& s : deco::strips()) {
    SCOPED_TRACE(s.strip);
    const deco::Category* c = s.panelFrame ? deco::categoryOfFrame(s.panelFrame) : nullptr;
    // The category list's strip has panelFrame 0 and needs no panel opened.
    if (c) {
      // The mane and tail frames need their style recorded.
      MakeoverState& st = main().state();
      st.clearStyles();
      // The strip's own style is set in its group and style 1 in any other case. Panel frame 14,
      // mane style 3, sets hairselect3 and tailselect1.
      int* m[] = {&st.hairselect1, &st.hairselect2, &st.hairselect3, &st.hairselect4};
      int* t[] = {&st.tailselect1, &st.tailselect2, &st.tailselect3, &st.tailselect4};
      *m[c->group == deco::StyleGroup::Mane ? c->style - 1 : 0] = 1;
      *t[c->group == deco::StyleGroup::Tail ? c->style - 1 : 0] = 1;
      open(c->opener);
      ASSERT_EQ(frameOf("SubPanel"), s.panelFrame);
    }
    const size_t n = s.stops.size();
    // A strip with n stops takes n - 1 steps to cross, so the two stops of the eyes need one press
    // each way.
    for (size_t i = 0; i + 1 < n; ++i) step(s, true);
    EXPECT_DOUBLE_EQ(y(s), s.stops[n - 1]);
    EXPECT_FALSE(at(s.forward).buttonMode());
    for (size_t i = 0; i + 1 < n; ++i) step(s, false);
    EXPECT_DOUBLE_EQ(y(s), s.stops[0]);
    EXPECT_FALSE(at(s.back).buttonMode());
    EXPECT_TRUE(at(s.forward).buttonMode());
    if (c) close();
  }
}

}  // namespace
}  // namespace game::test
