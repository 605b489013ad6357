// The main timeline as the game sees it: the instances of every frame, the clips that stay
// one object from scene to scene, and the small clips whose frames the game relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/Library.h"
#include "art/scenes/Scenes.h"
#include "engine/Runtime.h"
#include "engine/display/Clip.h"
#include "engine/render/DisplayList.h"
#include "engine/render/SdlLookahead.h"

namespace {

using eng::Clip;

// Records every call; like the game, a frame's set-up holds the main timeline.
struct TimelineRecorder : eng::Controller {
  // Null until SetUp fills it in, and invoke dereferences it for a frame call, so it has to be set
  // before a root goes on the stage.
  eng::Stage* stage = nullptr;
  std::vector<std::string> calls;
  void invoke(std::string_view op, Clip&) override {
    calls.emplace_back(op);
    // Ops such as "frame2" match on their first five characters, while "giftsound" gives "gifts"
    // and is only recorded. The stop falls on whatever clip is the root at that moment.
    if (op.substr(0, 5) == "frame") stage->root().stop();
  }
  // Counts exact matches, so a test can tell one set-up from a repeated one, which looking at the
  // last call alone cannot show.
  int count(std::string_view op) const {
    int n = 0;
    for (const auto& c : calls) n += c == op;
    return n;
  }
};

struct MainTimelineTest : ::testing::Test {
  eng::Runtime rt;
  TimelineRecorder game;
  void SetUp() override {
    game.stage = &rt.stage();
    // Setting the root already runs the first frame's call (a test below expects "frame1" right
    // after startMain), so the controller must be in place before start.
    rt.stage().setController(&game);
  }
  void start(eng::SymbolPtr root) { rt.stage().setRoot(std::move(root)); }
  void startMain() { start(art::symbols().find("MainTimeline")); }
  Clip& root() { return rt.stage().root(); }
  Clip* find(std::string_view path) { return rt.stage().find(path); }
  // Throws instead of using ASSERT, because gtest's fatal assertions work only in functions
  // returning void; gtest reports the exception as a failure of the running test. The message
  // tells how much of a dotted path did resolve.
  Clip& must(std::string_view path) {
    Clip* c = find(path);
    if (!c)
      throw std::runtime_error("missing " + std::string(path) + " (found up to '" + root().resolvingPrefix(path) + "')");
    return *c;
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) rt.tick();
  }
};

// The order matters: the shared-clips test pairs these by index with the pointers it saved and
// takes entry 0 to be closeBtn.
const std::vector<std::string> kPersistent = {"closeBtn", "snd_mc", "snd_mc1", "ad_mc2", "mcExitAnim", "maskanim"};

struct FrameCase {
  int frame;
  std::string label;
  std::vector<std::string> present, absent;
};

// Rows are visited in ascending order, and the absent names are largely what a neighbouring frame
// holds: frame 5 must have dropped menuBut1 from frame 4 and not yet have bgM1 from frame 6.
const FrameCase kFrames[] = {
    {1, "", {"logo"}, {"maskanim", "closeBtn", "dragMc", "titleMc"}},
    {2,
     "startPage",
     {"ModelY1", "titleMc", "starMc", "playbut", "moregames", "snd_mc.snd1_mc", "snd_mc1.snd1_mc1"},
     {"logo", "iconMc1", "dragMc", "Loading", "Model1"}},
    {3,
     "selectPage",
     {"ModelY1", "iconMc1", "iconMc2", "iconMc3", "moregames1", "debugMc.debug"},
     {"titleMc", "playbut", "starMc", "dragMc"}},
    {4, "level1", {"menuBut1", "moregames2", "dragMc.hitMc"}, {"iconMc1", "Loading", "menuBut2", "Model1"}},
    {5, "level2", {"menuBut2", "moregames2", "dragMc.hitMc", "Loading"}, {"menuBut1", "bgM1"}},
    {6,
     "level3",
     {"menuBut3", "moregames2", "dragMc.hitMc", "Loading", "bgM1", "bgQ", "Model1.Model11", "Model1.deco1",
      "Model1.deco2"},
     {"menuBut2", "bgMc", "finaltext3"}},
    {7,
     "finalPage",
     {"bgMc", "bgQ", "bgM1", "Model1", "finaltext3", "replayBut", "moregames4", "starMc", "giftMc"},
     {"dragMc", "Loading", "menuBut3", "moregames2"}},
};

TEST_F(MainTimelineTest, EveryFrameHoldsTheInstancesTheGameFindsByName) {
  startMain();
  ASSERT_EQ(root().totalFrames(), 7);
  for (const FrameCase& fc : kFrames) {
    SCOPED_TRACE("frame " + std::to_string(fc.frame));
    root().gotoAndStop(fc.frame);
    EXPECT_EQ(root().currentLabel(), fc.label);
    for (const auto& name : fc.present) EXPECT_NE(find(name), nullptr) << name;
    for (const auto& name : fc.absent) EXPECT_EQ(find(name), nullptr) << name;
    // The persistent clips first appear on frame 2; the row for frame 1 lists two of them as
    // absent.
    if (fc.frame >= 2)
      for (const auto& name : kPersistent) EXPECT_NE(find(name), nullptr) << name;
  }
}

TEST_F(MainTimelineTest, EachFrameAsksForItsSetUpOnArrival) {
  startMain();
  EXPECT_EQ(game.calls, std::vector<std::string>{"frame1"});
  // The jumps go forward (3, 7), back (2) and forward again (6). No tick comes between jump and
  // check, so the call must be made within gotoAndStop itself.
  for (int f : {3, 7, 2, 6}) {
    root().gotoAndStop(f);
    EXPECT_EQ(game.calls.back(), "frame" + std::to_string(f));
  }
}

TEST_F(MainTimelineTest, SharedClipsStayOneObjectWithTheirStateAcrossScenes) {
  startMain();
  root().gotoAndStop(2);
  std::vector<Clip*> first;
  for (const auto& name : kPersistent) first.push_back(find(name));
  // These two changes back up the pointer comparison: a rebuilt clip could land at the same
  // address, but it would not carry the changed frame and visibility.
  must("snd_mc").gotoAndStop(2);  // music off
  must("closeBtn").setVisible(false);
  for (int f = 3; f <= 7; ++f) {
    root().gotoAndStop(f);
    for (size_t i = 0; i < kPersistent.size(); ++i) EXPECT_EQ(find(kPersistent[i]), first[i]) << kPersistent[i] << " on " << f;
  }
  EXPECT_EQ(must("snd_mc").currentFrame(), 2);
  EXPECT_FALSE(must("closeBtn").visible());
  // And back round by Replay.
  root().gotoAndStop(2);
  EXPECT_EQ(find("closeBtn"), first[0]);
}

TEST_F(MainTimelineTest, TheCursorIsOneClipThroughTheActivities) {
  startMain();
  root().gotoAndStop(4);
  Clip* cursor = find("dragMc");
  ASSERT_NE(cursor, nullptr);
  // A frame other than the first serves as a mark, so a cursor put back to its start between
  // activities would show.
  cursor->gotoAndStop(9);
  for (int f : {5, 6}) {
    root().gotoAndStop(f);
    EXPECT_EQ(find("dragMc"), cursor);
  }
  EXPECT_EQ(cursor->currentFrame(), 9);
}

TEST_F(MainTimelineTest, TheTreatsUnicornAndHerBackgroundCarryOnToTheClosingScreen) {
  startMain();
  root().gotoAndStop(6);
  Clip* model = find("Model1");
  Clip* bg = find("bgM1");
  Clip* veil = find("bgQ");
  // Must be fatal, since all three pointers are dereferenced further down when the clips are
  // moved.
  ASSERT_TRUE(model && bg && veil);
  must("Model1.deco1").gotoAndStop(3);  // as the treats scene dresses her
  root().gotoAndStop(7);
  EXPECT_EQ(find("Model1"), model);
  EXPECT_EQ(find("bgM1"), bg);
  EXPECT_EQ(find("bgQ"), veil);
  EXPECT_EQ(must("Model1.deco1").currentFrame(), 3);
  // The closing set-up moves them into bgMc; there they stay while the frame holds.
  Clip& stage = must("bgMc");
  // The order sets the stacking: each addChild puts its clip last, so the model ends up in front,
  // as the check on children().back() confirms. shared_from_this hands over shared ownership of a
  // clip already held elsewhere.
  for (Clip* c : {veil, bg, model}) stage.addChild(c->shared_from_this());
  ticks(5);
  EXPECT_EQ(find("bgMc.Model1"), model);
  EXPECT_EQ(find("bgMc.bgM1"), bg);
  EXPECT_EQ(stage.children().back().get(), model);
}

TEST_F(MainTimelineTest, TheLogoMovesTheMainTimelineOnAtItsFrame88) {
  startMain();
  // With 88 as the advance frame, 86 ticks take the logo from frame 1 to 87, one short of its
  // call. The next two ticks reach 88 and leave one for the main timeline to move.
  ticks(art::scenes::kLogoAdvanceFrame - 2);
  EXPECT_EQ(root().currentFrame(), 1);
  EXPECT_EQ(game.count("frame2"), 0);
  ticks(2);
  EXPECT_EQ(root().currentFrame(), 2);
  EXPECT_EQ(root().currentLabel(), "startPage");
  EXPECT_EQ(game.count("frame2"), 1);
  EXPECT_EQ(find("logo"), nullptr);
  // Thirty more ticks would run well past frame 2 if the recorder's stop on "frame2" had not held
  // the timeline.
  ticks(30);
  EXPECT_EQ(root().currentFrame(), 2) << "the title holds";
}

TEST_F(MainTimelineTest, ActivityIconsHaveThreeFramesAndRestOnTheFirst) {
  startMain();
  root().gotoAndStop(3);
  ticks(10);
  for (const char* name : {"iconMc1", "iconMc2", "iconMc3"}) {
    SCOPED_TRACE(name);
    Clip& icon = must(name);
    EXPECT_EQ(icon.totalFrames(), 3);
    EXPECT_EQ(icon.currentFrame(), 1);
    EXPECT_FALSE(icon.mouseChildren());
    // Centred on its origin, so hover feedback grows it evenly.
    const eng::Rect b = icon.stageBounds();
    EXPECT_NEAR(b.centre().x, icon.x(), 4);
    EXPECT_NEAR(b.centre().y, icon.y(), 6);
    // With mouseChildren off, the hit must be the icon itself and not a shape inside it.
    EXPECT_EQ(rt.stage().hitTest(icon.x(), icon.y()), &icon);
    // Ends on 1 so that going back to rest is covered too; the ticks after each jump show that the
    // icon does not play on by itself.
    for (int f : {2, 3, 1}) {
      icon.gotoAndStop(f);
      ticks(3);
      EXPECT_EQ(icon.currentFrame(), f);
    }
  }
}

TEST_F(MainTimelineTest, TheSceneRevealRestsEmptyPlaysOnceAndNeverTakesThePointer) {
  startMain();
  root().gotoAndStop(2);
  Clip& mask = must("maskanim");
  // The curtain is drawn in pieces: what the reveal shows is its whole subtree.
  const auto draws = [&mask] {
    eng::DisplayList shown;
    eng::buildDisplayList(mask, shown);
    return !shown.items.empty();
  };
  ticks(5);
  EXPECT_EQ(mask.currentFrame(), 1);
  EXPECT_FALSE(draws());
  mask.gotoAndPlay(2);
  ASSERT_TRUE(draws()) << "frame 2 covers the new scene";
  EXPECT_EQ(rt.stage().hitTest(400, 300), nullptr) << "presses pass through the curtain";
  // From frame 2 the last frame is kMaskFrames - 2 ticks away, so 12 ticks are left over in which
  // a looping clip would wrap round.
  ticks(art::scenes::kMaskFrames + 10);
  EXPECT_EQ(mask.currentFrame(), art::scenes::kMaskFrames);
  EXPECT_FALSE(draws());
}

TEST_F(MainTimelineTest, TheGiftBoxAsksForItsSoundAtFrame8AndHoldsOpenAt35) {
  // The gift box is the root here, so its frames are counted without the main timeline around it.
  start(art::scenes::giftBox());
  Clip& gift = root();
  ticks(5);
  EXPECT_EQ(gift.currentFrame(), 1);
  gift.play();
  // With the sound at frame 8, 6 ticks lead from frame 1 to 7, still silent; the single tick after
  // that lands on 8.
  ticks(art::scenes::kGiftSoundFrame - 2);
  EXPECT_EQ(game.count("giftsound"), 0);
  ticks(1);
  EXPECT_EQ(gift.currentFrame(), art::scenes::kGiftSoundFrame);
  EXPECT_EQ(game.count("giftsound"), 1);
  // Enough ticks to pass frame 35 and come round again if the box did not stop, which the
  // unchanged sound count also rules out.
  ticks(60);
  EXPECT_EQ(gift.currentFrame(), art::scenes::kGiftOpenFrame);
  EXPECT_EQ(game.count("giftsound"), 1);
}

TEST_F(MainTimelineTest, APressOnTheClosedGiftOpensIt) {
  startMain();
  root().gotoAndStop(7);
  Clip& gift = must("giftMc");
  // A point 30 units above the gift's own origin, turned into stage coordinates because the
  // pointer calls take those.
  const eng::Point p = gift.localToStage({0, -30});
  rt.stage().pointerDown(p.x, p.y);
  rt.stage().pointerUp(p.x, p.y);
  // Seven ticks bring a clip resting on frame 1 to frame 8, so the sound is heard only if the
  // press set it playing.
  ticks(art::scenes::kGiftSoundFrame - 1);
  EXPECT_EQ(game.count("giftsound"), 1);
}

TEST_F(MainTimelineTest, TheToolCursorParksEmptyWithAClearHotSpot) {
  startMain();
  root().gotoAndStop(4);
  Clip& cursor = must("dragMc");
  EXPECT_EQ(cursor.totalFrames(), art::scenes::kCursorFrames);
  // Parked to the right of the 800-wide stage, out of sight until something moves it.
  EXPECT_EQ(cursor.x(), 1200);
  ticks(3);
  EXPECT_EQ(cursor.currentFrame(), 1);
  EXPECT_FALSE(cursor.mouseEnabled());
  EXPECT_FALSE(cursor.mouseChildren());
  // First, middle and last frames: the hot spot must stay 24 wide and centred on the cursor's
  // position whichever tool is shown.
  for (int f : {1, 30, art::scenes::kCursorFrames}) {
    cursor.gotoAndStop(f);
    cursor.setPos(400, 300);
    const eng::Rect hot = must("dragMc.hitMc").stageBounds();
    EXPECT_NEAR(hot.width(), 24, 0.5) << "frame " << f;
    EXPECT_NEAR(hot.centre().x, 400, 0.5);
    EXPECT_NEAR(hot.centre().y, 300, 0.5);
  }
  cursor.gotoAndStop(1);
  // Only the cursor is ruled out, since something beneath it may rightly take the press.
  EXPECT_NE(rt.stage().hitTest(400, 300), &cursor) << "the cursor never takes a press";
}

TEST_F(MainTimelineTest, StarsRestInvisibleThenTwinkleOnAndOn) {
  startMain();
  root().gotoAndStop(2);
  Clip& stars = must("starMc");
  ticks(10);
  EXPECT_EQ(stars.currentFrame(), 1);
  EXPECT_TRUE(stars.children().empty());
  stars.gotoAndPlay(2);
  bool twinkled = false;
  for (int i = 0; i < 200; ++i) {
    rt.tick();
    // Once started, the loop must return to a later frame than 1, because frame 1 is the empty
    // rest.
    EXPECT_NE(stars.currentFrame(), 1);
    // Gathered over the whole run, as single frames may have no star showing.
    twinkled |= !stars.children().empty();
  }
  EXPECT_TRUE(twinkled);
}

TEST_F(MainTimelineTest, DecorativeClipsKeepOutOfThePointersWay) {
  startMain();
  root().gotoAndStop(3);
  Clip& debug = must("debugMc");
  EXPECT_FALSE(debug.visible());
  EXPECT_FALSE(debug.mouseEnabled());
  EXPECT_FALSE(debug.mouseChildren());
  Clip& cluster = must("sparkles");
  EXPECT_FALSE(cluster.mouseChildren());
  EXPECT_EQ(cluster.children().size(), 3u);
}

TEST(ArtLibraryIndex, FindsTheMainTimelineAndTheNamedScenePieces) {
  const auto& lib = art::symbols();
  for (const char* name : {"MainTimeline", "StudioLogo", "MaskAnim", "TitleLogo", "IconWash", "IconDecorate",
                           "IconTreats", "GiftBox", "ToolCursor", "ClosingStage", "CaptionBanner"})
    EXPECT_NE(lib.find(name), nullptr) << name;
}

// Render caches key on the drawing: a frame must show the very same drawing every time.
TEST(ArtLibraryIndex, EveryFrameShowsTheSameDrawingEachTimeItIsAsked) {
  for (const auto& [name, sym] : art::symbols().all()) {
    // Symbols without a drawing function have nothing to compare, and calling an empty one would
    // fail.
    if (!sym->drawing) continue;
    for (int f = 1; f <= sym->frames; ++f) ASSERT_EQ(sym->drawing(f), sym->drawing(f)) << name << " frame " << f;
  }
}

}  // namespace

// The window paints the opening frame's pictures while it opens: they must be the very
// pictures, under the very transforms, that the main timeline's first frame draws.
TEST_F(MainTimelineTest, TheOpeningFrameIsWhatTheFirstFrameDraws) {
  eng::Lookahead look;
  const std::vector<eng::Upcoming> opening = look.opening(*art::openingFrame());
  // Without this an empty list would skip the loop below and pass with nothing checked.
  ASSERT_FALSE(opening.empty());
  startMain();
  eng::DisplayList list;
  eng::buildDisplayList(root(), list);
  // The check runs one way: each picture painted ahead must be in the first frame, which may
  // itself draw more.
  for (const eng::Upcoming& u : opening) {
    const bool drawn = std::any_of(list.items.begin(), list.items.end(), [&](const eng::DisplayItem& it) {
      // The null test comes first because an item may carry no drawing. Scale and offset are
      // compared exactly, with no tolerance, so even a slight shift counts as a different picture.
      return it.drawing && it.drawing->id() == u.drawing->id() && it.matrix.a == u.matrix.a &&
             it.matrix.d == u.matrix.d && it.matrix.tx == u.matrix.tx && it.matrix.ty == u.matrix.ty;
    });
    EXPECT_TRUE(drawn) << "a picture painted ahead that the first frame does not draw";
  }
}
