// The decoration activity's art: the instance names, frames and scripts the game drives,
// the strips' stops, the held items, and the layers as the treats scene copies them.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/Library.h"
#include "art/level2/Level2.h"
#include "art/level2/Strips.h"
#include "art/unicorn/Unicorn.h"
#include "engine/Runtime.h"
#include "engine/display/Clip.h"

namespace {

using eng::Clip;

// Records just the "liveButton" requests and ignores every other op. The multiset keeps repeats,
// so a button that asks twice counts 2 and fails the tests that expect exactly 1.
struct Level2Recorder : eng::Controller {
  std::multiset<std::string> live;  // who asked to become a live button
  void invoke(std::string_view op, Clip& from) override {
    if (op == "liveButton") live.insert(from.name());
  }
};

// The real main timeline, sent to the decoration scene.
struct Level2 : ::testing::Test {
  eng::Runtime rt;
  Level2Recorder rec;
  Level2() {
    // The controller goes in before the root, so a script that runs while the timeline is set or
    // sent to its frame already has rec to call.
    rt.stage().setController(&rec);
    rt.stage().setRoot(art::symbols().find("MainTimeline"));
    // Frame 5 is the decoration scene, labelled "level2"; frame 6 is the treats scene that some
    // tests move on to.
    rt.stage().root().gotoAndStop(5);
  }
  // Looks up a dotted path from the root and throws when nothing is there, so a missing clip fails
  // the test with its path instead of a null dereference. Use has() where absence is a legitimate
  // answer.
  Clip& clip(const std::string& path) {
    Clip* c = rt.stage().find(path);
    if (!c) throw std::runtime_error("missing clip " + path);
    return *c;
  }
  bool has(const std::string& path) { return rt.stage().find(path) != nullptr; }
};

TEST_F(Level2, SceneClipsWaitWhereTheSetUpExpectsThem) {
  EXPECT_EQ(clip("").currentLabel(), "level2");
  for (const char* n : {"bgM", "Model", "iconMc", "SubPanel", "showbut", "menuBut2", "moregames2", "dragMc", "Loading"})
    EXPECT_TRUE(has(n)) << n;
  EXPECT_EQ(clip("iconMc").x(), 1000);
  EXPECT_EQ(clip("SubPanel").x(), 1000);
  EXPECT_EQ(clip("Model").x(), -600);
  // panels away are wholly off the stage, in view wholly on it
  for (const char* panel : {"iconMc", "SubPanel"}) {
    EXPECT_GE(clip(panel).stageBounds().x0, 800) << panel;
    clip(panel).setX(775);
    // This is stricter than the parked check: a left edge at 640 or more with x at 775 lets a
    // panel reach at most 135 left of its own origin, where parking at 1000 would allow 200.
    EXPECT_GE(clip(panel).stageBounds().x0, 640) << panel;
  }
  // she stands left of the panels, on the stage, once the intro brings her to x = 88
  clip("Model").setX(88);
  const eng::Rect m = clip("Model").stageBounds();
  EXPECT_GT(m.x0, 20);
  EXPECT_LT(m.x1, 660);
  EXPECT_GT(m.y0, 80);
  EXPECT_LT(m.y1, 600);
  rt.stage().root().gotoAndStop(6);
  for (const char* n : {"bgM", "Model", "iconMc", "SubPanel", "showbut"}) EXPECT_FALSE(has(n)) << n;
}

// Every layer: how many item frames, where "end" is, and where a new instance rests.
TEST_F(Level2, DecorationLayersHaveTheirItemFramesAndRestUndecorated) {
  struct Case {
    std::string path;
    int items;
    bool end;  // body and background layers rest on "end"; mane and tail layers on 1
  };
  std::vector<Case> cases = {{"Model.Model1.deco4", 7, true},  {"Model.Model1.deco7", 10, true},
                             {"Model.Model1.deco5", 5, true},  {"Model.Model1.deco8", 8, true},
                             {"Model.Model1.deco6", 8, true},  {"Model.Model1.deco88", 8, true},
                             {"Model.Model1.deco3", 9, true}};
  for (int leg = 1; leg <= 4; ++leg) cases.push_back({"Model.Model1.leg" + std::to_string(leg) + ".deco9", 8, true});
  for (int i = 10; i <= 14; ++i) cases.push_back({"bgM.deco" + std::to_string(i), 9, true});
  for (const Case& c : cases) {
    Clip& layer = clip(c.path);
    // "end" must come straight after the last item and also be the last frame: deco4 has 7 items,
    // so both numbers are 8.
    EXPECT_EQ(layer.symbol().frameOf("end"), c.items + 1) << c.path;
    EXPECT_EQ(layer.totalFrames(), c.items + 1) << c.path;
    // The resting label has to be read before the loop below, which moves the layer off it.
    EXPECT_EQ(layer.currentLabel(), "end") << c.path;
    // A frame counts as blank either with no drawing at all or with one whose ink box is empty.
    EXPECT_TRUE(!layer.drawing() || layer.drawing()->inkBounds().empty()) << c.path << ": end draws nothing";
    for (int k = 1; k <= c.items; ++k) {
      layer.gotoAndStop(k);
      // ASSERT rather than EXPECT, because the next line dereferences the drawing.
      ASSERT_TRUE(layer.drawing()) << c.path << " " << k;
      EXPECT_FALSE(layer.drawing()->inkBounds().empty()) << c.path << " item " << k << " shows something";
    }
  }
  for (const char* hair : {"Model.deco1", "Model.deco2"}) {
    for (int style = 1; style <= 4; ++style) {
      clip(hair).gotoAndStop(style);
      // Looked up afresh for every style, since sending the hair to another frame can put a
      // different aa1 there.
      Clip& aa1 = clip(std::string(hair) + ".aa1");
      EXPECT_EQ(aa1.totalFrames(), 9) << hair << " " << style;
      EXPECT_EQ(aa1.currentFrame(), 1);
      EXPECT_TRUE(!aa1.drawing() || aa1.drawing()->inkBounds().empty()) << "frame 1 is the bare hair";
      // Hair items start one frame later than body items: frame 1 is bare, so the 8 items sit on
      // frames 2 to 9, and frame 2 is the first item.
      for (int k = 2; k <= 9; ++k) {
        aa1.gotoAndStop(k);
        EXPECT_FALSE(aa1.drawing()->inkBounds().empty()) << hair << " style " << style << " item " << k;
      }
    }
  }
}

// What a drawing is made of: each shape's path length and the colours of its fill.
std::vector<uint32_t> fingerprint(const eng::Drawing& d) {
  // A flat list per shape: command count, fill colour, then any gradient stop colours. Coordinates
  // and elements that are not shapes are left out, so two drawings that differ only in position or
  // size give the same list and count as alike.
  std::vector<uint32_t> out;
  // Packs a colour as RGBA, so 255, 128, 0, 255 becomes 0xFF8000FF. The cast comes before the
  // shift because a channel narrower than int would be promoted to signed int, and a large red
  // would run into its sign bit.
  auto colour = [](eng::Color c) { return uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a; };
  for (const eng::Element& e : d.elements()) {
    const auto* shape = std::get_if<eng::ShapeEl>(&e);
    if (!shape) continue;
    out.push_back(uint32_t(shape->path.cmds().size()));
    out.push_back(colour(shape->fill.color));
    for (const eng::GradientStop& st : shape->fill.stops) out.push_back(colour(st.color));
  }
  return out;
}

TEST_F(Level2, ItemsOfOneKindDifferFromEachOther) {
  for (const char* path : {"Model.Model1.deco4", "Model.Model1.deco7", "Model.Model1.deco5", "Model.Model1.leg1.deco9",
                           "Model.Model1.deco8", "Model.Model1.deco6", "Model.Model1.deco88", "Model.Model1.deco3",
                           "bgM.deco10", "bgM.deco12"}) {
    Clip& layer = clip(path);
    // Two sets catch two kinds of repetition: seen finds one drawing object used on several
    // frames, looks finds separate objects built from the same shapes and colours.
    std::set<const eng::Drawing*> seen;
    std::set<std::vector<uint32_t>> looks;
    // Leaves out the closing "end" frame, which has no item: 8 frames on deco4 give 7 items.
    const int n = layer.totalFrames() - 1;
    for (int k = 1; k <= n; ++k) {
      layer.gotoAndStop(k);
      const eng::DrawingPtr d = layer.drawing();
      seen.insert(d.get());
      looks.insert(fingerprint(*d));
    }
    EXPECT_EQ(seen.size(), size_t(n)) << path;
    EXPECT_EQ(looks.size(), size_t(n)) << path << ": every item looks different";
  }
}

// The treats scene's unicorn is the same body, mane and tail, with the same frames.
TEST_F(Level2, TreatsCopiesShareTheSymbolsAndTheirFrameLayout) {
  // Takes the second placement in Model's symbol as the body, so the order of placements there
  // matters to this test. The shared pointer keeps the symbol alive after the timeline leaves
  // frame 5.
  const eng::SymbolPtr here = clip("Model").symbol().placements[1].symbol;
  rt.stage().root().gotoAndStop(6);
  ASSERT_TRUE(has("Model1.Model11"));
  EXPECT_EQ(&clip("Model1.Model11").symbol(), here.get());
  rt.stage().root().gotoAndStop(5);
  struct Pair {
    std::string mine, theirs;
  };
  std::vector<Pair> pairs = {{"Model.deco1", "Model1.deco1"}, {"Model.deco2", "Model1.deco2"}};
  for (const char* l : {"deco3", "deco4", "deco5", "deco6", "deco7", "deco8", "deco88", "leg1.deco9", "leg4.deco9"})
    pairs.push_back({std::string("Model.Model1.") + l, std::string("Model1.Model11.") + l});
  for (int i = 10; i <= 14; ++i) pairs.push_back({"bgM.deco" + std::to_string(i), "bgM1.deco" + std::to_string(i)});
  for (const Pair& p : pairs) {
    rt.stage().root().gotoAndStop(5);
    // Keeps the symbol's address, not the clip, because the clip belongs to frame 5 and the
    // timeline is about to leave it. One shared symbol means the same frames and labels, so these
    // need no separate comparison.
    const eng::Symbol* mine = &clip(p.mine).symbol();
    rt.stage().root().gotoAndStop(6);
    EXPECT_EQ(&clip(p.theirs).symbol(), mine) << p.theirs;
  }
}

// --- the panels

TEST_F(Level2, CategoryPanelWiresItsStripAndArrows) {
  rt.tick();
  Clip& panel = clip("iconMc");
  EXPECT_EQ(clip("iconMc.Mcc").y(), 18);
  Clip& back = clip("iconMc.boo1");
  // At the first stop there is nothing to scroll back to, so the back arrow shows frame 2, is no
  // button and never asks to be live, while the forward arrow Noo1 does.
  EXPECT_EQ(back.currentFrame(), 2);
  EXPECT_FALSE(back.buttonMode());
  EXPECT_FALSE(back.mouseChildren());
  EXPECT_EQ(clip("iconMc.Noo1").currentFrame(), 1);
  EXPECT_EQ(rec.live.count("Noo1"), 1u);
  EXPECT_EQ(rec.live.count("boo1"), 0u);
  for (int i = 1; i <= 10; ++i) {
    const std::string b = "butMc" + std::to_string(i);
    EXPECT_EQ(rec.live.count(b), 1u) << b;
    EXPECT_FALSE(clip("iconMc.Mcc." + b).mouseChildren()) << b;
  }
  EXPECT_EQ(panel.totalFrames(), 1);
}

TEST_F(Level2, ItemPanelFramesHoldTheirStripArrowsAndTools) {
  Clip& panel = clip("SubPanel");
  rt.tick();
  EXPECT_EQ(panel.totalFrames(), 16);
  // The tick would have advanced a playing clip, so still being on frame 1 shows that the panel is
  // stopped.
  EXPECT_EQ(panel.currentFrame(), 1) << "frame 1 holds";
  EXPECT_EQ(rec.live.count("clrbtn"), 1u);
  EXPECT_EQ(rec.live.count("clsbtn"), 1u);
  for (const auto& page : art::level2::itemPages()) {
    const std::string n = std::to_string(page.frame);
    panel.gotoAndStop(page.frame);
    // Checks all 16 sets of strip and arrows on every page, so one left over from another page is
    // caught as well as a missing one.
    for (int other = 1; other <= 16; ++other) {
      const std::string o = std::to_string(other);
      EXPECT_EQ(has("SubPanel.Mk" + o), other == page.frame) << "frame " << n << " Mk" << o;
      EXPECT_EQ(has("SubPanel.No" + o), other == page.frame);
      EXPECT_EQ(has("SubPanel.bo" + o), other == page.frame);
    }
    EXPECT_TRUE(has("SubPanel.clrbtn"));
    EXPECT_TRUE(has("SubPanel.clsbtn"));
    EXPECT_EQ(clip("SubPanel.Mk" + n).y(), page.strip.stops[0]) << "strip at its first stop";
    EXPECT_EQ(clip("SubPanel.bo" + n).currentFrame(), 2);
    EXPECT_FALSE(clip("SubPanel.bo" + n).buttonMode());
    // The record is not cleared between pages, so a count of 1 also means that no earlier page
    // registered the same name.
    EXPECT_EQ(rec.live.count("No" + n), 1u) << n;
    for (int k = 1; k <= page.strip.buttons; ++k) {
      const std::string item = art::level2::itemName(page.letter, k);
      EXPECT_TRUE(has("SubPanel.Mk" + n + "." + item)) << item;
      EXPECT_EQ(rec.live.count(item), 1u) << item;
    }
    // The name one past the last must be absent, which fixes the strip's length from above: with 7
    // buttons, an eighth would fail here.
    EXPECT_FALSE(has("SubPanel.Mk" + n + "." + art::level2::itemName(page.letter, page.strip.buttons + 1)));
  }
}

// The table of the item panel and the category strip, as the game's tables have them.
TEST(Level2Strips, PagesMatchTheCategoriesAndCursorFrames) {
  struct Row {
    int frame;
    char letter;
    int items, cursorBase;
    std::vector<double> stops;
  };
  // Written out as literals, so a change to the strips' table must be repeated here. Taken by
  // cursorBase, the ranges base + 1 to base + items join without gap or overlap: 'a' gives 23 to
  // 29, 'c' 30 to 34, 'f' 35 to 42, 'b' 43 to 52, and so on to 'o' at 140 to 148. Row 'p' has base
  // 0 and stands outside that run.
  const Row rows[] = {
      {1, 'a', 7, 22, {-150, -416, -511}},         {2, 'b', 10, 42, {-144, -410, -677, -767}},
      {3, 'c', 5, 29, {-152, -330}},               {4, 'd', 8, 68, {-150, -419, -600}},
      {5, 'e', 8, 52, {-150, -419, -600}},         {6, 'f', 8, 34, {-194, -463, -644}},
      {7, 'g', 8, 60, {-145, -414, -593}},         {8, 'h', 9, 76, {497, 195, -98, -400, -534}},
      {9, 'i', 9, 85, {460, 197, -87, -365, -494}}, {10, 'j', 9, 94, {455, 182, -87, -365, -494}},
      {11, 'k', 9, 103, {581, 304, 6, -301, -442}}, {12, 'l', 9, 112, {508, 226, -83, -392, -530}},
      {13, 'm', 9, 121, {497, 214, -85, -392, -531}}, {14, 'n', 9, 130, {508, 223, -86, -406, -547}},
      {15, 'o', 9, 139, {487, 205, -86, -385, -524}}, {16, 'p', 9, 0, {127, -148, -442}},
  };
  for (const Row& r : rows) {
    const auto& page = art::level2::itemPage(r.frame);
    EXPECT_EQ(page.letter, r.letter) << r.frame;
    EXPECT_EQ(page.strip.buttons, r.items) << r.frame;
    EXPECT_EQ(page.cursorBase, r.cursorBase) << r.frame;
    EXPECT_EQ(page.strip.stops, r.stops) << r.frame;
  }
  EXPECT_EQ(art::level2::categoryStrip().stops, (std::vector<double>{18, -264, -547, -644}));
}

// At every stop each button is wholly in the window or wholly under the cover, and every
// button is shown in the window at one stop at least; across, the buttons clear the window's
// rim and the stage's edge.
TEST(Level2Strips, EveryStopShowsWholeButtonsInTheWindow) {
  namespace col = art::level2::column;
  // The category strip comes first, so "strip 0" in a message is that one and "strip n" is entry n
  // - 1 of itemPages().
  std::vector<art::level2::Strip> strips = {art::level2::categoryStrip()};
  for (const auto& p : art::level2::itemPages()) strips.push_back(p.strip);
  int idx = 0;
  for (const auto& s : strips) {
    const double r = art::level2::buttonRadius(s), x = art::level2::buttonX(s);
    EXPECT_GE(x - r, col::kWindowLeft + 3) << "strip " << idx << " crosses the window's rim";
    EXPECT_LE(x + r, col::kStageEdge - 3) << "strip " << idx << " runs off the stage";
    std::set<int> shown;
    for (double stop : s.stops) {
      int inView = 0;
      for (int i = 1; i <= s.buttons; ++i) {
        // A button's place is the strip's stop plus its own offset within the strip, so a more
        // negative stop brings later buttons up into view.
        const double y = stop + art::level2::buttonY(s, i);
        // Both tests allow 2 units of slack: a button whose top is 2 above the window still counts
        // as inside, and one that shows 2 units at an edge still counts as hidden. Anything
        // between the two is cut in half and fails.
        const bool inside = y - r >= col::kWindowTop - 2 && y + r <= col::kWindowBottom + 2;
        const bool hidden = y + r <= col::kWindowTop + 2 || y - r >= col::kWindowBottom - 2;
        EXPECT_TRUE(inside || hidden) << "strip " << idx << " stop " << stop << " button " << i << " at " << y;
        if (inside) {
          shown.insert(i);
          ++inView;
        }
      }
      // The last stop must fill the window too, so its step may be shorter: the category strip
      // moves 282, 283 and then 97. Some buttons then show at two stops, which is why shown is a
      // set.
      EXPECT_EQ(inView, s.perView) << "strip " << idx << " stop " << stop;
    }
    EXPECT_EQ(int(shown.size()), s.buttons) << "strip " << idx;
    ++idx;
  }
}

// --- the hand

TEST_F(Level2, CursorHoldsEachItemOnItsFrameWithTheHotSpot) {
  Clip& cursor = clip("dragMc");
  EXPECT_EQ(cursor.currentFrame(), 1);
  std::set<const eng::Drawing*> pictures;
  // Frames 23 to 148 are the 126 cursor frames that the item pages' bases and counts cover, so a
  // change to either table moves these limits.
  for (int f = 23; f <= 148; ++f) {
    cursor.gotoAndStop(f);
    ASSERT_TRUE(cursor.drawing()) << f;
    const eng::Rect b = cursor.drawing()->bounds();
    EXPECT_FALSE(b.empty()) << f;
    EXPECT_NEAR(b.centre().x, 0, 2) << f << ": centred on the pointer";
    EXPECT_GE(std::max(b.width(), b.height()), 80) << f << ": big enough to see under a finger";
    EXPECT_TRUE(has("dragMc.hitMc")) << f;
    // Collected by address, so the count after the loop fails if two frames share one drawing.
    pictures.insert(cursor.drawing().get());
  }
  EXPECT_EQ(pictures.size(), 126u);
  for (int f : {1, 22, 149}) {
    cursor.gotoAndStop(f);
    const eng::DrawingPtr d = cursor.drawing();
    // Frames 1, 22 and 149 are the resting frame and the neighbours on either side of the run.
    // They may have a drawing of their own, as long as it is not one of the held items collected
    // above.
    const bool heldItem = d && !d->bounds().empty() && pictures.count(d.get());
    EXPECT_FALSE(heldItem) << f;
  }
}

}  // namespace
