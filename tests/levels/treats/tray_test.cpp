// The things panel by pointer: the strip's four stops, taking only the wished-for treat,
// a miss keeping the wish, the treats wished for twice, and her eating clips' callbacks.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Trace.h"
#include "levels/treats/treats_fixture.h"

namespace game::test {
namespace {

using TreatsTray = TreatsFixture;

TEST_F(TreatsTray, TheArrowsStepTheStripOneStopAPressAndSwitchOffAtTheEnds) {
  toLevel3();
  passIntro();
  // Index 0 is where the strip starts. The steps are uneven (395, 356, then 164), so the stops are
  // listed rather than computed.
  const double stops[] = {461, 66, -290, -454};
  for (int i = 1; i <= 3; ++i) {
    expectOk(h->click("thingsPanel.Nss1"));
    h->wait(300);
    // This click lands 300 ms into the slide. Were it accepted, the strip would end up beyond
    // stops[i] and the check below would fail.
    expectOk(h->click("thingsPanel.Nss1"));  // while it slides: ignored
    h->wait(800);
    EXPECT_EQ(at("thingsPanel.Mjj").x(), stops[i]);
  }
  EXPECT_EQ(frameOf("thingsPanel.Nss1"), 2);
  EXPECT_FALSE(at("thingsPanel.Nss1").buttonMode());
  EXPECT_TRUE(at("thingsPanel.bss1").buttonMode());
  for (int i = 2; i >= 0; --i) {
    expectOk(h->click("thingsPanel.bss1"));
    h->wait(1100);
    EXPECT_EQ(at("thingsPanel.Mjj").x(), stops[i]);
  }
  EXPECT_EQ(frameOf("thingsPanel.bss1"), 2);
  EXPECT_FALSE(at("thingsPanel.bss1").buttonMode());
  EXPECT_TRUE(at("thingsPanel.Nss1").buttonMode());
}

// Being enabled is not enough to be taken. The button mode is forced on here so that the press is
// refused by the comparison with the current wish alone.
TEST_F(TreatsTray, ATreatOfAnotherWishStaysInThePanelAndPlaysNothing) {
  toLevel3();
  passIntro();
  h->clear();
  at(item(2)).setButtonMode(true);  // even enabled, itemMc2 is not what wish 1 asks for
  expectOk(h->press(item(2)));
  EXPECT_EQ(cursorFrame(), 1);
  EXPECT_EQ(frameOf(item(2)), 1);
  expectHolds("nosound rollsound");
  expectOk(h->release());
  expectHolds("nosound wrongsound");
}

TEST_F(TreatsTray, AMissBringsTheTreatBackAndTheSameWishStays) {
  toLevel3();
  passIntro();
  h->clear();
  // The drop goes over the back arrow, away from the mouth, so the cursor, the item's frame and
  // its button mode all return to what they were before the press.
  give(3, "thingsPanel.bss1");
  expectHolds("sound wrongsound");
  EXPECT_EQ(cursorFrame(), 1);
  expectHolds("pointer shown");
  EXPECT_EQ(frameOf(item(3)), 1);
  EXPECT_TRUE(at(item(3)).buttonMode());
  EXPECT_EQ(frameOf("drmSc"), 3);
  EXPECT_EQ(frameOf("arrMs"), 1);
  // The hot spot's box only touching the mouth's box counts.
  reach(3);
  expectOk(h->press(item(3)));
  // Both boxes are read after the press, once the carried clip is in place. The move puts the hot
  // spot's right edge 0.5 past the mouth's left edge: with mouth.x0 = 400 and hot.x1 = 350 the
  // pointer goes 50.5 to the right.
  const eng::Rect mouth = at("arrMs.hitAc1").stageBounds(), hot = at("dragMc.hitMc").stageBounds();
  const eng::Point p = rt.stage().pointer();
  expectOk(h->move(p.x + (mouth.x0 - hot.x1) + 0.5, p.y + (mouth.y0 - hot.y0) + 1));
  expectOk(h->release());
  expectHolds("sound clicksound");
  EXPECT_EQ(frameOf("Model1.foodMc"), 7);
  EXPECT_FALSE(at(item(3)).buttonMode());
}

// Wishes 4 and 8 both ask for itemMc4. Its frame tells how far it has got: 2 once served, 3 while
// carried or served again.
TEST_F(TreatsTray, ATreatWishedForTwiceIsOffBetweenItsWishesAndTakenFromItsServedFrame) {
  toLevel3();
  passIntro();
  serve(1, 4);
  EXPECT_EQ(frameOf(item(4)), 2);
  EXPECT_FALSE(at(item(4)).buttonMode());
  serve(5, 7);
  waitWish(8);
  EXPECT_TRUE(at(item(4)).buttonMode());
  reach(4);
  expectOk(h->press(item(4)));
  EXPECT_EQ(cursorFrame(), 170);
  EXPECT_EQ(frameOf(item(4)), 3);
  expectOk(h->hot("thingsPanel.bss1"));
  expectOk(h->release());
  EXPECT_EQ(frameOf(item(4)), 2) << "a miss of the second serving puts it back at 2, not 1";
  give(4);
  EXPECT_EQ(frameOf("Model1.foodMc"), 9);
  EXPECT_EQ(frameOf(item(4)), 3);
}

TEST_F(TreatsTray, EachEatingClipPlaysFourBitesAndCallsItsStepAtItsLastFrame) {
  std::vector<std::string> steps;
  const int watch = rt.trace().addObserver([&](const eng::TraceEvent& e) {
    // The trace holds the step's name in quotes, which is why the search below quotes afterEating
    // before comparing.
    if (e.kind == "step") steps.push_back(e.fields.empty() ? "" : e.fields[0].second);
  });
  toLevel3();
  passIntro();
  for (int n = 1; n <= 10; ++n) {
    const treats::Wish& w = treats::wishes()[size_t(n - 1)];
    SCOPED_TRACE(w.eat);
    waitWish(n);
    if (n == 5) cut();
    give(w.item[6] - '0');
    EXPECT_EQ(at("ldS").currentLabel(), w.eat);
    // Cleared after the drop, so its clicksound and any earlier steps stay out of the count; the
    // 34 frames then cover the eating clip.
    h->clear();
    steps.clear();
    frames(34);
    int bites = 0;
    for (const auto& s : h->seen().sounds) bites += s.value == "eatsound";
    EXPECT_EQ(bites, 4);
    // A search instead of an exact match, since other steps may run within the same frames.
    EXPECT_TRUE(std::find(steps.begin(), steps.end(), eng::Trace::quote(w.afterEating)) != steps.end()) << w.afterEating;
  }
  // The observer refers to the local vector, so it must go before that vector does.
  rt.trace().removeObserver(watch);
  expectOk(h->waitFor("visible @finaltxtS1 yes", 3000));
}

}  // namespace
}  // namespace game::test
