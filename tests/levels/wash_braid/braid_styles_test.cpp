// The eight braid styles on a small world: a root labelled "level1", the unicorn's mane
// hairM and tail tailMc with their containers hr1..hr4 / tr1..tr4 on frames 2..5 (each hides
// its pieces from its frame-1 script, the mane's hd1 excepted), the arrow dragarr1 with 70
// frames that log every arrival, and the tool cursor dragMc. Strokes are made by pointer
// through the stroke gesture bound to the braids; the controller is a small double that
// records sounds, flashes and delays and runs steps through a real operation table.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Runtime.h"
#include "engine/display/fixtures.h"
#include "levels/wash_braid/BraidStyles.h"
#include "engine/platform/UrlOpener.h"
#include "shell/MainClass.h"
#include "shell/MakeoverState.h"
#include "shell/Operations.h"
#include "shell/kit/ToolCursor.h"

namespace game::wash {
namespace {

// kStart and kEnd are the centres of the arrow's two 20 by 20 zones, placed at (100, 100) and
// (300, 100); kAway lies outside both.
constexpr eng::Point kAway{600, 550}, kStart{110, 110}, kEnd{310, 110};
// The arrow frames that no style uses. Mane style 1 covers frames 2 to 6 and style 2 starts at 8,
// which leaves 7; the rest follow the same way.
constexpr int kBetween[] = {7, 18, 28, 40, 49, 57, 65};

// A container of `n` pieces; its frame-1 script hides them, all or all but the first.
eng::SymbolPtr container(const std::string& name, const char* prefix, int n, bool keepFirst) {
  auto c = eng::Symbol::make(name);
  for (int i = 1; i <= n; ++i)
    c->place(prefix + std::to_string(i), eng::test::boxSymbol("Piece", 10, 10), eng::at(10.0 * i, 0));
  // Captured by value, because the script runs when the container appears, long after this
  // function has returned.
  c->script(1, [=](eng::Clip& self) {
    for (int i = keepFirst ? 2 : 1; i <= n; ++i) self.child(prefix + std::to_string(i))->setVisible(false);
  });
  return c;
}

// Frame 1 is the plain braid and container s stands on frame s + 1 alone, so hr2 exists only while
// the mane is on frame 3. Looking up a piece on another frame finds nothing.
eng::SymbolPtr braidClip(const char* name, const char* box, const char* prefix, std::array<int, 4> pieces, bool mane) {
  auto b = eng::Symbol::make(name, 5);
  b->draw(eng::test::box(0, 0, 50, 50));
  for (int s = 1; s <= 4; ++s) {
    const std::string n = box + std::to_string(s);
    b->place(n, container(n, prefix, pieces[size_t(s - 1)], mane), eng::at(0, 0).only(s + 1));
  }
  b->stopAt(1);
  return b;
}

struct Flash {
  std::string path;
  double seconds;
};
struct Delay {
  double ms;
  std::string step;
};

// The controller's side of the braids, over the world's runtime and a real operation table.
struct FakeStage final : BraidStage {
  eng::Runtime& rt;
  Operations& ops;
  ToolCursor cursorKit;
  MakeoverState state;
  std::vector<std::string> sounds;
  std::vector<Flash> flashes;
  std::vector<Delay> delays;

  FakeStage(eng::Runtime& r, Operations& o) : rt(r), ops(o), cursorKit(r.stage()) {}
  eng::Clip* find(std::string_view path) override { return rt.stage().find(path); }
  const MakeoverState& choices() override { return state; }
  void play(std::string_view sound) override { sounds.emplace_back(sound); }
  // Records the flash and also starts the real effect, so a test can check the order and length of
  // the flashes while the pieces go through the real fade.
  void photoIn(eng::Clip& c, double seconds) override {
    flashes.push_back({c.path(), seconds});
    rt.effects().start(c, eng::Effect::Photo, eng::Direction::In, seconds);
  }
  ToolCursor& cursor() override { return cursorKit; }
  void run(std::string_view step) override { ops.run(step); }
  // The step is copied into the callback: the view passed in need not live until the timer fires.
  // The step goes through the operation table then, so the scene is judged at the moment it falls
  // due.
  void after(double ms, std::string_view step) override {
    delays.push_back({ms, std::string(step)});
    rt.scheduler().after(ms, [this, s = std::string(step)] { ops.run(s); });
  }
};

// The arrow's frame scripts keep a reference to arrowLog, so the log has to live as long as the
// clips built from this root.
std::shared_ptr<eng::Symbol> worldRoot(std::vector<int>& arrowLog) {
  auto horse1 = eng::Symbol::make("Horse1");
  horse1->place("hairM", braidClip("Mane", "hr", "hd", {5, 10, 9, 12}, true));
  horse1->place("tailMc", braidClip("Tail", "tr", "td", {8, 11, 8, 5}, false));
  auto horse = eng::Symbol::make("Horse");
  horse->place("horseMc1", horse1);

  auto zone = eng::test::boxSymbol("Zone", 20, 20);
  auto arrow = eng::Symbol::make("Arrow", 70);
  // The zones start at frame 2. A cleared arrow rests on frame 1, where there is nothing to hit,
  // and strokes made then have no effect.
  arrow->place("arrowhit1", zone, eng::at(100, 100).frames(2, 70));
  arrow->place("arrowhit4", zone, eng::at(300, 100).frames(2, 70));
  for (int f = 1; f <= 70; ++f) arrow->script(f, [&arrowLog, f](eng::Clip&) { arrowLog.push_back(f); });
  // Added next to the logging script of frame 1, not in place of it, so returning to frame 1 is
  // logged as well.
  arrow->alsoScript(1, [](eng::Clip& c) { c.stop(); });

  auto pen = eng::Symbol::make("Pen");
  pen->draw(eng::test::box(-5, -5, 10, 10, 0));
  auto cursor = eng::Symbol::make("Cursor", 172);
  cursor->place("hitMc", pen);
  cursor->stopAt(1);

  // Two labelled frames serve as two scenes: sending the root to frame 2 is how a test leaves
  // level1.
  auto root = eng::Symbol::make("Root", 2);
  root->label(1, "level1").label(2, "level2");
  root->place("horseMc", horse, eng::at(200, 200));
  root->place("dragarr1", arrow);
  root->place("dragMc", cursor);
  root->stopAt(1);
  return root;
}

// One world per style: the braids wired as the level wires them.
struct World {
  // Members are built in this order and several hold references to earlier ones: ops uses rt, fake
  // uses rt and ops, braids uses fake and the two stroke variables. Keep a new member below what
  // it refers to.
  eng::Runtime rt;
  eng::Stage& stage = rt.stage();
  std::vector<int> arrowLog;  // every arrival of the arrow on a frame
  Operations ops{rt.stage(), rt.scheduler(), rt.trace()};
  FakeStage fake{rt, ops};
  // The stroke's state lives here and is shared by reference with the braids, so the tests can see
  // that a finished stroke resets both values.
  int starthit1 = 0;
  bool drawing1 = false;
  BraidStyles braids{fake, starthit1, drawing1};
  std::unique_ptr<StrokeGesture> gesture;
  struct Ran {
    std::string step;
    eng::Micros at;
  };
  std::vector<Ran> ran;

  World() {
    stage.setRoot(worldRoot(arrowLog));
    // Drops whatever the arrow logged while the root was set up, so that the log holds only
    // arrivals caused by the test.
    arrowLog.clear();
    registerBraidSteps(ops, braids);
    // The steps that end a mane and a tail braid belong to the level. Empty ones are registered so
    // that running them succeeds and shows up in the trace.
    for (const char* last : {"FinalFunS", "FinalMc"}) ops.step("level1", last, [] {});
    // Made after the braids because it works through the binding they hand out. A press arms it,
    // moves advance it and a release resets it, through the listeners below.
    gesture = std::make_unique<StrokeGesture>(stage, braids.strokeBinding());
    gesture->arrive();
    stage.on(eng::PointerType::Press, "downfun1", [this](const eng::PointerEvent&) { gesture->arm(); });
    stage.on(eng::PointerType::Release, "upfun1", [this](const eng::PointerEvent&) { gesture->reset(); });
    stage.on(eng::PointerType::Move, "moveFun1", [this](const eng::PointerEvent&) { gesture->step(); });
    rt.trace().addObserver([this](const eng::TraceEvent& e) {
      if (e.kind != "step") return;
      // The trace gives the name in quotes, so the first and last characters are cut off. The
      // clock is read as well, to measure the pause between a stroke and its next step.
      for (const auto& [k, v] : e.fields)
        if (k == "name") ran.push_back({v.substr(1, v.size() - 2), rt.clock().now()});
    });
  }

  eng::Clip& clip(const std::string& path) {
    eng::Clip* c = stage.find(path);
    if (!c) throw std::runtime_error("no clip " + path);
    return *c;
  }
  int arrowFrame() { return clip("dragarr1").currentFrame(); }
  eng::Clip& cursor() { return clip("dragMc"); }
  void move(eng::Point p) { stage.pointerMove(p.x, p.y); }
  // A stroke as a player makes it: a press, the start, the end, the end again.
  void stroke() {
    move(kAway);
    stage.pointerDown(kAway.x, kAway.y);
    move(kStart);
    move(kEnd);
    // One unit further is a new position still inside the end zone, which spans x 300 to 320.
    move({kEnd.x + 1, kEnd.y});
    stage.pointerUp(kEnd.x + 1, kEnd.y);
  }
  // The names of the visible pieces of the container, if it shows.
  std::set<std::string> visiblePieces(BraidPart part, const char* box) {
    std::set<std::string> out;
    // The container is missing on other frames of the braid, and the set then stays empty.
    if (eng::Clip* c = clip(braidClipPath(part)).child(box))
      for (const auto& p : c->children())
        if (p->visible()) out.insert(p->name());
    return out;
  }
  bool ranStep(std::string_view name) const {
    return std::any_of(ran.begin(), ran.end(), [&](const Ran& r) { return r.step == name; });
  }
};

using Pieces = std::vector<std::vector<std::string>>;

// One piece per stroke: singles("td", 3) gives {td1}, {td2}, {td3}.
Pieces singles(const char* prefix, int n) {
  Pieces p;
  for (int i = 1; i <= n; ++i) p.push_back({prefix + std::to_string(i)});
  return p;
}

// The expected course of one style, written out by hand and not read from braidStyles(), so a
// mistake in that table cannot hide in the expectations.
struct StyleCase {
  BraidPart part;
  int flag;
  int strokes;
  int firstArrow;
  int frame;              // of hairM / tailMc
  const char* container;
  const char* firstStep;  // mane: run at once by the start
  // Here k counts from 0. Mane style 2 has 43, so its first stroke leads to funAA43 and its ninth
  // to funAA51; the tenth is the last and leads to the closing step.
  int nextBase;           // the step after stroke k (but the last) is funAA<nextBase + k>
  Pieces shown;           // per stroke, in order
};

std::vector<StyleCase> styleCases() {
  // Twelve pieces in eleven strokes: the second stroke brings hd11 and hd2 together, and hd12
  // comes alone at the end.
  Pieces mane4 = {{"hd1"}, {"hd11", "hd2"}};
  for (int i = 3; i <= 10; ++i) mane4.push_back({"hd" + std::to_string(i)});
  mane4.push_back({"hd12"});
  // Eleven pieces in seven strokes: td11 first, then td1 to td5 singly, then the remaining five at
  // once.
  Pieces tail2 = {{"td11"}};
  for (int i = 1; i <= 5; ++i) tail2.push_back({"td" + std::to_string(i)});
  tail2.push_back({"td6", "td7", "td8", "td9", "td10"});
  Pieces tail3 = singles("td", 6);
  tail3.push_back({"td7", "td8"});
  using P = BraidPart;
  return {
      {P::Mane, 1, 5, 2, 2, "hr1", "funAA38", 39, singles("hd", 5)},
      {P::Mane, 2, 10, 8, 3, "hr2", "funAA422", 43, singles("hd", 10)},
      {P::Mane, 3, 9, 19, 4, "hr3", "funAA52", 53, singles("hd", 9)},
      {P::Mane, 4, 11, 29, 5, "hr4", "funAA61", 62, mane4},
      {P::Tail, 1, 8, 41, 2, "tr1", nullptr, 89, singles("td", 8)},
      {P::Tail, 2, 7, 50, 3, "tr2", nullptr, 96, tail2},
      {P::Tail, 3, 7, 58, 4, "tr3", nullptr, 102, tail3},
      {P::Tail, 4, 5, 66, 5, "tr4", nullptr, 108, singles("td", 5)},
  };
}

// Flags run from 1 to 4. A call sets its flag and clears no other, so repeated calls build up the
// states with several flags.
void choose(MakeoverState& s, BraidPart part, int flag) {
  int* mane[] = {&s.hairselect1, &s.hairselect2, &s.hairselect3, &s.hairselect4};
  int* tail[] = {&s.tailselect1, &s.tailselect2, &s.tailselect3, &s.tailselect4};
  *(part == BraidPart::Mane ? mane : tail)[flag - 1] = 1;
}

std::string name(const StyleCase& c) {
  return (c.part == BraidPart::Mane ? "mane " : "tail ") + std::to_string(c.flag);
}

// Plays each style from its start to its closing step in a world of its own. Every stroke is
// checked twice: right after it for what it changed, then across the 600 ms pause for the step
// that follows.
TEST(BraidStyles, EveryStyleStrokeByStroke) {
  for (const StyleCase& c : styleCases()) {
    SCOPED_TRACE(name(c));
    // The loop below indexes shown by stroke, so a case with too few entries has to stop here.
    ASSERT_EQ(c.shown.size(), size_t(c.strokes)) << "the case itself";
    World w;
    const BraidPart other = c.part == BraidPart::Mane ? BraidPart::Tail : BraidPart::Mane;
    const char* last = c.part == BraidPart::Mane ? "FinalFunS" : "FinalMc";
    choose(w.fake.state, c.part, c.flag);
    w.move(kAway);

    // The two starts differ. The mane runs its first step through the operation table, which
    // leaves a trace; the tail shows its first arrow directly.
    if (c.part == BraidPart::Mane) {
      w.braids.startMane();
      ASSERT_EQ(w.ran.size(), 1u);
      EXPECT_EQ(w.ran[0].step, c.firstStep) << "called at once";
    } else {
      w.braids.startTail();
      EXPECT_TRUE(w.ran.empty()) << "the tail's first arrow needs no step";
    }

    std::set<std::string> shownSoFar;
    std::vector<int> arrows;  // what the log should hold
    for (int k = 0; k < c.strokes; ++k) {
      SCOPED_TRACE("stroke " + std::to_string(k + 1));
      const int arrow = c.firstArrow + k;
      // Each stroke adds its arrow and the return to 1, so mane style 1 must log 2, 1, 3, 1, 4, 1,
      // 5, 1, 6, 1.
      arrows.insert(arrows.end(), {arrow, 1});
      ASSERT_EQ(w.arrowFrame(), arrow);
      EXPECT_EQ(w.cursor().currentFrame(), ToolCursor::kStrokeFrame);
      EXPECT_EQ(w.stage.follower(), &w.cursor()) << "the stroke cursor follows the pointer";
      EXPECT_TRUE(w.stage.systemPointerShown());
      // Empty before the first stroke, since the braid is still on frame 1 without its container.
      // That is why hd1, which the container's script leaves visible, still counts as added by the
      // first stroke.
      const std::set<std::string> before = w.visiblePieces(c.part, c.container);
      w.fake.sounds.clear();
      w.fake.flashes.clear();
      w.fake.delays.clear();

      w.stroke();
      const eng::Micros done = w.rt.clock().now();

      // The row: click, the style's frame, the pieces flashed in, arrow and cursor cleared.
      EXPECT_EQ(w.fake.sounds, std::vector<std::string>{"clicksound"});
      EXPECT_EQ(w.clip(braidClipPath(c.part)).currentFrame(), c.frame);
      EXPECT_EQ(w.clip(braidClipPath(other)).currentFrame(), 1);
      std::vector<std::string> flashed;
      for (const Flash& f : w.fake.flashes) {
        EXPECT_DOUBLE_EQ(f.seconds, 1.2);
        const std::string prefix = std::string(braidClipPath(c.part)) + "." + c.container + ".";
        EXPECT_EQ(f.path.rfind(prefix, 0), 0u) << f.path;
        flashed.push_back(f.path.substr(prefix.size()));
      }
      // The flashes are compared as a list, so their order within one stroke matters too: hd11
      // comes before hd2.
      EXPECT_EQ(flashed, c.shown[size_t(k)]);
      const std::set<std::string> after = w.visiblePieces(c.part, c.container);
      std::set<std::string> added;
      std::set_difference(after.begin(), after.end(), before.begin(), before.end(), std::inserter(added, added.end()));
      // Set against the list of flashes above, this shows that the pieces flashed are exactly
      // those that became visible.
      EXPECT_EQ(added, std::set<std::string>(c.shown[size_t(k)].begin(), c.shown[size_t(k)].end()));
      shownSoFar.insert(c.shown[size_t(k)].begin(), c.shown[size_t(k)].end());
      EXPECT_EQ(after, shownSoFar) << "nothing else shows and nothing shown hides again";
      EXPECT_EQ(w.arrowFrame(), 1);
      EXPECT_EQ(w.cursor().currentFrame(), 1);
      EXPECT_DOUBLE_EQ(w.cursor().x(), 1200);
      EXPECT_EQ(w.stage.follower(), nullptr);
      EXPECT_TRUE(w.stage.systemPointerShown());
      EXPECT_EQ(w.starthit1, 0);
      EXPECT_FALSE(w.drawing1);

      // 600 ms later, the step of the next arrow, or the end of the braid.
      const bool lastStroke = k + 1 == c.strokes;
      const std::string next = lastStroke ? last : "funAA" + std::to_string(c.nextBase + k);
      ASSERT_EQ(w.fake.delays.size(), 1u);
      EXPECT_DOUBLE_EQ(w.fake.delays[0].ms, 600);
      EXPECT_EQ(w.fake.delays[0].step, next);
      w.ran.clear();
      // The arrow is on frame 1 and has no zones, so this stroke may not add a second sound or
      // delay. It takes no clock time, and the 599 ms below still count from the real stroke.
      w.stroke();  // moves during the pause change nothing
      EXPECT_TRUE(w.fake.delays.size() == 1 && w.fake.sounds.size() == 1);
      // The step must not run at 599 ms and must run at 600 ms.
      w.rt.scheduler().advanceBy(599);
      EXPECT_TRUE(w.ran.empty());
      w.rt.scheduler().advanceBy(1);
      ASSERT_EQ(w.ran.size(), 1u);
      EXPECT_EQ(w.ran[0].step, next);
      EXPECT_EQ(w.ran[0].at - done, eng::msToMicros(600));
    }
    EXPECT_EQ(w.arrowFrame(), 1) << "the last stroke leaves no arrow";
    EXPECT_EQ(w.cursor().currentFrame(), 1);
    EXPECT_FALSE(w.ranStep(c.part == BraidPart::Mane ? "FinalMc" : "FinalFunS"));
    EXPECT_EQ(w.arrowLog, arrows) << "the style's arrows in order, each cleared by its stroke";
    for (int f : kBetween) EXPECT_EQ(std::count(w.arrowLog.begin(), w.arrowLog.end(), f), 0) << "frame " << f;
  }
}

// Checks the real table on its own: a frame claimed by two styles would count 2, a gap outside the
// listed frames would count 0.
TEST(BraidStyles, TheTableHoldsTheStylesInTheirArrowRanges) {
  // Every arrow frame from 2 to 70 belongs to exactly one style, but the ones between styles.
  std::vector<int> owners(71, 0);
  for (const BraidStyle& s : braidStyles())
    for (int f = s.firstArrow; f <= s.lastArrow(); ++f) ++owners[size_t(f)];
  for (int f = 2; f <= 70; ++f) {
    const bool between = std::count(std::begin(kBetween), std::end(kBetween), f) != 0;
    EXPECT_EQ(owners[size_t(f)], between ? 0 : 1) << "frame " << f;
  }
}

TEST(BraidStyles, EveryStrokeStepIsRegisteredInLevel1AndShowsItsArrow) {
  World w;
  std::vector<std::string> names;
  // The names 38 to 71 are 34, funAA422 is one more and 89 to 111 are 23, together 58. The arrows
  // agree: 69 frames from 2 to 70, less 7 between the styles and 4 that open a tail style.
  for (int n = 38; n <= 71; ++n) names.push_back("funAA" + std::to_string(n));
  // This opens mane style 2. funAA42 is already the step for the fifth arrow of mane style 1.
  names.push_back("funAA422");
  for (int n = 89; n <= 111; ++n) names.push_back("funAA" + std::to_string(n));
  std::set<int> arrowsShown;
  for (const std::string& n : names) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(w.ops.has(n));
    EXPECT_EQ(w.ops.sceneOf(n), "level1");
    // The cursor is put back before each step, so finding it on the stroke frame proves that this
    // step set it and not the one before.
    w.cursor().gotoAndStop(1);
    w.stage.setSystemPointerShown(true);
    EXPECT_TRUE(w.ops.run(n));
    EXPECT_EQ(w.cursor().currentFrame(), ToolCursor::kStrokeFrame);
    EXPECT_TRUE(w.stage.systemPointerShown());
    arrowsShown.insert(w.arrowFrame());
  }
  // 57 steps, 57 different arrows: every frame but the first of each tail style.
  EXPECT_EQ(arrowsShown.size(), names.size());
  // startTail() shows these four itself, so no step leads to them.
  for (int tailFirst : {41, 50, 58, 66}) EXPECT_EQ(arrowsShown.count(tailFirst), 0u);
  // The neighbours just outside each run of names, to catch a registration loop that goes one too
  // far.
  for (const char* other : {"funAA37", "funAA72", "funAA88", "funAA112", "funAA421", "funAA423"})
    EXPECT_FALSE(w.ops.has(other)) << other << " is not a stroke step";
}

TEST(BraidStyles, StrokeStepsDoNothingOutsideLevel1) {
  World w;
  w.clip("").gotoAndStop(2);
  ASSERT_EQ(w.stage.sceneLabel(), "level2");
  // run() reports false when the step belongs to another scene, and the arrow and cursor stay as
  // they were.
  EXPECT_FALSE(w.ops.run("funAA39"));
  EXPECT_EQ(w.arrowFrame(), 1);
  EXPECT_EQ(w.cursor().currentFrame(), 1);
  // A step that comes due after the scene was left does nothing either.
  w.clip("").gotoAndStop(1);
  choose(w.fake.state, BraidPart::Tail, 1);
  w.braids.startTail();
  w.stroke();
  ASSERT_EQ(w.fake.delays.size(), 1u);
  // The pending delay is not cancelled by leaving. Its timer still fires at 600 ms, and the
  // operation table then refuses the step.
  w.clip("").gotoAndStop(2);
  w.rt.scheduler().advanceBy(600);
  EXPECT_EQ(w.clip("").currentLabel(), "level2");
  EXPECT_FALSE(w.ranStep("funAA89"));
}

// Priority goes by the style's number, not by the order in which flags were set: with 4 set first
// and 2 after it, style 2 starts and shows arrow 8.
TEST(BraidStyles, TheFirstFlagSetChoosesTheStyle) {
  struct Case {
    const char* what;
    BraidPart start;
    std::vector<int> mane, tail;  // the flags set
    int arrow;                    // 1: nothing starts
  };
  // The two rows without a flag of their own set one of the other part, which shows that each
  // start reads only its own flags.
  const Case cases[] = {
      {"mane 3 alone", BraidPart::Mane, {3}, {}, 19},
      {"mane 2 before 4", BraidPart::Mane, {4, 2}, {}, 8},
      {"no mane flag", BraidPart::Mane, {}, {1}, 1},
      {"tail 4 alone", BraidPart::Tail, {}, {4}, 66},
      {"tail 1 before 3", BraidPart::Tail, {1}, {3, 1}, 41},
      {"no tail flag", BraidPart::Tail, {2}, {}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    World w;
    for (int f : c.mane) choose(w.fake.state, BraidPart::Mane, f);
    for (int f : c.tail) choose(w.fake.state, BraidPart::Tail, f);
    c.start == BraidPart::Mane ? w.braids.startMane() : w.braids.startTail();
    EXPECT_EQ(w.arrowFrame(), c.arrow);
    EXPECT_EQ(w.cursor().currentFrame(), c.arrow == 1 ? 1 : ToolCursor::kStrokeFrame);
    EXPECT_TRUE(w.stage.systemPointerShown());
  }
}

TEST(BraidStyles, ACompletionOnAFrameWithoutARowDoesNothing) {
  World w;
  // The arrow stands on 7 so that an unwanted clearing would show as a jump to 1. The frames tried
  // are one between styles, the resting frame, and one past the last.
  w.clip("dragarr1").gotoAndStop(7);
  for (int f : {7, 1, 71}) w.braids.complete(f);
  EXPECT_TRUE(w.fake.sounds.empty());
  EXPECT_TRUE(w.fake.delays.empty());
  EXPECT_EQ(w.arrowFrame(), 7);
  EXPECT_EQ(w.clip(braidClipPath(BraidPart::Mane)).currentFrame(), 1);
}

// The wiring the game uses: the context's adapter on a real game over the same world.
TEST(BraidStyles, TheGamesWiringBraidsThroughTheController) {
  // Repeats the first stroke of mane style 2 with the real controller in place of the double, to
  // check that its context passes sounds, cursor, effects and delayed steps through.
  eng::Runtime rt;
  std::vector<int> arrowLog;
  rt.stage().setRoot(worldRoot(arrowLog));
  eng::UrlOpener urls{&rt.trace()};
  MainClass m(rt, urls, Config{});
  rt.stage().setController(&m);
  int starthit1 = 0;
  bool drawing1 = false;
  Braiding braids(m.context(), starthit1, drawing1);
  braids.arrive();
  // The stroke is armed by the press and driven by moves. No release listener is bound, as this
  // test never lets go.
  rt.stage().on(eng::PointerType::Press, "downfun1", [&](const eng::PointerEvent&) { braids.stroke.arm(); });
  rt.stage().on(eng::PointerType::Move, "moveFun1", [&](const eng::PointerEvent&) { braids.stroke.step(); });
  std::vector<std::string> ran;
  rt.trace().addObserver([&](const eng::TraceEvent& e) {
    if (e.kind == "step")
      for (const auto& [k, v] : e.fields)
        if (k == "name") ran.push_back(v.substr(1, v.size() - 2));
  });

  m.state().hairselect2 = 1;
  braids.styles.startMane();
  EXPECT_EQ(ran, std::vector<std::string>{"funAA422"});
  EXPECT_EQ(rt.stage().find("dragarr1")->currentFrame(), 8);
  EXPECT_EQ(m.cursor().frame(), 15);
  rt.stage().pointerDown(kAway.x, kAway.y);
  EXPECT_TRUE(drawing1);
  // Start, end, and once more inside the end zone: the same path as World::stroke().
  for (eng::Point p : {kStart, kEnd, eng::Point{kEnd.x + 1, kEnd.y}}) rt.stage().pointerMove(p.x, p.y);
  EXPECT_EQ(rt.stage().find("horseMc.horseMc1.hairM")->currentFrame(), 3);
  EXPECT_TRUE(rt.stage().find("horseMc.horseMc1.hairM.hr2.hd1")->visible());
  // Only the first piece may show after one stroke; hd2 waits for the next arrow.
  EXPECT_FALSE(rt.stage().find("horseMc.horseMc1.hairM.hr2.hd2")->visible());
  EXPECT_TRUE(rt.effects().running(*rt.stage().find("horseMc.horseMc1.hairM.hr2.hd1"), eng::Effect::Photo));
  EXPECT_EQ(m.cursor().frame(), 1);
  EXPECT_DOUBLE_EQ(m.cursor().clip()->x(), 1200);
  rt.scheduler().advanceBy(600);
  EXPECT_EQ(ran.back(), "funAA43");
  EXPECT_EQ(rt.stage().find("dragarr1")->currentFrame(), 9);
  // The runtime is declared before the controller and so outlives it; the stage must let go of the
  // pointer before the controller is destroyed.
  rt.stage().setController(nullptr);
}

}  // namespace
}  // namespace game::wash
