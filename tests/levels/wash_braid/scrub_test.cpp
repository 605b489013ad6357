#include <array>
#include <cstdint>
#include <memory>
#include <utility>

#include "engine/audio/SdlMixer.h"
#include "engine/display/FrameStore.h"
#include "engine/display/alloc_count.h"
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
  explicit Scrub(std::unique_ptr<eng::Mixer> mixer = nullptr) : WashFixture(std::move(mixer)) {}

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

// The rows as the player's game runs them: the window's mixer (on SDL's dummy audio
// driver), every sound made, nobody observing the trace. Moves go straight to the stage.
struct PlayerScrub : Scrub {
  PlayerScrub() : Scrub(std::make_unique<eng::SdlMixer>()) {}

  // Readies the sounds as the window does between frames, and lets go of the harness,
  // whose records of sounds and steps are the test's, not the game's.
  void quiet() {
    rt.sounds().waitAllReady();
    rt.mixer().update(rt.sounds());
    world.dropHarness();
    h = nullptr;
    rt.trace().removeObserver(observer);
  }
  void loud() {
    h = &world.addHarness();
    observeSteps();
  }
  // Where the pointer goes for rub move `i` over `target`, as the harness's rub moves it.
  eng::Point rubPoint(const eng::Clip& target, int i) {
    const eng::Rect box = target.stageBounds();
    const eng::Clip& cursor = at("dragMc");
    const eng::Point hot = at("dragMc.hitMc").stageBounds().centre();
    const eng::Point origin = cursor.localToStage({0, 0});
    const eng::Point c = box.centre();
    const double s = i % 2 ? 1 : -1;
    return {c.x + s * box.width() / 4 - (hot.x - origin.x), c.y + s * box.height() / 8 - (hot.y - origin.y)};
  }
  // Heap allocations of one pointer move.
  uint64_t move(eng::Point p) {
    const uint64_t before = eng::test::allocationCount();
    rt.stage().pointerMove(p.x, p.y);
    return eng::test::allocationCount() - before;
  }
};

// Every drawing a move shows or hit-tests is made the first time: each row is rubbed once
// to warm up, its clips sent back and the tool taken again, then rubbed again and counted.
// The painted frames are all held meanwhile (a row shows more of them than the frame
// budget keeps), so what is counted is the move's own work, not the painting of its art.
// The hook's own move (a step that puts the tool away) is the level's, not the scrub's.
TEST_F(PlayerScrub, NoCountedMoveAllocatesUpToTheHook) {
  struct HoldAllFrames {
    eng::FrameStore& store = eng::FrameStore::shared();
    const size_t budget = store.budget();
    HoldAllFrames() { store.setBudget(SIZE_MAX); }
    ~HoldAllFrames() { store.setBudget(budget); }
  } hold;
  toFirstTool();
  for (const ScrubCase& c : kCases) {
    SCOPED_TRACE("use " + std::to_string(c.use));
    begin(c);
    eng::Clip& target = body(c.target);
    std::vector<std::pair<eng::Clip*, int>> start;  // the clips the row moves, where it starts them
    eng::Clip* meter = nullptr;
    for (const auto& [name, frame] : c.after) {
      if (!name) continue;
      start.emplace_back(&named(name), named(name).currentFrame());
      if (std::string_view(name).starts_with("ldM")) meter = &named(name);
    }
    ASSERT_NE(meter, nullptr);
    const int meterStart = meter->currentFrame();
    int allocating = 0;
    for (bool counting : {false, true}) {
      if (counting) {
        for (auto [clip, frame] : start) clip->gotoAndStop(frame);
        begin(c);
      }
      quiet();
      for (int i = 0; i + 1 < c.moves; ++i)
        if (move(rubPoint(target, i)) != 0 && counting) ++allocating;
      loud();
    }
    EXPECT_EQ(allocating, 0);
    EXPECT_EQ(meter->currentFrame(), std::min(meterStart + c.moves - 1, 200));  // the moves counted
  }
}

TEST_F(PlayerScrub, CarryingAToolAcrossTheStageAllocatesNothing) {
  toFirstTool();
  const ScrubCase& shower = kCases[2];
  begin(shower);
  // A sweep over the unicorn, the panels and the toolbox that keeps off the shower's target,
  // so that every frame it meets was drawn in the first sweep.
  const eng::Rect water = body(shower.target).stageBounds();
  const eng::Rect hot = at("dragMc.hitMc").stageBounds();
  const eng::Point now = rt.stage().pointer();
  std::vector<eng::Point> sweep;
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col <= 40; ++col) {
      const eng::Point p{(row % 2 ? 40 - col : col) * 20.0, 50 + row * 100.0};
      const eng::Rect moved{hot.x0 + p.x - now.x, hot.y0 + p.y - now.y, hot.x1 + p.x - now.x, hot.y1 + p.y - now.y};
      if (!moved.overlaps(water)) sweep.push_back(p);
    }
  ASSERT_GT(sweep.size(), 150u);
  quiet();
  int allocating = 0;
  for (bool counting : {false, true})
    for (eng::Point p : sweep)
      if (move(p) != 0 && counting) ++allocating;
  loud();
  EXPECT_EQ(allocating, 0);
  EXPECT_EQ(cursorFrame(), shower.cursor);
  EXPECT_EQ(body(shower.target).currentFrame(), 1);
}

}  // namespace
}  // namespace game::test
