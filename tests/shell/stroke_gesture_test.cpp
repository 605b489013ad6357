// The stroke recogniser on a small world: a root labelled "level1", the tool cursor dragMc
// with its hot spot hitMc, and an arrow dragarr1 whose zones arrowhit1 (start) and arrowhit4
// (end) sit at one place on frames 1 and 2 and at another on frame 3. The pen follows the
// pointer; the stage's press, release and move handlers arm, reset and step the stroke.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Runtime.h"
#include "engine/display/alloc_count.h"
#include "engine/display/fixtures.h"
#include "shell/kit/StrokeGesture.h"

namespace game::test {
namespace {

using eng::PointerType;

constexpr int kStroke = 15;
constexpr eng::Point kAway{600, 550};
constexpr eng::Point kStart{110, 110}, kEnd{310, 110};          // arrow frames 1 and 2
constexpr eng::Point kStartB{110, 410}, kEndB{310, 410};        // arrow frame 3
constexpr eng::Point kBoth{210, 110};                            // a big pen covers both

std::shared_ptr<eng::Symbol> arrowSymbol() {
  auto zone = eng::test::boxSymbol("Zone", 20, 20);
  auto a = eng::Symbol::make("Arrow", 4);
  a->draw(eng::test::box(100, 100, 220, 20, 0xff66aa));
  // Frame 1 holds zones too, so that only the frame test keeps the recogniser quiet there.
  a->place("arrowhit1", zone, eng::at(100, 100).frames(1, 2));
  a->place("arrowhit4", zone, eng::at(300, 100).frames(1, 2));
  a->place("arrowhit1", zone, eng::at(100, 400).only(3));
  a->place("arrowhit4", zone, eng::at(300, 400).only(3));
  a->stopAt(1);
  return a;
}

struct StrokeWorld : ::testing::Test {
  eng::Runtime rt;
  eng::Stage& stage = rt.stage();
  int progress = 0;
  bool armed = false;
  std::vector<int> completed;      // the arrow frame of each completion
  std::vector<int> progressInRow;  // the progress each row saw
  bool rowClearsArmed = true;
  std::unique_ptr<StrokeGesture> gesture;

  void SetUp() override {
    auto pen = eng::Symbol::make("Pen");
    pen->draw(eng::test::box(-5, -5, 10, 10, 0x000000));  // centred on the cursor's origin
    auto cursor = eng::Symbol::make("Cursor", 200);
    cursor->place("hitMc", pen);
    cursor->stopAt(1);
    auto root = eng::Symbol::make("Root", 2);
    root->label(1, "level1").label(2, "level2");
    root->place("bg", eng::test::boxSymbol("Bg", 800, 600));
    root->place("dragarr1", arrowSymbol(), eng::at(0, 0).only(1));
    root->place("dragarr2", arrowSymbol(), eng::at(0, 0).only(1));
    root->place("dragMc", cursor);
    root->stopAt(1);
    stage.setRoot(root);
    stage.setFollower(&clip("dragMc"));

    gesture = std::make_unique<StrokeGesture>(stage, bind(kStroke, "dragarr1", progress, armed, completed));
    gesture->arrive();
    stage.on(PointerType::Press, "arm", [this](const eng::PointerEvent&) { gesture->arm(); });
    stage.on(PointerType::Release, "reset", [this](const eng::PointerEvent&) { gesture->reset(); });
    stage.on(PointerType::Move, "step", [this](const eng::PointerEvent&) { gesture->step(); });
    inHand(kStroke);
    arrowAt(2);
  }

  // A binding as a use makes it; its row does what every row does: the arrow back to frame
  // 1, the progress to 0 and (unless told not to) the armed flag off.
  StrokeBinding bind(int frame, const char* arrow, int& prog, bool& arm, std::vector<int>& log) {
    return StrokeBinding{
        .strokeFrame = frame,
        .cursor = [this] { return stage.find("dragMc"); },
        .pen = [this] { return stage.find("dragMc.hitMc"); },
        .arrow = arrow,
        .startZone = "arrowhit1",
        .endZone = "arrowhit4",
        .progress = prog,
        .armed = arm,
        .complete =
            [this, &prog, &arm, &log, arrow](int arrowFrame) {
              log.push_back(arrowFrame);
              progressInRow.push_back(prog);
              clip(arrow).gotoAndStop(1);
              prog = 0;
              if (rowClearsArmed) arm = false;
            },
    };
  }

  eng::Clip& clip(const char* path) {
    eng::Clip* c = stage.find(path);
    if (!c) throw std::runtime_error(std::string("no clip ") + path);
    return *c;
  }
  void inHand(int frame) { clip("dragMc").gotoAndStop(frame); }
  void arrowAt(int frame) { clip("dragarr1").gotoAndStop(frame); }
  void bigPen(bool big) { clip("dragMc.hitMc").setScale(big ? 30 : 1); }
  void move(eng::Point p) { stage.pointerMove(p.x, p.y); }
  void press() { stage.pointerDown(stage.pointer().x, stage.pointer().y); }
  void release() { stage.pointerUp(stage.pointer().x, stage.pointer().y); }
  // A press, the start, the end, the end again.
  void stroke(eng::Point start = kStart, eng::Point end = kEnd) {
    move(kAway);
    press();
    move(start);
    move(end);
    move({end.x + 1, end.y});
    release();
  }
};

// --- the state table, row by row

enum class Ev { Press, Release, Move };
enum class Pen { Away, Start, End, Both };

struct Row {
  const char* what;
  int progress;
  bool armed;
  int cursor;  // the tool cursor's frame
  int arrow;   // the arrow's frame
  Ev ev;
  Pen at;
  int progressAfter;
  bool armedAfter;
  int completions;
};

const Row kTable[] = {
    // press: armed when the stroke cursor is in hand and no completion runs
    {"a press arms", 0, false, kStroke, 2, Ev::Press, Pen::Away, 0, true, 0},
    {"a press keeps the progress", 2, false, kStroke, 2, Ev::Press, Pen::Away, 2, true, 0},
    {"a press over the start only arms", 0, false, kStroke, 2, Ev::Press, Pen::Start, 0, true, 0},
    {"a press arms while no arrow shows", 0, false, kStroke, 1, Ev::Press, Pen::Away, 0, true, 0},
    {"a press while completing does not arm", 3, false, kStroke, 2, Ev::Press, Pen::Away, 3, false, 0},
    {"a press with another tool does not arm", 0, false, 14, 2, Ev::Press, Pen::Away, 0, false, 0},
    {"a press with no tool does not arm", 0, false, 1, 2, Ev::Press, Pen::Away, 0, false, 0},
    // release: the progress to 0, the armed flag untouched
    {"a release resets from 2 and keeps armed", 2, true, kStroke, 2, Ev::Release, Pen::Away, 0, true, 0},
    {"a release resets from 1, unarmed stays unarmed", 1, false, kStroke, 2, Ev::Release, Pen::End, 0, false, 0},
    {"a release resets from 3", 3, false, kStroke, 2, Ev::Release, Pen::Away, 0, false, 0},
    {"a release with another tool keeps the progress", 2, true, 14, 2, Ev::Release, Pen::Away, 2, true, 0},
    // moves from 0
    {"armed over the start: 1", 0, true, kStroke, 2, Ev::Move, Pen::Start, 1, true, 0},
    {"armed over both zones: 2 on one move", 0, true, kStroke, 2, Ev::Move, Pen::Both, 2, true, 0},
    {"unarmed over the start: nothing", 0, false, kStroke, 2, Ev::Move, Pen::Start, 0, false, 0},
    {"unarmed over both: nothing", 0, false, kStroke, 2, Ev::Move, Pen::Both, 0, false, 0},
    {"the end before the start: nothing", 0, true, kStroke, 2, Ev::Move, Pen::End, 0, true, 0},
    {"away from the zones: nothing", 0, true, kStroke, 2, Ev::Move, Pen::Away, 0, true, 0},
    // moves from 1
    {"1 over the end: 2", 1, true, kStroke, 2, Ev::Move, Pen::End, 2, true, 0},
    {"1 over the end counts unarmed too", 1, false, kStroke, 2, Ev::Move, Pen::End, 2, false, 0},
    {"1 over both: 2, no completion yet", 1, true, kStroke, 2, Ev::Move, Pen::Both, 2, true, 0},
    {"1 over the start again: stays 1", 1, true, kStroke, 2, Ev::Move, Pen::Start, 1, true, 0},
    {"1 away: leaving never lowers it", 1, true, kStroke, 2, Ev::Move, Pen::Away, 1, true, 0},
    // moves from 2
    {"2 over the end: completes", 2, true, kStroke, 2, Ev::Move, Pen::End, 0, false, 1},
    {"2 over the end completes unarmed too", 2, false, kStroke, 2, Ev::Move, Pen::End, 0, false, 1},
    {"2 over both: completes", 2, true, kStroke, 2, Ev::Move, Pen::Both, 0, false, 1},
    {"2 over the start: stays 2", 2, true, kStroke, 2, Ev::Move, Pen::Start, 2, true, 0},
    {"2 away: stays 2", 2, true, kStroke, 2, Ev::Move, Pen::Away, 2, true, 0},
    // moves that do nothing here
    {"arrow on frame 1", 2, true, kStroke, 1, Ev::Move, Pen::End, 2, true, 0},
    {"arrow on frame 1, from 0", 0, true, kStroke, 1, Ev::Move, Pen::Both, 0, true, 0},
    {"another tool in hand", 2, true, 14, 2, Ev::Move, Pen::End, 2, true, 0},
    {"the knife's frame is not this stroke's", 0, true, 163, 2, Ev::Move, Pen::Both, 0, true, 0},
    {"while completing", 3, true, kStroke, 2, Ev::Move, Pen::End, 3, true, 0},
};

TEST_F(StrokeWorld, EveryRowOfTheStateTable) {
  for (const Row& r : kTable) {
    SCOPED_TRACE(r.what);
    completed.clear();
    progress = 0;
    armed = false;
    inHand(r.cursor);
    arrowAt(r.arrow);
    bigPen(r.at == Pen::Both);
    const eng::Point spot = r.at == Pen::Start ? kStart : r.at == Pen::End ? kEnd : r.at == Pen::Both ? kBoth : kAway;
    move(spot);  // unarmed at 0: placing the pen changes nothing
    ASSERT_EQ(progress, 0);
    progress = r.progress;
    armed = r.armed;
    switch (r.ev) {
      case Ev::Press: press(); break;
      case Ev::Release: release(); break;
      case Ev::Move: move(spot); break;
    }
    EXPECT_EQ(progress, r.progressAfter);
    EXPECT_EQ(armed, r.armedAfter);
    EXPECT_EQ(completed.size(), size_t(r.completions));
    if (r.completions) {
      EXPECT_EQ(completed.back(), r.arrow) << "the row of the arrow's frame";
    }
  }
}

// --- strokes as a player makes them

TEST_F(StrokeWorld, AStrokeIsAPressTheStartAndTheEndOnTwoMoves) {
  move(kAway);
  press();
  EXPECT_TRUE(armed);
  move({200, 300});  // the path between the zones is free
  move(kStart);
  EXPECT_EQ(progress, 1);
  move({200, 500});
  EXPECT_EQ(progress, 1);
  move(kEnd);
  EXPECT_EQ(progress, 2);
  EXPECT_TRUE(completed.empty()) << "the move that first finds the end does not complete";
  move({kEnd.x + 2, kEnd.y});
  EXPECT_EQ(completed, std::vector<int>{2});
  EXPECT_EQ(progressInRow, std::vector<int>{3}) << "the row runs while the progress is 3";
  EXPECT_EQ(progress, 0);
  EXPECT_FALSE(armed);
}

TEST_F(StrokeWorld, TheEndBeforeTheStartCountsForNothing) {
  press();
  move(kEnd);
  move({kEnd.x + 1, kEnd.y});
  EXPECT_EQ(progress, 0);
  move(kStart);
  EXPECT_EQ(progress, 1);
  move(kEnd);
  EXPECT_EQ(progress, 2) << "the end must be reached again after the start";
  EXPECT_TRUE(completed.empty());
  move({kEnd.x + 1, kEnd.y});
  EXPECT_EQ(completed.size(), 1u);
}

TEST_F(StrokeWorld, ABigPenReachesTwoOnOneMoveAndCompletesOnTheNext) {
  bigPen(true);
  move(kAway);
  press();
  move(kBoth);
  EXPECT_EQ(progress, 2);
  EXPECT_TRUE(completed.empty());
  move({kBoth.x + 1, kBoth.y});
  EXPECT_EQ(completed.size(), 1u);
  EXPECT_EQ(progress, 0);
  EXPECT_FALSE(armed);
}

TEST_F(StrokeWorld, TheArmedFlagSurvivesARelease) {
  move(kAway);
  press();
  move(kStart);
  move(kAway);
  release();  // a failed attempt
  EXPECT_EQ(progress, 0);
  EXPECT_TRUE(armed);
  EXPECT_TRUE(completed.empty()) << "a failed attempt shows nothing";
  EXPECT_EQ(clip("dragarr1").currentFrame(), 2) << "the arrow stays";
  move(kStart);  // again, without a new press
  move(kEnd);
  move({kEnd.x + 1, kEnd.y});
  EXPECT_EQ(completed.size(), 1u);
}

TEST_F(StrokeWorld, EveryStrokeNeedsAPressOfItsOwn) {
  stroke();
  ASSERT_EQ(completed.size(), 1u);
  arrowAt(3);  // the next arrow
  move(kStartB);
  move(kEndB);
  move({kEndB.x + 1, kEndB.y});
  EXPECT_EQ(progress, 0) << "no press since the last completion";
  EXPECT_EQ(completed.size(), 1u);
  move(kAway);
  press();  // anywhere on the stage
  move(kStartB);
  move(kEndB);
  move({kEndB.x + 1, kEndB.y});
  EXPECT_EQ(completed, (std::vector<int>{2, 3}));
}

TEST_F(StrokeWorld, BetweenArrowsMovesChangeNothingAndTheNextArrowsZonesCount) {
  stroke();
  ASSERT_EQ(clip("dragarr1").currentFrame(), 1);
  press();
  ASSERT_TRUE(armed);
  for (eng::Point p : {kStart, kEnd, kEnd, kStartB, kEndB}) move(p);  // frame 1's zones are there
  EXPECT_EQ(progress, 0);
  arrowAt(3);
  move(kStart);  // where the last arrow's zones were
  move(kEnd);
  move({kEnd.x + 1, kEnd.y});
  EXPECT_EQ(progress, 0);
  move(kStartB);
  move(kEndB);
  move({kEndB.x + 1, kEndB.y});
  EXPECT_EQ(completed, (std::vector<int>{2, 3}));
}

TEST_F(StrokeWorld, APressThatBringsTheStrokeCursorIntoHandDoesNotArm) {
  inHand(1);
  // The use's press handler: the arming test first, then the press picks the cursor up.
  stage.off(PointerType::Press, "arm");
  stage.on(PointerType::Press, "downfun", [this](const eng::PointerEvent&) {
    gesture->arm();
    if (clip("dragMc").currentFrame() == 1) inHand(kStroke);
  });
  move(kAway);
  press();
  EXPECT_EQ(clip("dragMc").currentFrame(), kStroke);
  EXPECT_FALSE(armed);
  move(kStart);
  move(kEnd);
  move({kEnd.x + 1, kEnd.y});
  EXPECT_EQ(progress, 0);
  EXPECT_TRUE(completed.empty());
  press();
  EXPECT_TRUE(armed);
}

TEST_F(StrokeWorld, CompletionAlwaysEndsUnarmedEvenIfTheRowLeavesTheFlag) {
  rowClearsArmed = false;
  stroke();
  ASSERT_EQ(completed.size(), 1u);
  EXPECT_EQ(progress, 0);
  EXPECT_FALSE(armed);
}

TEST_F(StrokeWorld, ANewArrowAfterTheSceneIsBuiltAgainIsFound) {
  clip("").gotoAndStop(2);  // the scene is left: the arrow goes
  ASSERT_EQ(stage.find("dragarr1"), nullptr);
  clip("").gotoAndStop(1);  // and entered again: a new arrow, not yet known to the gesture
  arrowAt(2);
  stroke();
  EXPECT_EQ(completed, std::vector<int>{2});
}

TEST_F(StrokeWorld, TheKnifeBindsTheSameRecogniserToItsOwnArrowAndFields) {
  int starthit2 = 0;
  bool drawing2 = false;
  std::vector<int> cuts;
  StrokeGesture knife(stage, bind(163, "dragarr2", starthit2, drawing2, cuts));
  knife.arrive();
  stage.on(PointerType::Press, "knifeArm", [&](const eng::PointerEvent&) { knife.arm(); });
  stage.on(PointerType::Release, "knifeReset", [&](const eng::PointerEvent&) { knife.reset(); });
  stage.on(PointerType::Move, "knifeStep", [&](const eng::PointerEvent&) { knife.step(); });
  clip("dragarr2").gotoAndStop(3);

  stroke(kStartB, kEndB);  // the braid cursor in hand: only the braid's arrow counts, and it is elsewhere
  EXPECT_TRUE(cuts.empty());
  EXPECT_FALSE(drawing2);
  EXPECT_TRUE(completed.empty());
  armed = false;

  inHand(163);
  stroke(kStartB, kEndB);
  EXPECT_EQ(cuts, std::vector<int>{3});
  EXPECT_EQ(starthit2, 0);
  EXPECT_FALSE(drawing2);
  EXPECT_TRUE(completed.empty());
  EXPECT_FALSE(armed) << "the braid stroke is not armed by the knife's press";
  stage.off(PointerType::Press, "knifeArm");
  stage.off(PointerType::Release, "knifeReset");
  stage.off(PointerType::Move, "knifeStep");
}

TEST_F(StrokeWorld, AMoveAllocatesNothing) {
  move(kAway);
  press();
  move(kStart);
  move(kEnd);  // the zones of frame 2 resolved, progress 2
  progress = 0;
  arrowAt(3);  // the zones of a new frame are looked up on the next move
  eng::Clip& cursor = clip("dragMc");
  const auto stepAt = [&](eng::Point p) {
    cursor.setPos(p.x, p.y);
    gesture->step();
  };
  uint64_t before = eng::test::allocationCount();
  stepAt(kStart);  // on frame 3 the start is elsewhere
  stepAt(kStartB);
  stepAt(kAway);
  stepAt(kEndB);
  EXPECT_EQ(eng::test::allocationCount() - before, 0u);
  EXPECT_EQ(progress, 2);

  for (int tool : {kStroke, 14}) {  // no arrow; then another tool in hand as well
    arrowAt(1);
    inHand(tool);
    before = eng::test::allocationCount();
    stepAt(kEndB);
    EXPECT_EQ(eng::test::allocationCount() - before, 0u);
  }
  EXPECT_EQ(progress, 2);
}

}  // namespace
}  // namespace game::test
