#include <array>
#include <utility>

#include "wash_fixture.h"

namespace game::test {
namespace {

using Frames = std::array<std::pair<const char*, int>, 3>;

struct ScrubCase {
  int use;
  const char* button;
  int cursor;
  Frames preset;  // where earlier uses left the clips
  const char* target;
  int moves;  // counted moves up to the hook
  const char* hook;
  Frames after;  // frames once the hook has run
};

// Clip names: the meters lie in loaderClip, the rest on the unicorn.
const ScrubCase kCases[] = {
    {3, "toolsMc3", 4, {}, "dustM1", 179, "funAA12", {{{"dustM1", 180}, {"ldM1", 180}}}},
    {5, "toolsMc5", 6, {}, "combhair", 199, "funAA16", {{{"combhair", 200}, {"ldM2", 200}}}},
    {7, "toolsMc7", 8, {}, "waterMc", 199, "funAA23", {{{"waterMc", 200}, {"ldM3", 200}}}},
    {9, "toolsMc9", 10, {{{"waterMc", 200}, {"shampooM", 38}}}, "waterMc", 199, "funAA26",
     {{{"bubbleMc", 200}, {"waterMc", 399}, {"ldM4", 200}}}},
    {10, "toolsMc7", 11, {{{"waterMc", 399}, {"bubbleMc", 200}, {"dustM1", 180}}}, "waterMc", 201, "funAA28",
     {{{"waterMc", 600}, {"bubbleMc", 400}, {"ldM5", 200}}}},
    {11, "toolsMc10", 12, {{{"waterMc", 600}}}, "waterMc", 200, "funAA32", {{{"waterMc", 800}, {"ldM6", 200}}}},
    {12, "toolsMc11", 13, {}, "dryerMc", 199, "funAA34", {{{"dryerMc", 200}, {"ldM7", 200}, {"dryerS", 1}}}},
    {13, "toolsMc5", 14, {{{"dryerMc", 200}}}, "dryerMc", 200, "funAA36", {{{"dryerMc", 400}, {"ldM8", 200}}}},
    {14, "toolsMc7", 16, {}, "waterr", 199, "funAA75", {{{"waterr", 200}, {"ldM9", 200}}}},
    {16, "toolsMc9", 18, {{{"waterr", 200}, {"shampooM1", 38}}}, "waterr", 199, "funAA78",
     {{{"bubb", 200}, {"waterr", 399}, {"ldM10", 200}}}},
    {17, "toolsMc7", 19, {{{"waterr", 399}, {"bubb", 200}}}, "waterr", 201, "funAA80",
     {{{"waterr", 600}, {"bubb", 400}, {"ldM11", 200}}}},
    {18, "toolsMc10", 20, {{{"waterr", 600}}}, "waterr", 200, "funAA82", {{{"waterr", 800}, {"ldM12", 200}}}},
    // The tail dryer: only its meter moves, bounded by itself.
    {19, "toolsMc11", 21, {{{"waterr", 800}}}, "waterr", 199, "funAA84",
     {{{"ldM13", 200}, {"waterr", 800}, {"dryerS1", 1}}}},
    {20, "toolsMc5", 22, {}, "hrrk", 199, "funAA86", {{{"hrrk", 200}, {"ldM14", 200}}}},
};

struct Scrub : WashFixture {
  eng::Clip& named(const char* name) {
    const std::string n = name;
    return n.rfind("ldM", 0) == 0 ? at("loaderClip." + n) : body(n);
  }
  // Picks up use `c` with the clips where the earlier uses left them.
  void begin(const ScrubCase& c) {
    main().cursor().putAway(2800);
    for (const auto& [name, frame] : c.preset)
      if (name) body(name).gotoAndStop(frame);
    pickUp(c.use, c.button);
    h->release();
    clearSteps();
  }
};

TEST_F(Scrub, EveryRowEndsAfterItsCountedMovesWithoutAPress) {
  toFirstTool();
  for (const ScrubCase& c : kCases) {
    SCOPED_TRACE("use " + std::to_string(c.use));
    begin(c);
    ASSERT_EQ(cursorFrame(), c.cursor);
    const std::string target = "horseMc.horseMc1." + std::string(c.target);
    ASSERT_FALSE(h->rub(target, c.moves - 1));
    EXPECT_FALSE(ran(c.hook)) << "one move early";
    EXPECT_EQ(cursorFrame(), c.cursor);
    ASSERT_FALSE(h->rub(target, 1));
    EXPECT_TRUE(ran(c.hook));
    EXPECT_EQ(cursorFrame(), 1) << "the hook puts the tool away";
    EXPECT_EQ(tool(c.button).currentFrame(), 1);
    for (const auto& [name, frame] : c.after)
      if (name) EXPECT_EQ(named(name).currentFrame(), frame) << name;
  }
}

TEST_F(Scrub, MovesThatMissTheTargetAdvanceNothing) {
  toFirstTool();
  const ScrubCase& shower = kCases[2];
  begin(shower);
  eng::Clip& water = body("waterMc");
  eng::Clip& meter = at("loaderClip.ldM3");
  h->rub("horseMc.horseMc1.waterMc", 5);
  ASSERT_EQ(water.currentFrame(), 6);
  for (int i = 0; i < 4; ++i) missMove({&water});
  EXPECT_EQ(water.currentFrame(), 6);
  EXPECT_EQ(meter.currentFrame(), 6);
  h->rub("horseMc.horseMc1.waterMc", 1);
  EXPECT_EQ(meter.currentFrame(), 7);
}

TEST_F(Scrub, WorkingSideClipsWorkOnCountedMovesAndRestOnMisses) {
  toFirstTool();
  struct Side {
    int row;  // in kCases
    const char* side;
  };
  for (Side s : {Side{1, "dragMc.kk"}, Side{6, "horseMc.horseMc1.dryerS"}, Side{7, "dragMc.kk"},
                 Side{12, "horseMc.horseMc1.dryerS1"}, Side{13, "dragMc.kk"}}) {
    const ScrubCase& c = kCases[size_t(s.row)];
    SCOPED_TRACE("use " + std::to_string(c.use));
    begin(c);
    const std::string target = "horseMc.horseMc1." + std::string(c.target);
    h->rub(target, 3);
    EXPECT_EQ(at(s.side).currentFrame(), 2);
    missMove({&body(c.target)});
    EXPECT_EQ(at(s.side).currentFrame(), 1);
    h->rub(target, 1);
    EXPECT_EQ(at(s.side).currentFrame(), 2);
  }
}

TEST_F(Scrub, TheTailDryerAdvancesOnlyItsMeter) {
  toFirstTool();
  const ScrubCase& c = kCases[12];
  begin(c);
  h->rub("horseMc.horseMc1.waterr", 10);
  EXPECT_EQ(at("loaderClip.ldM13").currentFrame(), 11);
  EXPECT_EQ(body("waterr").currentFrame(), 800);
  EXPECT_EQ(body("dryerS1").currentFrame(), 2);
}

TEST_F(Scrub, TheDustToolPlaysItsAnimationOnTheFirstCountedMove) {
  toFirstTool();
  begin(kCases[0]);
  eng::Clip& ani = at("dragMc.dragani3");
  ASSERT_EQ(ani.currentFrame(), 1);
  missMove({&body("dustM1")});
  EXPECT_EQ(ani.currentFrame(), 1);
  EXPECT_FALSE(ani.isPlaying());
  h->rub("horseMc.horseMc1.dustM1", 1);
  EXPECT_EQ(ani.currentFrame(), 2);
  EXPECT_TRUE(ani.isPlaying());
  EXPECT_EQ(body("dustM1").currentFrame(), 2);
}

}  // namespace
}  // namespace game::test
