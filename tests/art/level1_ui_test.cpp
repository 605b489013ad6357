// The first activity's controls and panels: the instance names and frames the game relies
// on, the tool cursor's frames, and the scripts that call the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/level1/ui/Level1Ui.h"
#include "engine/Runtime.h"
#include "engine/display/Clip.h"

namespace {

using eng::Clip;

// One script call as the controller received it, with the name of the calling clip and the frame
// that clip was on. The defaulted equality lets whole lists be compared, so a test checks the
// order and number of calls as well as their content.
struct Call {
  std::string op, from;
  int frame;
  bool operator==(const Call&) const = default;
};

// GoogleTest finds this overload by argument-dependent lookup and uses it to print a readable call
// in failure messages.
void PrintTo(const Call& c, std::ostream* os) { *os << c.op << " from " << c.from << " at " << c.frame; }

// Takes the game's place as the stage's controller: it carries nothing out and keeps the calls in
// order of arrival. Setting up Level1 already records some, so a test that needs only the calls of
// a later step clears `calls` first.
struct Recorder : eng::Controller {
  std::vector<Call> calls;
  void invoke(std::string_view op, Clip& from) override { calls.push_back({std::string(op), from.name(), from.currentFrame()}); }
  std::vector<Call> named(const std::string& op) const {
    std::vector<Call> out;
    for (const Call& c : calls)
      if (c.op == op) out.push_back(c);
    return out;
  }
  // Keeps repeats, so a count of 1 in a test shows that the button was made live once and not
  // again.
  std::vector<std::string> liveFrom() const {
    std::vector<std::string> out;
    for (const Call& c : named("liveButton")) out.push_back(c.from);
    return out;
  }
};

constexpr int kCursorFrames = 172;

// The tool cursor as the game has it: a picture of its own on every frame and the hot spot.
struct CursorArt {
  // The same drawing object is returned for each frame, so comparing pointers tells a frame that
  // still has the cursor's own picture from one that was given a tool.
  eng::DrawingPtr own = eng::Drawing::make();
  eng::SymbolPtr symbol;
  CursorArt() {
    auto c = eng::Symbol::make("TestCursor", kCursorFrames);
    c->drawBy([d = own](int) { return d; });
    auto hit = eng::Symbol::make("TestHit");
    auto box = eng::Drawing::make();
    box->fill(eng::Path().rect(-5, -5, 10, 10), eng::Paint::solid(eng::Color::hex(0xff0000)));
    hit->draw(box);
    c->place("hitMc", hit);
    c->stopAt(1);
    // Comes after the drawer and hitMc are set, since it extends a cursor that already has both:
    // frames 2 to 22 must get tool pictures and still hold the hot spot, while frames such as 1
    // and 23 go on returning `own`.
    art::level1::ui::addLevel1CursorFrames(*c);
    symbol = c;
  }
};

// A main timeline of four frames with the activity on frame 4, labelled `label` there.
struct Level1 {
  eng::Runtime rt;
  Recorder rec;
  CursorArt cursor;
  std::shared_ptr<eng::Symbol> main = eng::Symbol::make("TestMain", 4);

  // The controller is set before the root so that calls made while clips first appear are recorded
  // too. The root stops on frame 1, and the jump to frame 4 then brings the activity in. The label
  // matters: under "level2" the meters and the countdown must make no calls.
  explicit Level1(const char* label = "level1") {
    main->label(4, label);
    main->stopAt(1);
    art::level1::ui::placeLevel1(*main);
    // At x = 2800 the cursor is well to the right of the 800 wide stage, so it does not cover the
    // panels in hit tests.
    main->place("dragMc", cursor.symbol, eng::at(2800, 0));
    rt.stage().setController(&rec);
    rt.stage().setRoot(main);
    root().gotoAndStop(4);
  }
  Clip& root() { return rt.stage().root(); }
  // Throws instead of returning null, so a missing instance fails the test with its path in the
  // message. Tests that expect an instance to be absent use `has`.
  Clip& clip(const std::string& path) {
    Clip* c = rt.stage().find(path);
    if (!c) throw std::runtime_error("missing clip " + path);
    return *c;
  }
  bool has(const std::string& path) { return rt.stage().find(path) != nullptr; }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) rt.tick();
  }
};

// --- placement

TEST(Level1Placement, EveryInstanceLivesOnFrameFourOnlyInItsDepthOrder) {
  const std::vector<std::string> order = {"horseMc", "toolbox", "hintMc",      "loaderClip", "clockMc", "drmMc",
                                          "screen1", "stepPanel", "selectPanel", "finaltxtS",  "starMc"};
  Level1 s;
  std::vector<std::string> placed;
  for (const eng::Placement& p : s.main->placements) {
    // The fixture placed dragMc itself, so it does not belong to the list that placeLevel1 has to
    // produce.
    if (p.name == "dragMc") continue;
    placed.push_back(p.name);
    EXPECT_EQ(p.first, 4) << p.name;
    EXPECT_EQ(p.last, 4) << p.name;
  }
  EXPECT_EQ(placed, order);
  for (const auto& n : order) EXPECT_TRUE(s.has(n)) << n;
  EXPECT_TRUE(s.has("horseMc.horseMc1"));
  // Each range is frame 4 alone, so going back to frame 3 must remove the instances and not just
  // hide them.
  s.root().gotoAndStop(3);
  for (const auto& n : order) EXPECT_FALSE(s.has(n)) << n;
}

TEST(Level1Placement, SlidingPiecesWaitWhereTheGameParksThem) {
  Level1 s;
  EXPECT_EQ(s.clip("toolbox").x(), 1200);
  // in place, the tray's left edge is its origin and every tool fits the stage
  s.clip("toolbox").setX(659);
  EXPECT_NEAR(s.clip("toolbox").stageBounds().x0, 659, 3);  // its outline straddles the edge
  for (int i = 1; i <= 11; ++i) {
    const eng::Rect b = s.clip("toolbox.toolsMc" + std::to_string(i)).stageBounds();
    EXPECT_GE(b.x0, 659) << i;
    EXPECT_LE(b.x1, 800) << i;
    EXPECT_GE(b.y0, 90) << i;  // below the corner buttons
    EXPECT_LE(b.y1, 600) << i;
  }
  // the hint card above the meter in the left column
  s.clip("hintMc").gotoAndStop(2);
  s.clip("hintMc").setX(87);
  s.clip("loaderClip").gotoAndStop(2);
  s.clip("loaderClip").setX(88);
  // Both clips are blank on frame 1, so they had to be sent to frame 2 before these bounds could
  // mean anything. The hint must end above the meter's top, and both must fit in the column left
  // of x = 180.
  const eng::Rect hint = s.clip("hintMc").stageBounds(), meter = s.clip("loaderClip").stageBounds();
  EXPECT_GT(hint.x0, 0);
  EXPECT_LT(hint.x1, 180);
  EXPECT_GT(meter.x0, 0);
  EXPECT_LT(meter.x1, 180);
  EXPECT_LE(hint.y1, meter.y0);
  EXPECT_LT(meter.y1, 600);
}

// --- the toolbox

TEST(Toolbox, ElevenChunkyToolButtonsRestingIdle) {
  Level1 s;
  // Enough ticks for a button that was left playing to move off frame 1.
  s.ticks(8);
  for (int i = 1; i <= 11; ++i) {
    Clip& b = s.clip("toolbox.toolsMc" + std::to_string(i));
    EXPECT_EQ(b.totalFrames(), 6) << i;
    EXPECT_EQ(b.currentFrame(), 1) << i;
    EXPECT_FALSE(b.mouseChildren()) << i;
    const eng::Rect box = b.stageBounds();
    EXPECT_GE(box.width(), 60) << i;
    // The picture is centred on the clip's origin, to within 1.5 units.
    EXPECT_NEAR(box.centre().x, b.localToStage({0, 0}).x, 1.5) << i;
    EXPECT_NEAR(box.centre().y, b.localToStage({0, 0}).y, 1.5) << i;
  }
  EXPECT_FALSE(s.has("toolbox.toolsMc12"));
}

TEST(Toolbox, ReadyFramesLookAlikeAndGlowTheIdleAndInHandFramesDiffer) {
  Level1 s;
  for (int i = 1; i <= 11; ++i) {
    Clip& b = s.clip("toolbox.toolsMc" + std::to_string(i));
    const eng::DrawingPtr idle = b.drawing();
    EXPECT_EQ(b.child("glow"), nullptr);
    b.gotoAndStop(2);
    const eng::DrawingPtr ready = b.drawing();
    EXPECT_NE(ready, idle);
    // Frames 2, 4, 5 and 6 must return one shared drawing object, not merely similar ones. Frame 3
    // must differ from both that one and the idle one, and has no glow.
    for (int f : {4, 5, 6}) {
      b.gotoAndStop(f);
      EXPECT_EQ(b.drawing(), ready) << i << " frame " << f;
      EXPECT_NE(b.child("glow"), nullptr) << i << " frame " << f;
    }
    b.gotoAndStop(3);
    EXPECT_NE(b.drawing(), ready);
    EXPECT_NE(b.drawing(), idle);
    EXPECT_EQ(b.child("glow"), nullptr);
    // a ready button holds its frame while its glow pulses on its own
    b.gotoAndStop(2);
    s.ticks(5);
    EXPECT_EQ(b.currentFrame(), 2);
    // The glow is a child with its own playhead, so the ticks move it on while its parent stays on
    // frame 2.
    EXPECT_GT(b.child("glow")->currentFrame(), 1);
  }
}

// --- the tool cursor

TEST(ToolCursor, FramesTwoToTwentyTwoHoldTheHotSpotAndTheirDrivenClips) {
  Level1 s;
  Clip& cursor = s.clip("dragMc");
  EXPECT_EQ(cursor.totalFrames(), kCursorFrames);
  const std::set<int> comb = {6, 14, 22};
  for (int f = 2; f <= 22; ++f) {
    cursor.gotoAndStop(f);
    EXPECT_NE(cursor.child("hitMc"), nullptr) << f;
    // These checks work both ways: a driven clip must exist on its own frames and be absent from
    // the others in the range. For instance kk is there on 6, 14 and 22 and must be gone on 7.
    EXPECT_EQ(cursor.child("kk") != nullptr, comb.count(f) == 1) << f;
    EXPECT_EQ(cursor.child("dragani3") != nullptr, f == 4) << f;
    EXPECT_EQ(cursor.child("sciM") != nullptr, f == 7) << f;
    // each frame shows its tool, drawn by the cursor or by the clip of that frame
    EXPECT_NE(cursor.drawing(), s.cursor.own) << f;
    const eng::Rect box = cursor.stageBounds();
    // The twinkle is much smaller than a tool, so its ink need only be wider than 20, where the
    // other frames must be wider than 70.
    if (f == 15) {
      EXPECT_GT(cursor.drawing()->inkBounds().width(), 20);  // a twinkle on the fingertip
    } else {
      EXPECT_GT(box.width(), 70) << f;
    }
    // the working tip is at the origin, so the picture reaches the hot spot
    EXPECT_TRUE(box.inflated(12).contains(cursor.localToStage({0, 0}))) << f;
  }
  // The two neighbours of the range and the last frame: adding the tools must leave these with the
  // cursor's own picture.
  for (int f : {1, 23, kCursorFrames}) {
    cursor.gotoAndStop(f);
    EXPECT_EQ(cursor.drawing(), s.cursor.own) << f;
    EXPECT_EQ(cursor.child("kk"), nullptr) << f;
  }
}

TEST(ToolCursor, PicturesAreBuiltOnceAndShared) {
  Level1 s;
  // Asks the symbol's drawer directly, without a clip. Equal pointers on repeated calls mean that
  // the picture is not built again each time, and frames 8 and 11 share one object.
  const auto& draw = s.cursor.symbol->drawing;
  for (int f = 2; f <= 22; ++f) EXPECT_EQ(draw(f), draw(f)) << f;
  EXPECT_EQ(draw(8), draw(11));   // the shower, for its uses
  EXPECT_EQ(draw(6), draw(14));   // the comb
  EXPECT_NE(draw(8), draw(9));
}

TEST(ToolCursor, CombSparkleHoldsWhereverTheGameSendsIt) {
  Level1 s;
  Clip& cursor = s.clip("dragMc");
  cursor.gotoAndStop(6);
  Clip& kk = *cursor.child("kk");
  EXPECT_EQ(kk.totalFrames(), 2);
  s.ticks(4);
  EXPECT_EQ(kk.currentFrame(), 1);
  // Sent to its second frame, the sparkle must stay there too: a clip that stopped only on frame 1
  // would have gone back by the time four ticks are over.
  kk.gotoAndStop(2);
  s.ticks(4);
  EXPECT_EQ(kk.currentFrame(), 2);
  EXPECT_NE(kk.drawing(), nullptr);
}

// maxFrames is the most frames the clip may have, and it also sets how long the test lets it run.
struct AnimCase {
  const char* name;
  int cursorFrame;
  int maxFrames;
};
void PrintTo(const AnimCase& c, std::ostream* os) { *os << c.name; }

class ToolAnimation : public ::testing::TestWithParam<AnimCase> {};

TEST_P(ToolAnimation, RestsOnOnePlaysFromTwoAndComesBackToRest) {
  const AnimCase& ac = GetParam();
  Level1 s;
  Clip& cursor = s.clip("dragMc");
  cursor.gotoAndStop(ac.cursorFrame);
  Clip& a = *cursor.child(ac.name);
  s.ticks(3);
  EXPECT_EQ(a.currentFrame(), 1);
  EXPECT_GT(a.totalFrames(), 5);
  EXPECT_LE(a.totalFrames(), ac.maxFrames);
  a.gotoAndPlay(2);
  // Frame 2 is put in by hand because the loop records a frame only after a tick. With 14 frames,
  // 12 ticks lead from 2 to 14 and one more to 1, and the loop runs 16, so the clip has time to
  // rest. A set as large as totalFrames shows that no frame was skipped.
  std::set<int> seen = {2};
  for (int i = 0; i < ac.maxFrames + 2; ++i) {
    s.ticks(1);
    seen.insert(a.currentFrame());
  }
  EXPECT_EQ(a.currentFrame(), 1);
  EXPECT_FALSE(a.isPlaying());
  EXPECT_EQ(int(seen.size()), a.totalFrames());
}

// The last argument names each test after its clip, so a failure reads as dragani3 or sciM and not
// as an index.
INSTANTIATE_TEST_SUITE_P(Level1Ui, ToolAnimation,
                         ::testing::Values(AnimCase{"dragani3", 4, 14}, AnimCase{"sciM", 7, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- meters

TEST(Meters, LoaderFrameKPlusOneHoldsMeterKAlone) {
  Level1 s;
  Clip& holder = s.clip("loaderClip");
  EXPECT_EQ(holder.totalFrames(), 15);
  s.ticks(3);
  EXPECT_EQ(holder.currentFrame(), 1);
  EXPECT_TRUE(holder.children().empty());
  // Meter k lies on holder frame k + 1, because frame 1 is the empty one: ldM1 is on frame 2 and
  // ldM14 on frame 15, the last.
  for (int k = 1; k <= 14; ++k) {
    holder.gotoAndStop(k + 1);
    ASSERT_EQ(holder.children().size(), 1u) << k;
    Clip& m = *holder.child("ldM" + std::to_string(k));
    EXPECT_EQ(m.totalFrames(), k == 1 ? 180 : 200) << k;
    // A meter must not run by itself. It moves only when stepped or played, so ticks leave it on
    // frame 1.
    s.ticks(2);
    EXPECT_EQ(m.currentFrame(), 1) << k;
    EXPECT_FALSE(m.mouseEnabled()) << k;
  }
}

// Steps meter k from frame 1 to its end, as rubbing does, and returns what it asked for.
std::vector<Call> stepThrough(Level1& s, int k) {
  Clip& holder = s.clip("loaderClip");
  holder.gotoAndStop(k + 1);
  Clip& m = *holder.child("ldM" + std::to_string(k));
  // Cleared once the meter is on show, so that the list returned holds only what the stepping
  // caused.
  s.rec.calls.clear();
  // Goes past the end on purpose. A meter of 180 frames reaches its end in 179 steps and gets 183,
  // so the last four show that it neither wraps nor repeats a call.
  for (int i = 0; i < m.totalFrames() + 3; ++i) m.nextFrame();
  EXPECT_EQ(m.currentFrame(), m.totalFrames());
  return s.rec.calls;
}

TEST(Meters, SparkleSoundsFallOnTheListedFramesOnly) {
  const std::vector<int> common = {5, 15, 25, 35, 45, 55, 65, 75, 85, 94, 103, 114, 125, 135, 147, 156, 166, 174};
  Level1 s;
  for (int k = 1; k <= 14; ++k) {
    if (k == 13) continue;
    std::vector<int> want = common;
    // ldM1 is the short meter, ending at frame 180, and makes no call there. The others run to 200
    // and add three sounds, 21 in place of 18.
    if (k != 1) want.insert(want.end(), {180, 186, 193});
    std::vector<Call> expected;
    for (int f : want) expected.push_back({"spraysound", "ldM" + std::to_string(k), f});
    EXPECT_EQ(stepThrough(s, k), expected) << "ldM" << k;
  }
}

TEST(Meters, TheTailDryerMeterIsSilentAndEndsTheUse) {
  Level1 s;
  // The exact list also proves the silence: a single spraysound would make it differ.
  EXPECT_EQ(stepThrough(s, 13), (std::vector<Call>{{"funAA84", "ldM13", 200}}));
}

TEST(Meters, StopOnTheirLastFrameWhenPlayed) {
  Level1 s;
  for (int k : {1, 2, 13}) {
    Clip& holder = s.clip("loaderClip");
    holder.gotoAndStop(k + 1);
    Clip& m = *holder.child("ldM" + std::to_string(k));
    // Starts two frames short of the end, 198 for a meter of 200. Two ticks arrive there and the
    // other four would show a meter that loops back to frame 1.
    m.gotoAndPlay(m.totalFrames() - 2);
    s.ticks(6);
    EXPECT_EQ(m.currentFrame(), m.totalFrames()) << k;
    EXPECT_FALSE(m.isPlaying()) << k;
  }
}

TEST(Meters, FramePicturesAreBuiltOnceEach) {
  Level1 s;
  s.clip("loaderClip").gotoAndStop(3);
  const auto& draw = s.clip("loaderClip.ldM2").symbol().drawing;
  EXPECT_EQ(draw(57), draw(57));
  EXPECT_NE(draw(57), draw(58));
  EXPECT_NE(draw(1), draw(200));
}

// The clips are the same as in the other tests and only the label of the main frame differs, so
// the scripts must look at where the main timeline is before they call the game.
TEST(Meters, CallNothingOutsideTheActivity) {
  Level1 s("level2");
  EXPECT_TRUE(stepThrough(s, 2).empty());
  EXPECT_TRUE(stepThrough(s, 13).empty());
}

// --- hint card

TEST(HintCard, BlankOnOneAndOneAnimatedHintPerUseAfter) {
  Level1 s;
  Clip& h = s.clip("hintMc");
  EXPECT_EQ(h.totalFrames(), 16);
  EXPECT_FALSE(h.mouseEnabled());
  s.ticks(3);
  EXPECT_EQ(h.currentFrame(), 1);
  EXPECT_EQ(h.drawing(), nullptr);
  EXPECT_TRUE(h.children().empty());
  for (int f = 2; f <= 16; ++f) {
    h.gotoAndStop(f);
    EXPECT_NE(h.drawing(), nullptr) << f;
    ASSERT_EQ(h.children().size(), 1u) << f;
    const eng::Rect card = h.stageBounds();
    EXPECT_NEAR(card.width(), 150, 12) << f;
    // the tool moves along its gesture and stays on the card
    Clip& gesture = *h.children()[0];
    // Positions are cut to whole units, so a tremble within one unit does not count as movement.
    // Of 12 samples at least 5 must differ.
    std::set<std::pair<int, int>> spots;
    for (int i = 0; i < 12; ++i) {
      s.ticks(1);
      ASSERT_FALSE(gesture.children().empty()) << f;
      const Clip& tool = *gesture.children()[0];
      spots.insert({int(tool.x()), int(tool.y())});
      const eng::Rect box = tool.stageBounds();
      EXPECT_GE(box.x0, card.x0) << f;
      EXPECT_LE(box.x1, card.x1) << f;
    }
    EXPECT_GT(spots.size(), 4u) << f;
    // The hint's own playhead must have stayed on this frame while the gesture inside it moved.
    EXPECT_EQ(h.currentFrame(), f);
  }
}

// --- style panel

TEST(StylePanel, ManePageLivensItsButtonsAndHidesNext) {
  Level1 s;
  Clip& panel = s.clip("selectPanel");
  EXPECT_EQ(panel.totalFrames(), 2);
  EXPECT_FALSE(s.clip("selectPanel.nextbutM").visible());
  for (const char* n : {"nextbutM", "hairMc1", "hairMc2", "hairMc3", "hairMc4"}) {
    // No tick is needed before this: showing page 1 during set-up already ran the scripts that
    // make its buttons live.
    const auto live = s.rec.liveFrom();
    EXPECT_EQ(std::count(live.begin(), live.end(), n), 1) << n;
    EXPECT_NE(panel.child(n), nullptr) << n;
  }
  s.ticks(3);
  EXPECT_EQ(panel.currentFrame(), 1);
}

TEST(StylePanel, TailPageLivensItsOwnButtons) {
  Level1 s;
  Clip& panel = s.clip("selectPanel");
  s.rec.calls.clear();
  // Played and not stopped, so the page itself has to hold. A two-frame clip without a stop would
  // go from 2 to 1, 2 and 1 in the three ticks and fail the check below.
  panel.gotoAndPlay(2);
  s.ticks(3);
  EXPECT_EQ(panel.currentFrame(), 2);
  auto live = s.rec.liveFrom();
  // Sorted because the order in which the buttons become live does not matter here, while a
  // missing or doubled one still fails.
  std::sort(live.begin(), live.end());
  EXPECT_EQ(live, (std::vector<std::string>{"hairMs1", "hairMs2", "hairMs3", "hairMs4", "nextbutM1"}));
  EXPECT_FALSE(panel.child("nextbutM1")->visible());
  for (const char* gone : {"nextbutM", "hairMc1"}) EXPECT_EQ(panel.child(gone), nullptr) << gone;
}

TEST(StylePanel, StyleButtonsAreRoundCardsWithASelectedFrame) {
  Level1 s;
  s.clip("finaltxtS").setVisible(false);  // as the game's set-up leaves it
  for (int page = 1; page <= 2; ++page) {
    s.clip("selectPanel").gotoAndStop(page);
    for (int n = 1; n <= 4; ++n) {
      Clip& b = s.clip(std::string("selectPanel.") + (page == 1 ? "hairMc" : "hairMs") + std::to_string(n));
      EXPECT_EQ(b.totalFrames(), 2);
      EXPECT_FALSE(b.mouseChildren());
      const eng::Rect box = b.stageBounds();
      EXPECT_GE(box.width(), 110);
      EXPECT_NEAR(box.centre().x, b.localToStage({0, 0}).x, 2);
      const eng::DrawingPtr normal = b.drawing();
      b.gotoAndStop(2);
      EXPECT_NE(b.drawing(), normal);
      const eng::Point c = b.localToStage({0, 0});
      // The hit must be the button itself and not something inside it, which is why mouseChildren
      // is off. The closing panel is placed later than selectPanel and could take the hit, so it
      // was hidden first.
      EXPECT_EQ(s.rt.stage().hitTest(c.x, c.y), &b);
    }
  }
}

// --- step cards

TEST(StepPanel, EachCardLivensItsOwnNextButton) {
  struct Card {
    int frame;
    const char* next;
  };
  // Card 1 comes last because the panel already rests on it: arriving from card 5 is a real change
  // of frame, so its button is made live again after the calls are cleared.
  const Card cards[] = {{3, "nextBut2"}, {4, "nextBut3"}, {5, "nextBut4"}, {1, "nextBut1"}};
  Level1 s;
  Clip& panel = s.clip("stepPanel");
  EXPECT_EQ(panel.totalFrames(), 5);
  for (const Card& c : cards) {
    s.rec.calls.clear();
    panel.gotoAndStop(c.frame);
    // Compares the whole list, so a card that also made another button live, or its own one twice,
    // would fail.
    EXPECT_EQ(s.rec.liveFrom(), std::vector<std::string>{c.next}) << c.frame;
    for (int n = 1; n <= 4; ++n) {
      const std::string name = "nextBut" + std::to_string(n);
      EXPECT_EQ(panel.child(name) != nullptr, name == c.next) << c.frame << " " << name;
    }
  }
  // Frame 2 is the panel's empty frame, without card or buttons.
  panel.gotoAndStop(2);
  EXPECT_TRUE(panel.children().empty());
  EXPECT_EQ(panel.drawing(), nullptr);
}

TEST(StepPanel, RestsOnCardOne) {
  Level1 s;
  s.ticks(4);
  EXPECT_EQ(s.clip("stepPanel").currentFrame(), 1);
  const auto live = s.rec.liveFrom();
  EXPECT_EQ(std::count(live.begin(), live.end(), "nextBut1"), 1);
}

// --- closing panel, veil, bubble, sparkle

TEST(ClosingPanel, MakesItsNextButtonLiveOnItsFirstFrame) {
  Level1 s;
  // The panel is built with the rest of frame 4, so its button is already live before any tick.
  const auto live = s.rec.liveFrom();
  EXPECT_EQ(std::count(live.begin(), live.end(), "nextButW1"), 1);
  Clip& b = s.clip("finaltxtS.nextButW1");
  EXPECT_GE(b.stageBounds().width(), 80);
  const eng::Rect card = s.clip("finaltxtS").stageBounds();
  EXPECT_GE(card.x0, 0);
  EXPECT_LE(card.y1, 600);
}

struct TwoFrameCase {
  const char* name;
  bool firstShows;  // which frame has the picture
};
void PrintTo(const TwoFrameCase& c, std::ostream* os) { *os << c.name; }

class ShowHide : public ::testing::TestWithParam<TwoFrameCase> {};

TEST_P(ShowHide, OneFrameShowsTheOtherIsEmptyAndItHolds) {
  const TwoFrameCase& tc = GetParam();
  Level1 s;
  Clip& c = s.clip(tc.name);
  EXPECT_EQ(c.totalFrames(), 2);
  s.ticks(3);
  EXPECT_EQ(c.currentFrame(), 1);
  // A picture may be the clip's own drawing or lie in its children, so either counts as showing
  // something and an empty frame must have neither.
  auto shows = [&] { return c.drawing() != nullptr || !c.children().empty(); };
  EXPECT_EQ(shows(), tc.firstShows);
  c.gotoAndStop(2);
  s.ticks(3);
  EXPECT_EQ(c.currentFrame(), 2);
  EXPECT_EQ(shows(), !tc.firstShows);
}

// drmMc is the odd one out: it shows its picture at rest and is emptied by frame 2, while the
// other three are blank until sent there.
INSTANTIATE_TEST_SUITE_P(Level1Ui, ShowHide,
                         ::testing::Values(TwoFrameCase{"drmMc", true}, TwoFrameCase{"screen1", false},
                                           TwoFrameCase{"clockMc", false}, TwoFrameCase{"starMc", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Veil, CoversTheStageBehindThePanels) {
  Level1 s;
  s.clip("screen1").gotoAndStop(2);
  const eng::Rect b = s.clip("screen1").stageBounds();
  // The edges are compared exactly: a veil short of an edge would leave a strip uncovered, and one
  // that is larger fails as well.
  EXPECT_EQ(b.x0, 0);
  EXPECT_EQ(b.y0, 0);
  EXPECT_EQ(b.x1, 800);
  EXPECT_EQ(b.y1, 600);
}

TEST(EndSparkle, TwinklesOnceStarted) {
  Level1 s;
  Clip& star = s.clip("starMc");
  star.gotoAndPlay(2);
  s.ticks(10);
  EXPECT_EQ(star.currentFrame(), 2);
  EXPECT_GT(star.children().size(), 6u);
  // The star clip stands on frame 2 while its children, the twinkles, keep their own playheads
  // running.
  EXPECT_TRUE(star.children()[0]->isPlaying());
}

// --- the waiting clock

TEST(WaitClock, CountdownRunsByItselfAndCallsTheGameOnItsFrames) {
  Level1 s;
  Clip& clock = s.clip("clockMc");
  clock.gotoAndStop(2);
  // Taken by position, since the test does not rely on the countdown's instance name and reads it
  // from the clip for the expected calls.
  Clip& countdown = *clock.children().at(0);
  EXPECT_EQ(countdown.totalFrames(), 100);
  s.rec.calls.clear();
  // From frame 1 the countdown needs 99 ticks to reach frame 100. The 21 left over show that it
  // stops there and calls funAA15 once only.
  s.ticks(120);
  const std::string n = countdown.name();
  EXPECT_EQ(s.rec.calls, (std::vector<Call>{{"timer1sound", n, 2}, {"timesoundChannelStop", n, 98}, {"funAA15", n, 100}}));
  EXPECT_EQ(countdown.currentFrame(), 100);
  EXPECT_FALSE(countdown.isPlaying());
}

TEST(WaitClock, CountdownIsSilentOutsideTheActivity) {
  Level1 s("level2");
  s.clip("clockMc").gotoAndStop(2);
  s.rec.calls.clear();
  // More than the 99 ticks the countdown needs, so the run passes frames 2, 98 and 100, where
  // calls would be made inside the activity.
  s.ticks(110);
  EXPECT_TRUE(s.rec.calls.empty());
}

}  // namespace
