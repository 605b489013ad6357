// The shared controls and panels: the names and frames the game relies on, what takes the
// pointer, and the scripts that call the game.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <set>
#include <string>
#include <vector>

#include "art/ui/Ui.h"
#include "engine/Runtime.h"
#include "engine/display/Clip.h"
#include "engine/render/SdlTextureCache.h"

namespace {

using eng::Clip;
using eng::Rect;
using eng::SymbolPtr;

// Keeps the names of the operations in the order they are called; the calling clip is not
// recorded.
struct UiRecorder : eng::Controller {
  std::vector<std::string> ops;
  void invoke(std::string_view op, Clip&) override { ops.emplace_back(op); }
};

// A runtime whose root holds `sym` under `name` at (x, y), with a recording controller.
struct Scene {
  eng::Runtime rt;
  UiRecorder calls;
  Scene(const std::string& name, SymbolPtr sym, double x = 0, double y = 0) {
    auto root = eng::Symbol::make("TestRoot");
    root->place(name, std::move(sym), eng::at(x, y));
    // The controller goes in before the root, so an operation called while the root is being set
    // up is recorded too.
    rt.stage().setController(&calls);
    rt.stage().setRoot(root);
  }
  Clip& clip(const std::string& path) {
    Clip* c = rt.stage().find(path);
    // Throwing ends the test at once with the path in the message, so callers can use the
    // reference without a check of their own.
    if (!c) throw std::runtime_error("missing clip " + path);
    return *c;
  }
  // Press and release at the same point with no tick between them.
  void click(eng::Point p) {
    rt.stage().pointerDown(p.x, p.y);
    rt.stage().pointerUp(p.x, p.y);
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) rt.tick();
  }
};

void expectSameBox(const Rect& a, const Rect& b) {
  EXPECT_NEAR(a.x0, b.x0, 1e-9);
  EXPECT_NEAR(a.y0, b.y0, 1e-9);
  EXPECT_NEAR(a.x1, b.x1, 1e-9);
  EXPECT_NEAR(a.y1, b.y1, 1e-9);
}

// The edges count as inside, so a box from 0 to 800 across still passes.
bool onStageArea(const Rect& r) { return r.x0 >= 0 && r.y0 >= 0 && r.x1 <= 800 && r.y1 <= 600; }

// --- buttons

struct ButtonCase {
  const char* name;
  SymbolPtr (*make)();
  // Allowed range for the width of the whole button, in stage units.
  double minAcross, maxAcross;
};

// GoogleTest finds this by its name and prints the case's name in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }

class Buttons : public ::testing::TestWithParam<ButtonCase> {};

TEST_P(Buttons, AreCachedCentredChunkyAndOneObject) {
  const ButtonCase& bc = GetParam();
  // Two calls must give the same pointer: the symbol is built once and shared.
  ASSERT_EQ(bc.make(), bc.make());
  Scene s("b", bc.make(), 400, 300);
  Clip& b = s.clip("b");
  // With the children out of the pointer's reach, a hit on any inner part is reported as the
  // button itself, which the hit tests below compare against.
  EXPECT_FALSE(b.mouseChildren());
  const Rect box = b.stageBounds();
  EXPECT_NEAR(box.centre().x, 400, 1.5);
  EXPECT_NEAR(box.centre().y, 300, 1.5);
  EXPECT_GE(box.width(), bc.minAcross);
  EXPECT_LE(box.width(), bc.maxAcross);
  EXPECT_EQ(s.rt.stage().hitTest(400, 300), &b);
  // Near the rim still counts; just outside does not.
  EXPECT_EQ(s.rt.stage().hitTest(400 + box.width() / 2 - 3, 300), &b);
  // For a button 130 wide the right edge is at 465, so this probes 468. Nothing else is on the
  // stage, so the result must be null.
  EXPECT_EQ(s.rt.stage().hitTest(400 + box.width() / 2 + 3, 300), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Ui, Buttons,
                         ::testing::Values(ButtonCase{"play", art::ui::playButton, 120, 140},
                                           ButtonCase{"moreGames", art::ui::moreGamesButton, 75, 90},
                                           ButtonCase{"replay", art::ui::replayButton, 100, 120},
                                           ButtonCase{"menu", art::ui::menuButton, 70, 85},
                                           ButtonCase{"close", art::ui::closeButton, 55, 70},
                                           ButtonCase{"next", art::ui::nextButton, 85, 100},
                                           ButtonCase{"panelClose", art::ui::panelCloseButton, 55, 70}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- sound toggles

struct ToggleCase {
  const char* name;
  SymbolPtr (*make)();
  // Name of the child clip that must take the pointer in place of the toggle.
  const char* part;
};

void PrintTo(const ToggleCase& c, std::ostream* os) { *os << c.name; }

class Toggles : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(Toggles, RestOnFrameOneWithTheirPartCoveringTheButtonOnBothFrames) {
  const ToggleCase& tc = GetParam();
  ASSERT_EQ(tc.make(), tc.make());
  Scene s("t", tc.make(), 700, 60);
  Clip& t = s.clip("t");
  EXPECT_EQ(t.totalFrames(), 2);
  // The opposite of the plain buttons: here the pointer must reach the part inside.
  EXPECT_TRUE(t.mouseChildren());
  // A two-frame clip left playing would flip during these ticks, so staying on frame 1 shows that
  // it holds.
  s.ticks(3);
  EXPECT_EQ(t.currentFrame(), 1);

  Clip* part = t.child(tc.part);
  ASSERT_NE(part, nullptr);
  for (int frame : {1, 2}) {
    SCOPED_TRACE(frame);
    t.gotoAndStop(frame);
    // Compares addresses: changing frame must keep the same child, so a reference to it outlives
    // the switch between on and off.
    ASSERT_EQ(t.child(tc.part), part) << "the part lives on both frames as one clip";
    expectSameBox(part->stageBounds(), t.stageBounds());
    EXPECT_EQ(s.rt.stage().hitTest(700, 60), part);
    // Three units inside the left edge, to show that the part takes presses out to the rim and not
    // just in the middle.
    EXPECT_EQ(s.rt.stage().hitTest(700 - t.stageBounds().width() / 2 + 3, 60), part);
  }
  // Compares the drawing objects, not their pixels.
  EXPECT_NE(t.symbol().drawing(1), t.symbol().drawing(2)) << "on and off look different";
}

INSTANTIATE_TEST_SUITE_P(Ui, Toggles,
                         ::testing::Values(ToggleCase{"music", art::ui::musicToggle, "snd1_mc"},
                                           ToggleCase{"effects", art::ui::effectsToggle, "snd1_mc1"}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- exit panel

TEST(ExitPanel, WiresItsButtonsToTheExitOperations) {
  Scene s("mcExitAnim", art::ui::exitPanel());
  Clip& panel = s.clip("mcExitAnim");
  EXPECT_EQ(panel.symbol().className, "ExitSubPanel");
  for (const char* name : {"Yes", "No"}) {
    Clip& b = s.clip(std::string("mcExitAnim.") + name);
    EXPECT_TRUE(b.buttonMode()) << name;
    EXPECT_FALSE(b.mouseChildren()) << name;
  }
  const auto yes = s.clip("mcExitAnim.Yes").stageBounds().centre();
  const auto no = s.clip("mcExitAnim.No").stageBounds().centre();

  s.click(no);
  // The record is not emptied between the two clicks, so the second check expects both names in
  // order. It also shows that each click calls its operation just once.
  EXPECT_EQ(s.calls.ops, std::vector<std::string>{"handleExitNo"});
  s.click(yes);
  EXPECT_EQ(s.calls.ops, (std::vector<std::string>{"handleExitNo", "handleExitYes"}));

  // Pressing one and letting go on the other is no click.
  s.calls.ops.clear();
  // Both buttons see half of a click here, and neither half may be enough.
  s.rt.stage().pointerDown(yes.x, yes.y);
  s.rt.stage().pointerUp(no.x, no.y);
  EXPECT_TRUE(s.calls.ops.empty());
}

TEST(ExitPanel, PressesStillReachTheStageHandlersAndTheVeilCoversTheStage) {
  Scene s("mcExitAnim", art::ui::exitPanel());
  std::vector<std::string> targets;
  // The handler sits on the stage, not on a button. It notes the name of the clip under each
  // press, or an empty string when there is none.
  s.rt.stage().on(eng::PointerType::Press, "scene", [&](const eng::PointerEvent& e) {
    targets.push_back(e.target ? e.target->name() : "");
  });
  const auto yes = s.clip("mcExitAnim.Yes").stageBounds().centre();
  s.rt.stage().pointerDown(yes.x, yes.y);
  s.rt.stage().pointerDown(5, 5);
  // The point (5, 5) lies on neither button, so the panel itself is the target: its veil catches
  // presses that would otherwise reach what is beneath.
  EXPECT_EQ(targets, (std::vector<std::string>{"Yes", "mcExitAnim"}));
  const Rect box = s.clip("mcExitAnim").stageBounds();
  EXPECT_LE(box.x0, 0);
  EXPECT_LE(box.y0, 0);
  EXPECT_GE(box.x1, 800);
  EXPECT_GE(box.y1, 600);
}

// --- carousel

constexpr double kPage1 = -265, kPage2 = -1692;

TEST(Carousel, HasTheNamedPartsTheGameLooksUp) {
  Scene s("ad_mc2", art::ui::carouselPanel());
  for (const char* name : {"close", "buttons_mc", "left_arrow", "right_arrow", "dots", "buttons_mc.bg"})
    EXPECT_NE(s.rt.stage().find(std::string("ad_mc2.") + name), nullptr) << name;
  for (int k = 0; k <= 10; ++k)
    EXPECT_NE(s.rt.stage().find("ad_mc2.buttons_mc.inside_" + std::to_string(k)), nullptr) << k;
  // The slots run from 0 to 10; an eleventh index must not resolve.
  EXPECT_EQ(s.rt.stage().find("ad_mc2.buttons_mc.inside_11"), nullptr);
  // The strip rests where its first page shows.
  EXPECT_DOUBLE_EQ(s.clip("ad_mc2.buttons_mc").x(), kPage1);

  Clip& dots = s.clip("ad_mc2.dots");
  EXPECT_EQ(dots.totalFrames(), 2);
  // Three ticks are enough for a playing two-frame clip to leave frame 1, so this shows that the
  // dots wait to be set.
  s.ticks(3);
  EXPECT_EQ(dots.currentFrame(), 1);
  EXPECT_NE(dots.symbol().drawing(1), dots.symbol().drawing(2));

  for (const char* name : {"close", "left_arrow", "right_arrow"}) {
    Clip& b = s.clip(std::string("ad_mc2.") + name);
    const auto c = b.stageBounds().centre();
    EXPECT_EQ(s.rt.stage().hitTest(c.x, c.y), &b) << name;
    EXPECT_TRUE(onStageArea(b.stageBounds())) << name;
  }
}

// Each page shows its own slots, whole, apart and pressable through the window, with the
// other page's slots off the stage.
TEST(Carousel, EachPageShowsItsSlotsInTheWindow) {
  // A position of the strip and the range of slots, both ends included, that it must bring into
  // view. The two ranges, 0 to 5 and 6 to 10, share no slot and cover all eleven.
  struct Page {
    double x;
    int first, last;
  };
  for (Page page : {Page{kPage1, 0, 5}, Page{kPage2, 6, 10}}) {
    SCOPED_TRACE(page.x);
    Scene s("ad_mc2", art::ui::carouselPanel());
    // Only the strip moves, from -265 to -1692 for the second page, which carries its slots 1427
    // units to the left.
    s.clip("ad_mc2.buttons_mc").setX(page.x);
    std::vector<Rect> shown;
    for (int k = 0; k <= 10; ++k) {
      Clip& slot = s.clip("ad_mc2.buttons_mc.inside_" + std::to_string(k));
      const Rect r = slot.stageBounds();
      if (k < page.first || k > page.last) {
        // A slot must be wholly past the left or the right edge; one peeping in by a single unit
        // fails.
        EXPECT_TRUE(r.x1 <= 0 || r.x0 >= 800) << "slot " << k << " of the other page is off the stage";
        continue;
      }
      EXPECT_TRUE(onStageArea(r)) << k;
      EXPECT_GE(r.width(), 150) << k;
      // Checking each new slot against those already kept covers every pair on the page once.
      for (const Rect& o : shown) EXPECT_FALSE(r.overlaps(o)) << k;
      shown.push_back(r);
      // A loaded picture is centred on the slot's origin, so the origin is the frame's centre.
      const auto origin = slot.localToStage({0, 0});
      EXPECT_NEAR(origin.x, r.centre().x, 4) << k;
      EXPECT_NEAR(origin.y, r.centre().y, 6) << k;
      // The hit must be the slot itself, so nothing drawn over the strip may take the press at its
      // centre.
      EXPECT_EQ(s.rt.stage().hitTest(origin.x, origin.y), &slot) << k;
    }
  }
}

// --- the overlay between activities

TEST(LoadingOverlay, RestsUnseenThenAsksForTheAdAndEndsItself) {
  Scene s("Loading", art::ui::loadingOverlay());
  Clip& l = s.clip("Loading");
  s.ticks(5);
  // Frame 1 is the resting state: no picture and nothing for the pointer to hit, so the overlay
  // can stay on the stage between uses.
  EXPECT_EQ(l.currentFrame(), 1);
  EXPECT_TRUE(l.drawing() == nullptr || l.drawing()->elements().empty());
  EXPECT_EQ(s.rt.stage().hitTest(400, 300), nullptr);

  l.gotoAndPlay(2);
  // gotoAndPlay(2) shows frame 2 at once and each tick moves on by one: 2 + 40 = 42.
  s.ticks(40);  // frame 42
  EXPECT_EQ(l.currentFrame(), 42);
  EXPECT_TRUE(s.calls.ops.empty());
  // Entering frame 43 asks for the ad. Nine more ticks reach 52 with the overlay still showing,
  // and the next one, on 53, hides and stops it.
  s.ticks(1);
  EXPECT_EQ(s.calls.ops, std::vector<std::string>{"showInterstitialAd"});
  s.ticks(9);  // frame 52
  EXPECT_TRUE(l.visible());
  s.ticks(1);
  EXPECT_EQ(l.currentFrame(), 53);
  EXPECT_EQ(s.calls.ops, (std::vector<std::string>{"showInterstitialAd", "loadingDone"}));
  EXPECT_FALSE(l.visible());
  EXPECT_FALSE(l.isPlaying());
  // Extra ticks must neither move the stopped clip nor repeat its calls.
  s.ticks(20);
  EXPECT_EQ(l.currentFrame(), 53);
  EXPECT_EQ(s.calls.ops.size(), 2u);

  // Shown and played again, it runs the same way.
  l.setVisible(true);
  l.gotoAndPlay(2);
  // Frame 2 plus 51 ticks is 53 again, so one full run adds the same two calls to the two already
  // recorded.
  s.ticks(51);
  EXPECT_EQ(s.calls.ops.size(), 4u);
  EXPECT_FALSE(l.visible());
}

// The pictures shown on each frame, in drawing order.
std::vector<const eng::Drawing*> picturesOf(const Clip& c) {
  std::vector<const eng::Drawing*> out;
  // A clip's own drawing comes before those of its children, and children are visited in order. It
  // is a std::function because the lambda has to call itself. The returned pointers own nothing
  // and serve only for comparison while the clips live.
  std::function<void(const Clip&)> walk = [&](const Clip& k) {
    if (auto d = k.drawing()) out.push_back(d.get());
    for (const auto& child : k.children()) walk(*child);
  };
  walk(c);
  return out;
}

TEST(LoadingOverlay, CoversTheStageOnceInAndBuildsEachPictureOnce) {
  Scene s("Loading", art::ui::loadingOverlay());
  Clip& l = s.clip("Loading");
  std::vector<std::vector<const eng::Drawing*>> first;
  for (int pass = 0; pass < 2; ++pass) {
    // Starts at 2 because frame 1 shows nothing; that is why frame f is kept at index f - 2.
    for (int f = 2; f <= l.totalFrames(); ++f) {
      SCOPED_TRACE(f);
      // The second pass visits the same frames again, and equal pointers there mean that the
      // drawings were reused rather than built anew.
      l.gotoAndStop(f);
      const auto pics = picturesOf(l);
      EXPECT_FALSE(pics.empty());
      if (pass == 0) first.push_back(pics);
      else EXPECT_EQ(pics, first[f - 2]) << "the same pictures every time";
      // From frame 12 on the overlay must reach past all four edges; before that it may still be
      // coming in.
      if (f >= 12) {
        const Rect b = l.stageBounds();
        EXPECT_TRUE(b.x0 <= 0 && b.y0 <= 0 && b.x1 >= 800 && b.y1 >= 600);
      }
    }
  }
  EXPECT_EQ(first[53 - 2], first[60 - 2]) << "after the end it keeps the last picture";
}

TEST(LoadingOverlay, ItsSheetIsHeldWholeAsItDropsAndOnceDownIsOpaqueOverTheWholeStage) {
  // Each band of the sheet is painted whole the first time it shows, so the drop makes no
  // picture again as more of it comes on the stage; once down, the bands together hide the
  // stage, so the window draws nothing beneath them while the overlay plays.
  Scene s("Loading", art::ui::loadingOverlay());
  Clip& l = s.clip("Loading");
  eng::SdlTextureCache cache(nullptr);
  // Twice the 800 by 600 stage in each direction, which matches the 2 passed to the cache below.
  cache.setOutputSize(1600, 1200);
  const Rect stage{0, 0, 800, 600};
  for (int f = 2; f <= 30; ++f) {
    SCOPED_TRACE(f);
    l.gotoAndStop(f);
    // Inverted, so that it counts as empty and the first opaque band replaces it instead of being
    // joined to it.
    Rect opaque{0, 0, -1, -1};
    for (const char* band : {"curtain", "curtainLow"}) {
      const Clip* sheet = l.child(band);
      ASSERT_NE(sheet, nullptr) << band;
      ASSERT_NE(sheet->drawing(), nullptr) << band;
      const Rect on = sheet->stageBounds();
      if (on.y1 <= 0) continue;  // not on the stage yet
      // The sheet only moves down: its local units are the stage's, shifted.
      const double dy = on.y0 - sheet->drawing()->bounds().y0;
      const Rect visible{stage.x0, stage.y0 - dy, stage.x1, stage.y1 - dy};
      const eng::CachedDrawing* c = cache.get(*sheet->drawing(), 2, 0, uint64_t(f), visible);
      ASSERT_NE(c, nullptr) << band;
      EXPECT_FALSE(c->clipped) << band << " held only in part";
      if (c->opaque.empty()) continue;
      const Rect o{c->opaque.x0, c->opaque.y0 + dy, c->opaque.x1, c->opaque.y1 + dy};
      // A join is taken only when the new band is at least as wide as the area so far and touches
      // or overlaps it vertically. Adding a band across a gap would make a box that claims to be
      // opaque where nothing is painted.
      if (opaque.empty()) opaque = o;
      else if (o.x0 <= opaque.x0 && o.x1 >= opaque.x1 && o.y0 <= opaque.y1 && o.y1 >= opaque.y0) opaque.add(o);
    }
    if (f >= 12)
      EXPECT_TRUE(opaque.x0 <= 0 && opaque.y0 <= 0 && opaque.x1 >= 800 && opaque.y1 >= 600)
          << opaque.x0 << "," << opaque.y0 << " " << opaque.x1 << "," << opaque.y1;
  }
}

// --- variant star

std::vector<int> starFrames(uint64_t seed, int count) {
  eng::Runtime rt;
  // Seeding comes before setRoot, so the draws the stars make once they are on the stage come from
  // this seed.
  rt.stage().random().reseed(seed);
  auto root = eng::Symbol::make("Stars");
  for (int i = 0; i < count; ++i) root->place("v" + std::to_string(i), art::ui::variantStar(), eng::at(50 + i * 60, 50));
  rt.stage().setRoot(root);
  for (int i = 0; i < 3; ++i) rt.tick();
  std::vector<int> frames;
  for (int i = 0; i < count; ++i) {
    Clip* c = rt.stage().find("v" + std::to_string(i));
    EXPECT_FALSE(c->isPlaying());
    frames.push_back(c->currentFrame());
  }
  return frames;
}

TEST(VariantStar, SettlesOnADrawnFrameThatTheSeedDecides) {
  EXPECT_EQ(art::ui::variantStar()->frames, 5);
  std::set<int> seen;
  // Twelve seeds of four stars give 48 draws. The seeds are fixed, so the check that all five
  // frames turn up gives the same result on every run.
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE(seed);
    const std::vector<int> frames = starFrames(seed, 4);
    for (int f : frames) {
      EXPECT_GE(f, 1);
      EXPECT_LE(f, 5);
      seen.insert(f);
    }
    // A second runtime with the same seed must settle on the same frames, so nothing carries over
    // from one run to the next.
    EXPECT_EQ(frames, starFrames(seed, 4));
  }
  EXPECT_EQ(seen.size(), 5u) << "every colour turns up";
}

TEST(VariantStar, FollowsTheGeneratorDraw) {
  eng::Random r(42);
  std::vector<int> expected;
  // A draw of 0.73 gives 3.65, cut to 3, so frame 4. Star i must use draw i: a star that drew
  // twice, or anything else drawing from the stage's generator first, would shift the rest.
  for (int i = 0; i < 6; ++i) expected.push_back(int(r.next() * 5) + 1);
  EXPECT_EQ(starFrames(42, 6), expected);
}

}  // namespace
