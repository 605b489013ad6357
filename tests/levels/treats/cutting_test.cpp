// The cut panel by pointer: the knife's strokes (the press that takes it never cuts, a
// stroke that misses its start counts for nothing), a piece dropped off its target, and the
// cut treat served afterwards.
#include "levels/treats/treats_fixture.h"

namespace game::test {
namespace {

// Plays the cutting of treat 6 by pointer. The piece is carried to the board, the knife is taken,
// three strokes along the arrow each advance the cut by one frame, and the cut treat can then be
// picked up and served. The arrMs arrows offer one target after another, so the presses must
// follow that order. During the strokes dragarr2 shows the arrow to follow, with arrowhit1 at its
// start and arrowhit4 at its end.
struct TreatsCutting : TreatsFixture {
  // The panel opens from a click on item 6 once the fifth wish is up. The closing wait lets it
  // finish moving before a test presses anything on it.
  void toCutPanel() {
    toLevel3();
    passIntro();
    serve(1, 4);
    waitWish(5);
    reach(6);
    h->clear();
    expectOk(h->click(item(6)));
    expectHolds("sound panel2sound");
    expectHolds("frame @screen2 2");
    h->wait(1100);
  }
  // Expects the arrow to be on the piece. The wait gives the next arrow, the one on the knife,
  // time to appear.
  void onBoard() {
    expectOk(h->press("arrMs.hitAc2"));
    expectOk(h->hot("arrMs.hitAc3"));
    expectOk(h->release());
    h->wait(600);
  }
};

TEST_F(TreatsCutting, ThePressThatTakesTheKnifeDoesNotCutOnlyASecondPressDoes) {
  toCutPanel();
  onBoard();
  expectOk(h->press("arrMs.hitAc4"));
  EXPECT_EQ(cursorFrame(), 163);
  EXPECT_FALSE(at("cutPanel.knife").visible());
  // The same moves that cut in the loop below, made while the press that took the knife is still
  // down. The arrow stays on 2 and the piece on 1, so that press does not count.
  expectOk(h->hot("dragarr2.arrowhit1"));
  expectOk(h->hot("dragarr2.arrowhit4"));
  expectOk(h->hot("dragarr2.arrowhit4"));
  EXPECT_EQ(frameOf("dragarr2"), 2);
  EXPECT_EQ(frameOf("cutPanel.cutS.cab"), 1);
  expectOk(h->release());
  EXPECT_EQ(cursorFrame(), 163) << "a release keeps the knife in hand";
  for (int cut = 1; cut <= 3; ++cut) {
    SCOPED_TRACE(cut);
    expectOk(h->press());
    expectOk(h->hot("dragarr2.arrowhit1"));
    expectOk(h->hot("dragarr2.arrowhit4"));
    expectOk(h->hot("dragarr2.arrowhit4"));
    // The piece's frame is one more than the cuts made: 2, 3 and 4 after the three strokes.
    EXPECT_EQ(frameOf("cutPanel.cutS.cab"), 1 + cut);
    EXPECT_EQ(frameOf("dragarr2"), 1);
    EXPECT_EQ(field("starthit2"), 0);
    EXPECT_EQ(field("drawing2"), 0);
    // Between two cuts no arrow shows and moves cut nothing.
    expectOk(h->hot("cutPanel.cutS"));
    EXPECT_EQ(frameOf("cutPanel.cutS.cab"), 1 + cut);
    EXPECT_EQ(cursorFrame(), cut < 3 ? 163 : 1) << "the third cut puts the knife down at once";
    expectOk(h->release());
    h->wait(600);
    // The arrow goes away with each cut and the next appears within the wait: frame 3 after the
    // first cut, frame 4 after the second, and none (frame 1) after the third.
    EXPECT_EQ(frameOf("dragarr2"), cut < 3 ? 2 + cut : 1);
  }
  EXPECT_TRUE(at("cutPanel.knife").visible());
  EXPECT_EQ(frameOf("arrMs"), 6);
  EXPECT_TRUE(at("arrMs.hitAc5").buttonMode());
}

TEST_F(TreatsCutting, AStrokeFromTheEndAloneOrAbandonedCountsForNothingAndTheNextTryNeedsNoPress) {
  toCutPanel();
  onBoard();
  expectOk(h->click("arrMs.hitAc4"));
  expectOk(h->press());
  // Touching the end first must not count as a start, so starthit2 stays 0 until the pointer
  // reaches arrowhit1.
  expectOk(h->hot("dragarr2.arrowhit4"));
  expectOk(h->hot("dragarr2.arrowhit4"));
  EXPECT_EQ(field("starthit2"), 0);
  expectOk(h->hot("dragarr2.arrowhit1"));
  EXPECT_EQ(field("starthit2"), 1);
  expectOk(h->release());  // abandoned
  EXPECT_EQ(field("starthit2"), 0);
  // The release resets the start but leaves drawing2 on, which is why the following stroke cuts
  // without another press.
  EXPECT_EQ(field("drawing2"), 1);
  expectOk(h->hot("dragarr2.arrowhit1"));
  expectOk(h->hot("dragarr2.arrowhit4"));
  expectOk(h->hot("dragarr2.arrowhit4"));
  EXPECT_EQ(frameOf("cutPanel.cutS.cab"), 2);
}

TEST_F(TreatsCutting, APieceDroppedOffItsTargetGoesBackAndItsTargetIsOfferedAgain) {
  toCutPanel();
  h->clear();
  expectOk(h->press("arrMs.hitAc2"));
  // Frame 2 is how the panel shows the piece while it is in hand; a miss must set it back to 1.
  EXPECT_EQ(frameOf("cutPanel.itemMc6"), 2);
  expectOk(h->hot("menuBut3"));
  expectOk(h->move(400, 560));
  expectOk(h->release());
  expectHolds("sound wrongsound");
  EXPECT_EQ(cursorFrame(), 1);
  EXPECT_EQ(frameOf("cutPanel.itemMc6"), 1);
  EXPECT_EQ(frameOf("arrMs"), 3);
  EXPECT_TRUE(at("arrMs.hitAc2").buttonMode());
  // The cut first piece missed on its way back stays cut on the board.
  onBoard();
  expectOk(h->click("arrMs.hitAc4"));
  for (int i = 0; i < 3; ++i) {
    // The arrow for the next stroke comes with a delay, so its start has to exist before the
    // pointer can be sent there.
    expectOk(h->waitFor("exists @dragarr2.arrowhit1 yes", 2000));
    expectOk(h->press());
    expectOk(h->hot("dragarr2.arrowhit1"));
    expectOk(h->hot("dragarr2.arrowhit4"));
    expectOk(h->hot("dragarr2.arrowhit4"));
    expectOk(h->release());
    h->wait(700);
  }
  expectOk(h->press("arrMs.hitAc5"));
  expectOk(h->move(400, 560));
  expectOk(h->release());
  // The piece keeps all three cuts after the miss, and arrMs stays on 6 to offer the same pick-up
  // again.
  EXPECT_EQ(frameOf("cutPanel.cutS.cab"), 4);
  EXPECT_EQ(frameOf("arrMs"), 6);
  EXPECT_TRUE(at("arrMs.hitAc5").buttonMode());
}

TEST_F(TreatsCutting, TheCutTreatIsServedFromTheStripAndAMissLeavesItAtFrameFive) {
  toLevel3();
  passIntro();
  serve(1, 4);
  waitWish(5);
  cut(true);
  EXPECT_EQ(frameOf("thingsPanel.Mjj.itemMc6"), 2);
  EXPECT_EQ(frameOf("drmSc.drk"), 5);
  EXPECT_EQ(frameOf("drmSc"), 6);
  EXPECT_FALSE(at("cutPanel").visible());
  // A drop away from the one who is to eat it: the treat returns to the strip on frame 5, ready to
  // be picked up again.
  give(6, "thingsPanel.bss1");
  EXPECT_EQ(frameOf(item(6)), 5);
  EXPECT_FALSE(at("cutPanel").visible()) << "a press from frame 5 takes the treat, never reopens the panel";
  // The second try goes to the default target, and the served treat moves from frame 5 to frame 3.
  give(6);
  EXPECT_EQ(frameOf("Model1.foodMc"), 8);
  EXPECT_EQ(frameOf(item(6)), 3);
}

}  // namespace
}  // namespace game::test
