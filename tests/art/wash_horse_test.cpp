// The wash horse of the first activity: every clip the level reaches by name, their
// lengths and labels, the frame scripts that call the level (only while it is on), where
// the clips hold, the areas the tools must touch and the cached frames of the long clips.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/level1/horse/WashHorse.h"
#include "engine/Runtime.h"
#include "engine/display/Clip.h"

namespace {

using eng::Clip;
using eng::Rect;

struct HorseRecorder : eng::Controller {
  std::vector<std::string> ops;
  void invoke(std::string_view op, Clip&) override { ops.emplace_back(op); }
  // Hands over the calls so far and leaves the list empty, so each check sees only what happened
  // since the last one.
  std::vector<std::string> take() { return std::exchange(ops, {}); }
};

constexpr int kLevelFrame = 4, kChooserFrame = 2;

// The horse on a main timeline whose frame 4 is "level1" and frame 2 "selectPage", held
// on the level unless asked otherwise, at its home pose.
struct Level {
  eng::Runtime rt;
  HorseRecorder calls;
  explicit Level(int frame = kLevelFrame) {
    auto root = eng::Symbol::make("TestMain", 4);
    root->label(kChooserFrame, "selectPage");
    root->label(kLevelFrame, "level1");
    root->place("horseMc", art::level1::washHorse(), eng::at(365, 282));
    // Keeps the main timeline from running on into the labelled frames by itself.
    root->stopAt(1);
    rt.stage().setController(&calls);
    rt.stage().setRoot(root);
    // The horse sits on the main timeline, so the frame chosen here decides whether its scripts
    // find themselves in the level.
    rt.stage().root().gotoAndStop(frame);
    // Drops whatever was called while getting to the frame, so tests start with an empty record.
    calls.take();
  }
  Clip& clip(const std::string& path) {
    Clip* c = rt.stage().find(path);
    if (!c) throw std::runtime_error("missing clip " + path);
    return *c;
  }
  // Paths in the tests start below horseMc1; a wrong one throws with the full path.
  Clip& horse(const std::string& path) { return clip("horseMc.horseMc1." + path); }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) rt.tick();
  }
};

// Counts from 1: numbered("spray", 3) gives spray1, spray2 and spray3.
std::vector<std::string> numbered(const std::string& stem, int n) {
  std::vector<std::string> v;
  for (int i = 1; i <= n; ++i) v.push_back(stem + std::to_string(i));
  return v;
}

// --- names and lengths

TEST(WashHorse, IsMadeOnce) { EXPECT_EQ(art::level1::washHorse(), art::level1::washHorse()); }

struct Length {
  const char* path;
  int frames;
};

TEST(WashHorse, ClipsHaveTheirLengths) {
  const Length table[] = {
      {"waterMc", 800}, {"waterr", 800},   {"bubbleMc", 400}, {"bubb", 400},        {"dryerMc", 400}, {"dustM1", 380},
      {"shampooM", 75}, {"shampooM1", 75}, {"combhair", 200}, {"hrrk", 200},        {"spray1", 19},   {"spray2", 19},
      {"spray3", 19},   {"dryerS", 2},     {"dryerS1", 2},    {"dustM1.dustq1", 2}, {"extra1", 3},    {"extra2", 3},
      {"extra3", 3},    {"extra4", 3},     {"hairM", 5},      {"tailMc", 5},
  };
  Level s;
  for (const Length& l : table) EXPECT_EQ(s.horse(l.path).totalFrames(), l.frames) << l.path;
  for (int i = 1; i <= 3; ++i) {
    const eng::Symbol& spray = s.horse("spray" + std::to_string(i)).symbol();
    EXPECT_EQ(spray.frameOf("end"), 19);
    // The label must sit on the last frame alone. Code that waits for "end" would otherwise act a
    // frame early.
    EXPECT_EQ(spray.labelAt(18), "");
  }
}

// --- the germs: four designs, each with its sounds and its last frame under "end"

struct GermDesign {
  // Frame numbers: two sounds, then the last frame, which also makes the closing call.
  int pop, burst, end;
};
constexpr GermDesign kDesigns[4] = {{18, 25, 31}, {18, 30, 36}, {19, 28, 35}, {18, 29, 36}};

// Plays a germ from its marked frame and returns what it called on which frame.
std::map<int, std::vector<std::string>> playGerm(Level& s, Clip& g) {
  std::map<int, std::vector<std::string>> at;
  g.setVisible(true);
  g.gotoAndPlay(2);
  // The longest design needs 34 ticks from frame 2 to 36. The limit of 60 keeps a germ that never
  // stops from hanging the test; the caller then sees it still playing.
  for (int t = 0; t < 60 && g.isPlaying(); ++t) {
    s.ticks(1);
    // Calls are filed under the frame the tick arrived on.
    for (auto& op : s.calls.take()) at[g.currentFrame()].push_back(op);
  }
  return at;
}

TEST(WashHorse, GermsAreFourDesignsEndingOnEnd) {
  Level s;
  std::set<int> used;
  for (const std::string& name : numbered("germsMc", 6)) {
    Clip& g = s.horse(name);
    // Checked before playGerm, which makes the germ visible.
    EXPECT_FALSE(g.visible()) << name << " shows before it is revealed";
    const auto calls = playGerm(s, g);
    EXPECT_FALSE(g.isPlaying()) << name;
    EXPECT_EQ(g.currentFrame(), g.totalFrames()) << name;
    EXPECT_EQ(g.currentLabel(), "end") << name;
    EXPECT_EQ(g.symbol().frameOf("end"), g.totalFrames()) << name;
    EXPECT_EQ(g.symbol().labelAt(g.totalFrames() - 1), "") << name;
    int design = -1;
    for (int d = 0; d < 4; ++d) {
      const GermDesign& k = kDesigns[d];
      const std::map<int, std::vector<std::string>> want = {
          {k.pop, {"mixsound"}}, {k.burst, {"mixsound"}}, {k.end, {"funAA7"}}};
      // Length alone does not settle the design: two of them end on 36 and differ only in the
      // second sound, on 30 or 29. The whole map of calls has to match too.
      if (g.totalFrames() == k.end && calls == want) design = d;
    }
    EXPECT_GE(design, 0) << name << " matches no germ design";
    used.insert(design);
  }
  // Six germs share four designs, and each design must be used by at least one of them.
  EXPECT_EQ(used, (std::set<int>{0, 1, 2, 3}));
}

// --- timeline callbacks of the clips that are stepped or played

struct Callbacks {
  const char* path;
  std::map<int, std::vector<std::string>> calls;  // frame -> operations, in order
  // Frames where the clip stops by itself, in order; play() has to be called again to get past
  // each one. A hold need not make a call, as frame 400 of waterMc shows.
  std::vector<int> holds;                         // where it stops when played from frame 1
};

void PrintTo(const Callbacks& c, std::ostream* os) { *os << c.path; }

// Built on first use and kept, so the table is ready whenever the suite asks for its rows.
const std::vector<Callbacks>& callbackTable() {
  static const std::vector<Callbacks> t = {
      {"dustM1", {{180, {"funAA12"}}}, {180, 380}},
      {"combhair", {{200, {"funAA16"}}}, {200}},
      {"waterMc", {{200, {"funAA23"}}, {600, {"funAA28"}}, {800, {"funAA32"}}}, {200, 400, 600, 800}},
      {"shampooM", {{21, {"mixsound"}}, {31, {"mixsound"}}, {38, {"funAA25"}}}, {38, 75}},
      {"bubbleMc", {{200, {"funAA26"}}}, {200, 400}},
      {"dryerMc", {{200, {"funAA34"}}, {400, {"funAA36"}}}, {200, 400}},
      {"waterr", {{200, {"funAA75"}}, {600, {"funAA80"}}, {800, {"funAA82"}}}, {200, 400, 600, 800}},
      {"shampooM1", {{23, {"mixsound"}}, {31, {"mixsound"}}, {38, {"funAA77"}}}, {38, 75}},
      {"bubb", {{200, {"funAA78"}}}, {200, 400}},
      {"hrrk", {{200, {"funAA86"}}}, {200}},
      {"spray1", {{11, {"mixsound"}}, {19, {"funAA14"}}}, {19}},
      {"spray2", {{11, {"mixsound"}}, {19, {"funAA14"}}}, {19}},
      {"spray3", {{11, {"mixsound"}}, {19, {"funAA14"}}}, {19}},
      {"dus", {}, {200}},
  };
  return t;
}

class TimelineCallbacks : public ::testing::TestWithParam<Callbacks> {};

// Steps through the whole clip without a single tick, as when a tool drives it by hand: the
// scripts must run on every frame entered, not only during playback.
TEST_P(TimelineCallbacks, FireOnTheirFramesWhenStepped) {
  const Callbacks& row = GetParam();
  Level s;
  Clip& c = s.horse(row.path);
  std::map<int, std::vector<std::string>> got;
  for (int f = 2; f <= c.totalFrames(); ++f) {
    c.nextFrame();
    // Stops at the first wrong frame, since every later call would be filed under the wrong
    // number.
    ASSERT_EQ(c.currentFrame(), f);
    for (auto& op : s.calls.take()) got[f].push_back(op);
  }
  // Frames without calls get no entry, so equality also proves that no other frame called
  // anything.
  EXPECT_EQ(got, row.calls);
}

TEST_P(TimelineCallbacks, CallNothingOutsideTheLevel) {
  const Callbacks& row = GetParam();
  // The same walk with the main timeline on "selectPage": the scripts are reached but must stay
  // silent.
  Level s(kChooserFrame);
  Clip& c = s.horse(row.path);
  for (int f = 2; f <= c.totalFrames(); ++f) c.nextFrame();
  EXPECT_TRUE(s.calls.ops.empty());
}

TEST_P(TimelineCallbacks, RestOnFrameOneAndHoldWherePlayed) {
  const Callbacks& row = GetParam();
  Level s;
  Clip& c = s.horse(row.path);
  s.ticks(3);
  EXPECT_EQ(c.currentFrame(), 1);
  EXPECT_FALSE(c.isPlaying());
  std::map<int, std::vector<std::string>> got;
  // Each round resumes from the hold before. For waterMc the first runs from 1 to 200 in 199 ticks
  // and the next goes on from 200 to 400.
  for (int hold : row.holds) {
    c.play();
    // The limit is the clip's own length, so a missing stop shows up as a failure instead of an
    // endless loop.
    for (int t = 0; t < c.totalFrames() && c.isPlaying(); ++t) {
      s.ticks(1);
      for (auto& op : s.calls.take()) got[c.currentFrame()].push_back(op);
    }
    EXPECT_FALSE(c.isPlaying()) << "runs on past " << hold;
    EXPECT_EQ(c.currentFrame(), hold);
  }
  // Compared after the last hold, so a call repeated on resuming from a stop would show up as an
  // extra entry.
  EXPECT_EQ(got, row.calls);
}

INSTANTIATE_TEST_SUITE_P(WashHorse, TimelineCallbacks, ::testing::ValuesIn(callbackTable()),
                         [](const auto& info) { return std::string(info.param.path); });

TEST(WashHorse, ShampooPlayedFromTheMarkRunsTheDropToThirtyEight) {
  for (const auto& [path, hook] : {std::pair{"shampooM", "funAA25"}, std::pair{"shampooM1", "funAA77"}}) {
    Level s;
    Clip& c = s.horse(path);
    // The clip already rests on frame 2 when gotoAndPlay asks for that same frame; it must start
    // playing all the same.
    c.gotoAndStop(2);
    c.gotoAndPlay(2);
    // 2 + 36 = 38, where the clip holds. Both sounds come before that, so three calls are due.
    s.ticks(36);
    EXPECT_EQ(c.currentFrame(), 38) << path;
    EXPECT_FALSE(c.isPlaying()) << path;
    EXPECT_EQ(s.calls.take(), (std::vector<std::string>{"mixsound", "mixsound", hook})) << path;
  }
}

TEST(WashHorse, RestingClipsStayOnFrameOne) {
  Level s;
  std::vector<std::string> paths = {"dryerS", "dryerS1", "dustM1.dustq1", "hairM", "tailMc"};
  for (const auto& v : {numbered("extra", 4), numbered("germsMc", 6)}) paths.insert(paths.end(), v.begin(), v.end());
  // Long enough for any of these short clips to leave frame 1 if it were playing.
  s.ticks(5);
  for (const std::string& p : paths) {
    EXPECT_EQ(s.horse(p).currentFrame(), 1) << p;
    EXPECT_FALSE(s.horse(p).isPlaying()) << p;
  }
  EXPECT_TRUE(s.calls.ops.empty());
}

// --- the cut pieces

TEST(WashHorse, ACutPieceTumblesAwayAndCallsBackOnItsEleventhFrame) {
  for (const std::string& name : numbered("extra", 4)) {
    // A fresh level for each piece, so the call can only have come from the piece under test.
    Level s;
    Clip& piece = s.horse(name);
    piece.gotoAndStop(2);
    // Frame 2 carries the area to touch, and frame 3 swaps in the tumbling piece.
    ASSERT_NE(piece.child("hit"), nullptr) << name;
    piece.gotoAndStop(3);
    Clip* cut = piece.child("cut");
    ASSERT_NE(cut, nullptr) << name;
    EXPECT_TRUE(cut->isPlaying());
    // The tumbling clip starts on its frame 1, so nine ticks bring it to 10 with no call yet and
    // the tenth lands on 11.
    s.ticks(9);
    EXPECT_TRUE(s.calls.ops.empty()) << name;
    s.ticks(1);
    EXPECT_EQ(cut->currentFrame(), 11);
    EXPECT_EQ(s.calls.take(), std::vector<std::string>{"funAA18"}) << name;
    s.ticks(5);
    EXPECT_FALSE(cut->isPlaying());
    // The tumble runs inside the piece, whose own timeline stays on frame 3 throughout.
    EXPECT_EQ(piece.currentFrame(), 3);
    EXPECT_TRUE(s.calls.ops.empty()) << name;
  }
}

TEST(WashHorse, ACutPieceOutsideTheLevelCallsNothing) {
  Level s(kChooserFrame);
  s.horse("extra1").gotoAndStop(3);
  // Twelve ticks take the tumble past its eleventh frame, where the call would be made in the
  // level.
  s.ticks(12);
  EXPECT_TRUE(s.calls.ops.empty());
}

// --- what the tools must touch

double across(const Rect& r) { return std::min(r.width(), r.height()); }

TEST(WashHorse, TargetsCanBeTouchedFromTheirFirstFrame) {
  // Each target is paired with the frame to put it on; 1 means that it is left as it is.
  Level s;
  // scrubbed from frame 1, released on frame 2 (marked), germs while still hidden
  std::vector<std::pair<std::string, int>> targets = {{"dustM1", 1},   {"combhair", 1}, {"waterMc", 1},
                                                      {"dryerMc", 1},  {"waterr", 1},   {"hrrk", 1},
                                                      {"shampooM", 2}, {"shampooM1", 2}};
  for (const std::string& p : numbered("spray", 3)) targets.push_back({p, 2});
  for (const std::string& p : numbered("germsMc", 6)) targets.push_back({p, 1});
  // These are found while the piece still rests on frame 1, so the touch area has to exist before
  // the piece is marked. A missing one throws in the lookup.
  for (const std::string& p : numbered("extra", 4)) targets.push_back({p + ".hit", 1});
  for (const auto& [path, frame] : targets) {
    if (frame > 1) s.horse(path).gotoAndStop(frame);
    const Rect box = s.horse(path).stageBounds();
    // The smaller side is what counts: a long thin strip would fail here.
    EXPECT_GE(across(box), 30) << path << " is too small to rub with a finger";
  }
  // the wash covers the body, the tail's clips the tail
  EXPECT_GT(across(s.horse("waterMc").stageBounds()), 100);
  // The tail is on the left: its wash must be centred no more than 40 units inside the left edge
  // of the body's wash.
  EXPECT_LT(s.horse("waterr").stageBounds().centre().x, s.horse("waterMc").stageBounds().x0 + 40);
}

TEST(WashHorse, StandsBetweenTheHintsAndTheToolboxAtHomeAndZoomed) {
  Level s;
  Clip& horse = s.clip("horseMc");
  Rect unicorn;
  // Only these three parts are joined, so effect clips such as the sprays do not widen the box.
  for (const char* part : {"horseBody", "hairM", "tailMc"}) unicorn.add(s.horse(part).stageBounds());
  EXPECT_GE(unicorn.x0, 170);
  EXPECT_LE(unicorn.x1, 655);
  EXPECT_GE(unicorn.y0, 0);
  EXPECT_LE(unicorn.y1, 600);
  // Zoomed in, only the washed area has to stay between the same side limits, 170 and 655; the
  // rest of the horse may run past them.
  horse.setPos(318, 390);
  horse.setScale(1.7);
  const Rect body = s.horse("waterMc").stageBounds();
  EXPECT_GE(body.x0, 170);
  EXPECT_LE(body.x1, 655);
  EXPECT_GE(body.y0, 100);
  EXPECT_LE(body.y1, 560);
  EXPECT_NEAR(body.centre().x, 410, 40);
}

// --- the long clips' frames are built once and kept small

TEST(WashHorse, LongClipsKeepOneSmallDrawingPerFrame) {
  Level s;
  for (const char* path : {"waterMc", "waterr", "bubbleMc", "bubb", "dryerMc", "dustM1", "combhair", "hrrk", "shampooM",
                           "shampooM1", "dus"}) {
    const eng::Symbol& sym = s.horse(path).symbol();
    // The drawing is a function of the frame number that may be unset, so it is checked before
    // being called.
    ASSERT_TRUE(sym.drawing) << path;
    size_t most = 0;
    for (int f = 1; f <= sym.frames; ++f) {
      const eng::DrawingPtr d = sym.drawing(f);
      ASSERT_NE(d, nullptr) << path << " frame " << f;
      // Asking again must return the same object, so going back and forth over a frame builds no
      // new drawing.
      EXPECT_EQ(sym.drawing(f), d) << path << " frame " << f << " is drawn again";
      most = std::max(most, d->elements().size());
    }
    EXPECT_LE(most, 40u) << path;
    // Guards against passing with one drawing for the whole clip: for waterMc, frames 400 and 401
    // must be different objects.
    EXPECT_NE(sym.drawing(sym.frames / 2), sym.drawing(sym.frames / 2 + 1)) << path << " does not change";
  }
}

}  // namespace
