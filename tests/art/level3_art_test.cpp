// The treats activity's art: the instance names, frames, labels and scripts the game drives,
// the eating clips' timeline callbacks, the strip's stops, the hit targets and cut arrows
// over what they stand for, and the treats in the hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "art/Library.h"
#include "art/level3/Layout.h"
#include "engine/Runtime.h"
#include "engine/display/Clip.h"

namespace {

using eng::Clip;
namespace layout = art::level3::layout;

struct Level3Call {
  std::string op, from;
  int frame;
};

// Records every call; like the game, a frame's set-up holds the main timeline.
struct Level3Recorder : eng::Controller {
  eng::Stage* stage = nullptr;
  std::vector<Level3Call> calls;
  void invoke(std::string_view op, Clip& from) override {
    calls.push_back({std::string(op), from.name(), from.currentFrame()});
    if (op.substr(0, 5) == "frame") stage->root().stop();
  }
  std::vector<std::string> from(const std::string& op) const {
    std::vector<std::string> out;
    for (const Level3Call& c : calls)
      if (c.op == op) out.push_back(c.from);
    return out;
  }
};

struct Level3 : ::testing::Test {
  eng::Runtime rt;
  Level3Recorder rec;
  Level3() {
    rec.stage = &rt.stage();
    rt.stage().setController(&rec);
    rt.stage().setRoot(art::symbols().find("MainTimeline"));
    rt.stage().root().gotoAndStop(layout::kScene);
  }
  Clip& clip(const std::string& path) {
    Clip* c = rt.stage().find(path);
    if (!c) throw std::runtime_error("missing clip " + path + " (found up to '" + rt.stage().root().resolvingPrefix(path) + "')");
    return *c;
  }
  bool has(const std::string& path) { return rt.stage().find(path) != nullptr; }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) rt.tick();
  }
  static eng::Point centre(const eng::Rect& r) { return {(r.x0 + r.x1) / 2, (r.y0 + r.y1) / 2}; }
  static bool inside(eng::Point p, const eng::Rect& r) { return p.x > r.x0 && p.x < r.x1 && p.y > r.y0 && p.y < r.y1; }
};

TEST_F(Level3, SceneClipsWaitWhereTheSetUpExpectsThem) {
  EXPECT_EQ(clip("").currentLabel(), "level3");
  for (const char* n : {"ldS", "drmSc", "thingsPanel.Mjj", "thingsPanel.Nss1", "thingsPanel.bss1", "screen2", "txtPanelS.nextButs1",
                        "cutPanel.itemMc6", "cutPanel.cutS", "cutPanel.knife", "arrMs", "dragarr2", "finaltxtS1.nextButW2",
                        "starMc", "Model1.foodMc", "Model1.Model11", "Model1.deco1.aa1", "Model1.deco2.aa1", "dragMc.hitMc"})
    EXPECT_TRUE(has(n)) << n;
  for (int k = 1; k <= 7; ++k) EXPECT_TRUE(has("thingsPanel.Mjj.itemMc" + std::to_string(k))) << k;
  // parked: wholly off the stage; the panels that start hidden are hidden
  EXPECT_EQ(clip("thingsPanel").y(), layout::kPanelParkedY);
  EXPECT_GE(clip("thingsPanel").stageBounds().y0, 600);
  EXPECT_EQ(clip("thingsPanel.Mjj").x(), layout::kStops[0]);
  EXPECT_EQ(clip("ldS").x(), layout::kEatParkedX);
  EXPECT_FALSE(clip("cutPanel").visible());
  EXPECT_FALSE(clip("finaltxtS1").visible());
  // on stage, the tray lies along the bottom, below her feet
  clip("thingsPanel").setY(layout::kPanelY);
  const eng::Rect tray = clip("thingsPanel").stageBounds();
  EXPECT_LE(tray.x0, 0);
  EXPECT_GE(tray.x1, 800);
  EXPECT_GE(tray.y0, layout::kModel.y);
  // the closing screen keeps none of the scene's own clips, and has its camera and flash
  rt.stage().root().gotoAndStop(layout::kScene + 1);
  for (const char* n : {"ldS", "drmSc", "thingsPanel", "screen2", "txtPanelS", "cutPanel", "arrMs", "dragarr2", "finaltxtS1"})
    EXPECT_FALSE(has(n)) << n;
  for (const char* n : {"cameraBut", "flashMc", "Model1.foodMc"}) EXPECT_TRUE(has(n)) << n;
}

// Every clip the game sends to a frame: its frame count and the labels it is sent to.
TEST_F(Level3, ClipsHaveTheFramesAndLabelsTheGameSends) {
  struct Case {
    std::string path;
    int frames;
    std::vector<std::pair<std::string, int>> labels;
  };
  const Case cases[] = {
      {"drmSc", 13, {{"end", 13}}},
      {"ldS", 11, {{"a1", 2}, {"a2", 3}, {"a3", 4}, {"a5", 5}, {"a6", 6}, {"a7", 7}, {"a8", 8}, {"a9", 9}, {"a10", 10}, {"a11", 11}}},
      {"Model1.foodMc", 11, {}},
      {"arrMs", 10, {}},
      {"dragarr2", 7, {}},
      {"screen2", 2, {}},
      {"thingsPanel.Nss1", 2, {}},
      {"thingsPanel.bss1", 2, {}},
      {"cutPanel.itemMc6", 5, {}},
      {"cutPanel.cutS", 3, {}},
      {"thingsPanel.Mjj.itemMc1", 3, {}},
      {"thingsPanel.Mjj.itemMc2", 2, {}},
      {"thingsPanel.Mjj.itemMc3", 2, {}},
      {"thingsPanel.Mjj.itemMc4", 3, {}},
      {"thingsPanel.Mjj.itemMc5", 3, {}},
      {"thingsPanel.Mjj.itemMc6", 5, {}},
      {"thingsPanel.Mjj.itemMc7", 2, {}},
  };
  for (const Case& c : cases) {
    Clip& k = clip(c.path);
    EXPECT_EQ(k.totalFrames(), c.frames) << c.path;
    EXPECT_EQ(k.currentFrame(), c.path == "thingsPanel.bss1" ? 2 : 1) << c.path << " rests where the game finds it";
    EXPECT_FALSE(k.isPlaying()) << c.path << " holds until the game sends it";
    for (const auto& [label, frame] : c.labels) EXPECT_EQ(k.symbol().frameOf(label), frame) << c.path << " " << label;
  }
  // children that live on some frames only
  struct Child {
    std::string parent, child;
    std::set<int> on;
  };
  std::vector<Child> children = {{"drmSc", "drk", {6}}, {"cutPanel.cutS", "cab", {2}}, {"cutPanel.cutS", "cab1", {3}}};
  for (int n = 1; n <= 9; ++n) children.push_back({"arrMs", "hitAc" + std::to_string(n), {n + 1}});
  for (const char* z : {"arrowhit1", "arrowhit4"}) children.push_back({"dragarr2", z, {2, 3, 4, 5, 6, 7}});
  for (const Child& c : children) {
    Clip& p = clip(c.parent);
    for (int f = 1; f <= p.totalFrames(); ++f) {
      p.gotoAndStop(f);
      EXPECT_EQ(p.child(c.child) != nullptr, c.on.count(f) == 1) << c.parent << "." << c.child << " on frame " << f;
    }
  }
  clip("drmSc").gotoAndStop(6);
  EXPECT_EQ(clip("drmSc.drk").totalFrames(), 5);
  clip("cutPanel.cutS").gotoAndStop(2);
  EXPECT_EQ(clip("cutPanel.cutS.cab").totalFrames(), 5);
  clip("cutPanel.cutS").gotoAndStop(3);
  EXPECT_EQ(clip("cutPanel.cutS.cab1").totalFrames(), 5);
}

// Each eating clip asks for the munch on its four bite frames and calls its step at frame 35,
// where it holds; the treat at her mouth is gone by then.
TEST_F(Level3, EatingClipsMunchOnTheirFramesAndCallTheirStepAtTheEnd) {
  struct Case {
    const char* label;
    std::set<int> munch;
    const char* step;
    int food;
  };
  const Case cases[] = {
      {"a1", {5, 11, 19, 27}, "funUU5", 7},   {"a2", {5, 11, 19, 27}, "funUU6", 4},   {"a3", {4, 10, 17, 25}, "funUU9", 2},
      {"a5", {5, 11, 19, 27}, "funUU10", 6},  {"a6", {5, 11, 19, 27}, "funUU24", 8},  {"a7", {5, 11, 19, 27}, "funUU27", 3},
      {"a8", {5, 11, 19, 27}, "funUU28", 5},  {"a9", {5, 11, 19, 27}, "funUU31", 9},  {"a10", {5, 11, 19, 27}, "funUU32", 10},
      {"a11", {5, 11, 19, 27}, "funUU35", 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    clip("Model1.foodMc").gotoAndStop(c.food);
    clip("ldS").gotoAndPlay(c.label);
    Clip& bite = clip("Model1.foodMc.bite");
    EXPECT_FALSE(bite.drawing()->inkBounds().empty()) << "the treat is at her mouth";
    EXPECT_TRUE(bite.stageBounds().overlaps(eng::Rect{layout::kMouth.x - 20, layout::kMouth.y - 20, layout::kMouth.x + 20, layout::kMouth.y + 20}));
    rec.calls.clear();
    ticks(50);
    Clip& eat = clip("ldS.eat");
    std::set<int> munched;
    std::vector<Level3Call> steps;
    for (const Level3Call& call : rec.calls) {
      if (call.op == "eatsound") munched.insert(call.frame);
      else steps.push_back(call);
    }
    EXPECT_EQ(munched, c.munch);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].op, c.step);
    EXPECT_EQ(steps[0].frame, 35);
    EXPECT_EQ(eat.currentFrame(), 35);
    EXPECT_FALSE(eat.isPlaying());
    EXPECT_EQ(clip("ldS").currentLabel(), c.label) << "ldS holds on its label";
    EXPECT_EQ(bite.currentFrame(), 35);
    EXPECT_TRUE(bite.drawing()->inkBounds().empty()) << "and eaten up";
  }
}

// Outside the treats scene the callbacks do nothing, but the clip still stops at 35.
TEST(Level3Guard, EatingClipsActOnlyInTheTreatsScene) {
  // ldS's own timeline as the root: its labels are never "level3"
  eng::Runtime other;
  Level3Recorder quiet;
  quiet.stage = &other.stage();
  other.stage().setController(&quiet);
  other.stage().setRoot(art::symbols().find("EatingClips"));
  other.stage().root().gotoAndPlay("a2");
  for (int i = 0; i < 45; ++i) other.tick();
  EXPECT_TRUE(quiet.calls.empty());
  Clip* eat = other.stage().find("eat");
  ASSERT_NE(eat, nullptr);
  EXPECT_EQ(eat->currentFrame(), 35);
  EXPECT_FALSE(eat->isPlaying());
}

TEST_F(Level3, PanelScriptsSetUpTheirButtons) {
  Clip& back = clip("thingsPanel.bss1");
  EXPECT_EQ(back.currentFrame(), 2);
  EXPECT_FALSE(back.buttonMode());
  EXPECT_FALSE(back.mouseChildren());
  const auto live = rec.from("liveButton");
  for (const char* b : {"Nss1", "nextButs1", "nextButW2"}) EXPECT_EQ(std::count(live.begin(), live.end(), b), 1) << b;
  EXPECT_EQ(std::count(live.begin(), live.end(), "bss1"), 0);
  EXPECT_FALSE(clip("txtPanelS").isPlaying());
}

// Each hit target lies over the thing it stands for; press targets take a press at their
// middle while the cut panel is open, drop targets let it through.
TEST_F(Level3, HitTargetsLieOverWhatTheyStandFor) {
  clip("cutPanel").setVisible(true);
  struct Case {
    int n;
    std::string over;  // the clip whose box holds the target's middle
    bool press;
  };
  const Case cases[] = {{2, "cutPanel.itemMc6", true}, {3, "cutPanel.cutS", false}, {4, "cutPanel.knife", true},
                        {5, "cutPanel.cutS.cab", true}, {6, "cutPanel.itemMc6", false}, {7, "cutPanel.itemMc6", true},
                        {8, "cutPanel.knife", true},    {9, "cutPanel.cutS.cab1", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE("hitAc" + std::to_string(c.n));
    clip("cutPanel.cutS").gotoAndStop(c.n == 9 ? 3 : 2);
    clip("arrMs").gotoAndStop(c.n + 1);
    Clip& target = clip("arrMs.hitAc" + std::to_string(c.n));
    const eng::Point mid = centre(target.stageBounds());
    EXPECT_TRUE(inside(mid, clip(c.over).stageBounds()));
    Clip* hit = rt.stage().hitTest(mid.x, mid.y);
    if (c.press) {
      ASSERT_NE(hit, nullptr);
      EXPECT_EQ(hit->name(), target.name());
    } else {
      EXPECT_TRUE(!hit || hit->name() != target.name());
    }
  }
  // the two carrots on the plate: the first above the second, each target on its own carrot
  clip("arrMs").gotoAndStop(3);
  const double first = centre(clip("arrMs.hitAc2").stageBounds()).y;
  clip("arrMs").gotoAndStop(8);
  const double second = centre(clip("arrMs.hitAc7").stageBounds()).y;
  EXPECT_LT(first, second);
  // her mouth: the treat held there lies in the drop target, and a carried treat brought
  // to her smile overlaps it
  clip("arrMs").gotoAndStop(2);
  const eng::Rect mouth = clip("arrMs.hitAc1").stageBounds();
  EXPECT_TRUE(inside(layout::kMouth, mouth));
  clip("Model1.foodMc").gotoAndStop(7);
  EXPECT_TRUE(mouth.overlaps(clip("Model1.foodMc").stageBounds()));
  EXPECT_EQ(rt.stage().hitTest(layout::kMouth.x, layout::kMouth.y) == &clip("arrMs.hitAc1"), false);
}

// Two clips are named itemMc6: only the strip's takes a press. The one on the cut panel
// lets it through to the panel, and while the shade is up it keeps the strip's from presses.
TEST_F(Level3, OnlyTheStripsCarrotsTakeAPress) {
  clip("thingsPanel").setY(layout::kPanelY);
  clip("thingsPanel.Mjj").setX(layout::kStops[2]);  // the carrots in the window
  const eng::Point strip = centre(clip("thingsPanel.Mjj.itemMc6").stageBounds());
  EXPECT_EQ(rt.stage().hitTest(strip.x, strip.y), &clip("thingsPanel.Mjj.itemMc6"));
  clip("screen2").gotoAndStop(2);
  clip("cutPanel").setVisible(true);
  EXPECT_EQ(rt.stage().hitTest(strip.x, strip.y), &clip("screen2"));
  for (int f = 1; f <= 5; ++f) {
    clip("cutPanel.itemMc6").gotoAndStop(f);
    const eng::Point plate = centre(clip("cutPanel.itemMc6").stageBounds());
    EXPECT_EQ(rt.stage().hitTest(plate.x, plate.y), &clip("cutPanel")) << "frame " << f;
  }
}

// Every cut arrow crosses the carrot on the board where its cut falls, long enough for a
// child's finger, each cut right of the one before; the second carrot's arrows are the first's.
TEST_F(Level3, CutArrowsCrossTheCarrotWhereItsCutsFall) {
  Clip& arrows = clip("dragarr2");
  EXPECT_TRUE(!arrows.drawing() || arrows.drawing()->inkBounds().empty()) << "frame 1 shows no arrow";
  std::vector<double> xs;
  for (int f = 2; f <= 7; ++f) {
    SCOPED_TRACE("dragarr2 frame " + std::to_string(f));
    arrows.gotoAndStop(f);
    clip("cutPanel.cutS").gotoAndStop(f <= 4 ? 2 : 3);
    Clip& piece = clip(f <= 4 ? "cutPanel.cutS.cab" : "cutPanel.cutS.cab1");
    piece.gotoAndStop((f - 2) % 3 + 1);  // the cuts made before this one
    const eng::Rect carrot = piece.stageBounds();
    const eng::Point start = centre(clip("dragarr2.arrowhit1").stageBounds());
    const eng::Point end = centre(clip("dragarr2.arrowhit4").stageBounds());
    EXPECT_LT(start.y, carrot.y0) << "starts above the carrot";
    EXPECT_GT(end.y, carrot.y1) << "ends below it";
    EXPECT_GE(end.y - start.y, 120);
    EXPECT_FALSE(clip("dragarr2.arrowhit1").overlaps(clip("dragarr2.arrowhit4"))) << "a stroke must travel";
    EXPECT_GT(start.x, carrot.x0);
    EXPECT_LT(start.x, carrot.x1);
    EXPECT_FALSE(arrows.drawing()->inkBounds().empty());
    xs.push_back(start.x);
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(xs[size_t(i)], xs[size_t(i + 3)]);
    if (i > 0) EXPECT_GT(xs[size_t(i)], xs[size_t(i - 1)]);
  }
}

// At every stop the strip shows whole items in the window and hides the rest under the
// tray's ends or off the stage, where a press cannot reach them (none stands cut in half
// at the window's edge); every item shows whole at some stop.
TEST_F(Level3, StripStopsShowWholeItemsAndHideTheRest) {
  clip("thingsPanel").setY(layout::kPanelY);
  std::set<int> seen;
  for (double stop : layout::kStops) {
    clip("thingsPanel.Mjj").setX(stop);
    int whole = 0;
    for (int k = 1; k <= 7; ++k) {
      const std::string name = "itemMc" + std::to_string(k);
      const eng::Rect b = clip("thingsPanel.Mjj." + name).stageBounds();
      const eng::Point mid = centre(b);
      Clip* hit = rt.stage().hitTest(mid.x, mid.y);
      if (b.x0 >= layout::kWindowL && b.x1 <= layout::kWindowR) {
        ++whole;
        seen.insert(k);
        ASSERT_NE(hit, nullptr);
        EXPECT_EQ(hit->name(), name) << "stop " << stop;
      } else {
        EXPECT_TRUE(b.x1 <= layout::kWindowL || b.x0 >= layout::kWindowR) << name << " cut by the window's edge at stop " << stop;
        if (mid.x > 0 && mid.x < 800) EXPECT_TRUE(!hit || hit->name() != name) << name << " hidden at stop " << stop;
      }
    }
    EXPECT_GE(whole, 2) << "stop " << stop;
  }
  EXPECT_EQ(seen.size(), 7u);
}

// Cursor frames 158..172: a picture round the hot spot on every frame; the same treat on the
// frames of its two servings, different things elsewhere; the knife's blade tip on the spot.
TEST_F(Level3, CursorFramesCarryTheirThingsOnTheHotSpot) {
  Clip& cursor = clip("dragMc");
  auto picture = [&](int f) {
    cursor.gotoAndStop(f);
    return cursor.drawing();
  };
  std::set<const eng::Drawing*> distinct;
  for (int f = 158; f <= 172; ++f) {
    SCOPED_TRACE("cursor frame " + std::to_string(f));
    const eng::DrawingPtr d = picture(f);
    ASSERT_TRUE(d);
    const eng::Rect box = d->inkBounds();
    EXPECT_TRUE(inside({0, 0}, box));
    EXPECT_GT(std::max(box.width(), box.height()), 60);
    distinct.insert(d.get());
  }
  EXPECT_EQ(distinct.size(), 15u);
  const eng::Rect knife = picture(163)->bounds();
  EXPECT_LT(knife.y0, -100) << "the knife stands up from its tip";
  EXPECT_LT(knife.y1, 20);
  EXPECT_TRUE(picture(157) == nullptr || picture(157)->inkBounds().empty());
}

// The photo flash rests empty, bursts white when played and ends empty, holding there.
TEST_F(Level3, ClosingScreenFlashBurstsAndFades) {
  rt.stage().root().gotoAndStop(layout::kScene + 1);
  Clip& flash = clip("flashMc");
  // The width of the white the flash shows, its veil's.
  auto white = [&flash] {
    const Clip* veil = flash.child("veil");
    return veil && veil->drawing() ? veil->drawing()->inkBounds().width() : 0.0;
  };
  EXPECT_FALSE(flash.isPlaying());
  EXPECT_EQ(white(), 0);
  flash.gotoAndPlay(2);
  EXPECT_GE(white(), 800);
  ticks(30);
  EXPECT_FALSE(flash.isPlaying());
  EXPECT_EQ(white(), 0);
  EXPECT_EQ(rt.stage().hitTest(400, 300) == &flash, false);
  Clip& camera = clip("cameraBut");
  EXPECT_EQ(rt.stage().hitTest(camera.x(), camera.y()), &camera);
}

}  // namespace
