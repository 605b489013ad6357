/*
 * Sends pointer and key input to a stage holding a small tree of clips, and checks which clip is
 * hit, which handlers run and in what order. SetUp builds the tree, the tests change flags,
 * positions or handlers on it, and then call the stage's input methods directly. Handlers made by
 * rec append a line to the shared list seen, so comparing that list checks the order of delivery
 * as well as the targets. Tests of hits alone go through targetAt, which sends no event.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "fixtures.h"

namespace eng {
namespace {

// A root with a background, a button made of two parts, and a panel holding a child.
struct PointerTest : ::testing::Test {
  Runtime rt;
  // Bound to a member of rt, so rt has to stay declared above it.
  Stage& stage = rt.stage();
  std::vector<std::string> seen;

  // In stage units the left part covers x 100 to 150, the right part 150 to 200, both y 100 to
  // 150. The background is placed first and so lies beneath the rest.
  void SetUp() override {
    auto part = test::boxSymbol("Part", 50, 50);
    auto button = Symbol::make("Button");
    button->place("left", part, at(0, 0));
    button->place("right", part, at(50, 0));
    auto panel = Symbol::make("Panel");
    panel->draw(test::box(0, 0, 200, 200));
    panel->place("inner", test::boxSymbol("Inner", 50, 50), at(10, 10));
    auto root = Symbol::make("Root");
    root->place("bg", test::boxSymbol("Bg", 800, 600));
    root->place("panel", panel, at(300, 300));
    root->place("button", button, at(100, 100));
    stage.setRoot(root);
  }
  // The result of find is dereferenced unchecked, so p must name a clip that is in the tree at
  // that moment.
  Clip& c(const char* p) { return *stage.find(p); }
  PointerHandler rec(std::string who) {
    return [this, who](const PointerEvent& e) {
      seen.push_back(who + " " + pointerTypeName(e.type) + " " + (e.target ? e.target->path() : "stage"));
    };
  }
  // The root's path is empty, so it is given a name here to tell it from a null hit, which stands
  // for the stage itself.
  std::string targetAt(double x, double y) {
    Clip* t = stage.hitTest(x, y);
    return t ? (t->path().empty() ? "root" : t->path()) : "stage";
  }
};

TEST_F(PointerTest, HitRuleForFlagsAndVisibility) {
  struct Case {
    const char* name;
    std::function<void(PointerTest&)> setup;
    double x, y;
    const char* target;
  };
  // The points follow from the layout: 205 is just past the button's right edge at 200. With the
  // button scaled by 2 its right part covers x 200 to 300 and y 100 to 200, so (290, 190) falls
  // inside it.
  const std::vector<Case> cases = {
      {"a part takes the pointer", [](PointerTest&) {}, 110, 110, "button.left"},
      {"no mouseChildren: the button is one object", [](PointerTest& t) { t.c("button").setMouseChildren(false); }, 160, 110, "button"},
      {"mouseEnabled off on a part passes beneath", [](PointerTest& t) { t.c("button.left").setMouseEnabled(false); }, 110, 110, "bg"},
      {"one object that ignores the pointer passes beneath",
       [](PointerTest& t) { t.c("button").setMouseChildren(false); t.c("button").setMouseEnabled(false); }, 110, 110, "bg"},
      {"a container that ignores the pointer still lets its parts take it",
       [](PointerTest& t) { t.c("button").setMouseEnabled(false); }, 110, 110, "button.left"},
      {"hidden parent: its children never take the pointer", [](PointerTest& t) { t.c("panel").setVisible(false); }, 320, 320, "bg"},
      {"hidden child passes to its parent's drawing", [](PointerTest& t) { t.c("panel.inner").setVisible(false); }, 320, 320, "panel"},
      {"outside every drawing: the stage", [](PointerTest& t) { t.c("bg").setVisible(false); }, 700, 50, "stage"},
      {"a gap between drawings is not a hit", [](PointerTest& t) { t.c("bg").setVisible(false); }, 205, 110, "stage"},
      {"scaled parent: hit in stage units", [](PointerTest& t) { t.c("button").setScale(2); }, 290, 190, "button.right"},
  };
  for (const auto& k : cases) {
    // The previous case changed flags on the clips, so the tree is built anew before the next one.
    SetUp();
    k.setup(*this);
    EXPECT_EQ(targetAt(k.x, k.y), k.target) << k.name;
  }
}

// A veil painted per frame over a background: a pointer test paints its picture only when
// the veil, or the whole it is part of, could take the pointer.
TEST_F(PointerTest, PicturesThatCannotTakeThePointerAreNeverPaintedForIt) {
  struct Case {
    const char* name;
    bool sheetOn, veilOn, veilWhole;
    int paints;
    const char* target;
  };
  // The last two rows show that a whole decides for its parts: a sheet with its own flag off is
  // still painted when the veil takes the pointer, and one with its flag on is not when the veil
  // ignores it.
  const Case cases[] = {
      {"a sheet that takes the pointer", true, true, false, 1, "veil.sheet"},
      {"a sheet that ignores it", false, true, false, 0, "bg"},
      {"the sheet of a whole that takes it", false, true, true, 1, "veil"},
      {"the sheet of a whole that ignores it", true, false, true, 0, "bg"},
  };
  for (const Case& k : cases) {
    int paints = 0;
    auto sheet = Symbol::make("Sheet", 2);
    sheet->drawBy([&paints](Drawing& d, int) {
      ++paints;
      d.fill(Path().rect(0, 0, 100, 50), Paint::solid(Color::hex(0xffffff)));
    });
    sheet->pointer(k.sheetOn, true);
    auto veil = Symbol::make("Veil");
    veil->place("sheet", sheet);
    // The second argument lets children be targets, so veilWhole goes in inverted.
    veil->pointer(k.veilOn, !k.veilWhole);
    auto root = Symbol::make("Root");
    root->place("bg", test::boxSymbol("Bg", 800, 600));
    root->place("veil", veil, at(100, 100));
    stage.setRoot(root);
    EXPECT_EQ(targetAt(110, 110), k.target) << k.name;
    // Read after the hit test has run; a count of 0 also shows that building and placing the sheet
    // painted nothing.
    EXPECT_EQ(paints, k.paints) << k.name;
  }
}

// The target stays button.left all the way up, whichever clip's handler is running, and the
// release comes before the click.
TEST_F(PointerTest, PressReleaseClickBubbleToAncestorsThenTheStage) {
  c("button").on(PointerType::Press, "b", rec("button"));
  c("button.left").on(PointerType::Press, "l", rec("left"));
  c("button").on(PointerType::Click, "b", rec("button"));
  stage.on(PointerType::Press, "s", rec("stage"));
  stage.on(PointerType::Release, "s", rec("stage"));
  stage.pointerDown(110, 110);
  stage.pointerUp(110, 110);
  EXPECT_EQ(seen, (std::vector<std::string>{"left press button.left", "button press button.left",
                                            "stage press button.left", "stage release button.left",
                                            "button click button.left"}));
}

// Both points are inside the button but on different parts. The handler sits on the stage, where a
// click on either part would bubble to.
TEST_F(PointerTest, ClickNeedsPressAndReleaseOnTheSameTarget) {
  stage.on(PointerType::Click, "s", rec("stage"));
  stage.pointerDown(110, 110);
  stage.pointerUp(160, 110);
  EXPECT_TRUE(seen.empty());
}

// The first handler under a name stays: "two" is dropped, not swapped in.
TEST_F(PointerTest, RegisteringTwiceHasNoEffectAndRemovingWorks) {
  stage.on(PointerType::Press, "h", rec("one"));
  stage.on(PointerType::Press, "h", rec("two"));
  stage.pointerDown(10, 10);
  EXPECT_EQ(seen, (std::vector<std::string>{"one press bg"}));
  stage.off(PointerType::Press, "h");
  stage.pointerDown(10, 10);
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(PointerTest, HandlersMayRemoveThemselvesOthersAndTheirClipDuringDispatch) {
  stage.on(PointerType::Press, "a", [this](const PointerEvent&) {
    seen.push_back("a");
    stage.off(PointerType::Press, "a");
  });
  stage.on(PointerType::Press, "b", [this](const PointerEvent& e) {
    seen.push_back("b");
    stage.off(PointerType::Press, "c");  // removed before its turn: skipped
    // On the first press the target has already been detached by its own handler, so this removes
    // a clip with no parent. On the second press it takes away the background.
    if (e.target) e.target->removeFromParent();
    // A handler added during a dispatch waits for the next event. The second press adds "d" again
    // under the same name, which has no effect, so it runs once.
    stage.on(PointerType::Press, "d", [this](const PointerEvent&) { seen.push_back("d"); });
  });
  stage.on(PointerType::Press, "c", [this](const PointerEvent&) { seen.push_back("c"); });
  c("button.left").on(PointerType::Press, "self", [this](const PointerEvent& e) {
    seen.push_back("left");
    e.currentTarget->removeFromParent();
  });
  stage.pointerDown(110, 110);
  EXPECT_EQ(seen, (std::vector<std::string>{"left", "a", "b"}));
  seen.clear();
  stage.pointerDown(110, 110);  // the part is gone: the background takes it
  EXPECT_EQ(seen, (std::vector<std::string>{"b", "d"}));
}

TEST_F(PointerTest, AnOutHandlerMayTakeTheNextTargetOffTheTree) {
  // Moving from the left part to the right one: the left part's out handler removes the
  // right part, which the same move then reaches with over and move.
  c("button.left").on(PointerType::Out, "drop", [this](const PointerEvent&) {
    if (Clip* r = stage.find("button.right")) r->removeFromParent();
  });
  std::string lastMoveTarget;
  // The move's target is settled before the out event is sent, which is why the name still arrives
  // after the clip has left the tree.
  stage.on(PointerType::Move, "s", [&](const PointerEvent& e) { lastMoveTarget = e.target ? e.target->name() : ""; });
  stage.pointerMove(110, 110);
  stage.pointerMove(160, 110);
  EXPECT_EQ(stage.find("button.right"), nullptr);
  EXPECT_EQ(lastMoveTarget, "right");  // delivered to the removed clip, which lived on
}

// Out for the old target comes before over for the new one, and leaving the window sends an out
// with no over after it.
TEST_F(PointerTest, OverAndOutFollowTheTargetAndTheWindowEdge) {
  stage.on(PointerType::Over, "s", rec("stage"));
  stage.on(PointerType::Out, "s", rec("stage"));
  stage.pointerMove(10, 10);
  stage.pointerMove(110, 110);
  stage.pointerMove(115, 115);  // same target: nothing new
  stage.pointerMove(160, 110);
  stage.pointerLeave();
  EXPECT_EQ(seen, (std::vector<std::string>{"stage over bg", "stage out bg", "stage over button.left",
                                            "stage out button.left", "stage over button.right",
                                            "stage out button.right"}));
}

TEST_F(PointerTest, FollowerTracksThePointerInItsParentsUnits) {
  c("panel").setScale(2);
  stage.setFollower(&c("panel.inner"));
  // The panel's origin is (300, 300) and its scale 2, so the follower lands at ((500 - 300) / 2,
  // (400 - 300) / 2) = (100, 50).
  stage.pointerMove(500, 400);
  EXPECT_DOUBLE_EQ(c("panel.inner").x(), 100);
  EXPECT_DOUBLE_EQ(c("panel.inner").y(), 50);
}

TEST_F(PointerTest, BoundsCoverHiddenDescendantsAndOverlapNeedsArea) {
  c("panel.inner").setVisible(false);
  c("panel.inner").setX(300);
  // The panel's own drawing spans x 300 to 500; the hidden child now starts at 300 + 300 = 600 and
  // is 50 wide, which pushes the right edge to 650.
  Rect r = c("panel").stageBounds();
  EXPECT_DOUBLE_EQ(r.x0, 300);
  EXPECT_DOUBLE_EQ(r.x1, 650);
  EXPECT_TRUE(Rect::of(0, 0, 10, 10).overlaps(Rect::of(5, 5, 10, 10)));
  EXPECT_FALSE(Rect::of(0, 0, 10, 10).overlaps(Rect::of(10, 0, 10, 10)));  // touching edges only
}

// The handler registered first gets the key first, so stopping it there keeps it from the second.
TEST_F(PointerTest, KeysStopAtAHandlerThatStopsPropagation) {
  stage.onKey("first", [this](KeyEvent& e) { seen.push_back("first"); e.preventDefault(); e.stopImmediatePropagation(); });
  stage.onKey("second", [this](KeyEvent&) { seen.push_back("second"); });
  EXPECT_TRUE(stage.keyDown(key::Back));
  EXPECT_EQ(seen, (std::vector<std::string>{"first"}));
}

}  // namespace
}  // namespace eng
