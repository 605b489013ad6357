/*
 * Exercises clip timelines through a runtime and its stage: looping, stopping, jumping, placement
 * spans, construction order and moving clips between parents. A test describes symbols, sets one
 * as the root, which builds the tree and runs its frame-1 scripts at once, and then ticks or
 * jumps. Scripts append to a shared log, so the tests can check which scripts ran, in what order
 * and how often. Several tests also compare clip addresses to tell a kept instance from a rebuilt
 * one.
 */
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "fixtures.h"

namespace eng {
namespace {

using test::ScriptLog;

struct TimelineTest : ::testing::Test {
  Runtime rt;
  // Refers into rt, so rt has to be declared, and therefore constructed, first.
  Stage& stage = rt.stage();
  ScriptLog log;
  void tick(int n = 1) {
    for (int i = 0; i < n; ++i) rt.tick();
  }
};

TEST_F(TimelineTest, PlaysFromFrameOneAndLoops) {
  auto root = Symbol::make("Root", 3);
  for (int f = 1; f <= 3; ++f) root->script(f, log.rec("root", f));
  stage.setRoot(root);
  // Frame 1 has already run inside setRoot, so four ticks add frames 2, 3, 1 and 2, making five
  // entries.
  tick(4);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"root:1", "root:2", "root:3", "root:1", "root:2"}));
  EXPECT_EQ(stage.root().currentFrame(), 2);
}

TEST_F(TimelineTest, SingleFrameClipRunsItsFrameOneScriptOnceAndHolds) {
  auto one = Symbol::make("One", 1);
  one->script(1, log.rec("one", 1));
  auto root = Symbol::make("Root", 1);
  root->place("one", one);
  stage.setRoot(root);
  // A one-frame timeline has nowhere to advance to, and wrapping onto the same frame must not
  // count as arriving again.
  tick(5);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"one:1"}));
}

TEST_F(TimelineTest, StopOnTheLastFrameHoldsThere) {
  auto s = Symbol::make("S", 4);
  s->stopAt(4);
  stage.setRoot(s);
  tick(10);
  EXPECT_EQ(stage.root().currentFrame(), 4);
  EXPECT_FALSE(stage.root().isPlaying());
}

TEST_F(TimelineTest, PlacementsFollowTheirSpans) {
  auto root = Symbol::make("Root", 4);
  root->place("a", test::boxSymbol("A"), at(0, 0).frames(1, 2));
  // An end of 0 leaves the span open, so "b" is still there on frame 3. Spans include both ends:
  // "a" is present on 1 and 2.
  root->place("b", test::boxSymbol("B"), at(0, 0).frames(2, 0));
  root->stopAt(1);
  stage.setRoot(root);
  struct Case { int frame; bool a, b; };
  // The last case goes backwards, where "b" has to be removed and "a" made again.
  for (Case c : {Case{1, true, false}, Case{2, true, true}, Case{3, false, true}, Case{1, true, false}}) {
    stage.root().gotoAndStop(c.frame);
    EXPECT_EQ(stage.find("a") != nullptr, c.a) << "frame " << c.frame;
    EXPECT_EQ(stage.find("b") != nullptr, c.b) << "frame " << c.frame;
  }
}

TEST_F(TimelineTest, KeptChildKeepsItsStateAcrossFrames) {
  auto root = Symbol::make("Root", 3);
  root->place("a", test::boxSymbol("A"));
  root->stopAt(1);
  stage.setRoot(root);
  Clip* a = stage.find("a");
  // The value set here differs from the placement's 0, so it would be lost if the jump rebuilt the
  // clip or applied the placement again.
  a->setX(42);
  stage.root().gotoAndStop(3);
  EXPECT_EQ(stage.find("a"), a);
  EXPECT_EQ(a->x(), 42);
}

TEST_F(TimelineTest, ChildrenAreConstructedBeforeTheParentsScriptAndInDepthOrder) {
  auto inner = Symbol::make("Inner", 1);
  inner->script(1, log.rec("inner", 1));
  auto mid = Symbol::make("Mid", 2);
  mid->place("inner", inner);
  mid->script(1, log.rec("mid", 1));
  auto root = Symbol::make("Root", 2);
  root->place("m1", mid);
  root->place("m2", mid, at(0, 0).only(2));
  root->script(1, [this](Clip& c) {
    log.lines.push_back(c.find("m1.inner") ? "root:1 sees inner" : "root:1 blind");
  });
  root->script(2, [this](Clip& c) {
    log.lines.push_back(c.find("m2.inner") ? "root:2 sees m2.inner" : "root:2 blind");
  });
  stage.setRoot(root);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"inner:1", "mid:1", "root:1 sees inner"}));
  log.lines.clear();
  // "m1" spans both frames and is kept, so its scripts stay silent. The two child entries come
  // from the newly built "m2", and they precede the root's frame-2 script, which can therefore
  // already find "m2.inner".
  stage.root().gotoAndStop(2);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"inner:1", "mid:1", "root:2 sees m2.inner"}));
}

TEST_F(TimelineTest, GotoByLabelAndCurrentLabel) {
  auto root = Symbol::make("Root", 5);
  root->label(2, "startPage").label(4, "level1");
  root->stopAt(1);
  stage.setRoot(root);
  // The scene label is the nearest one at or before the current frame. Frame 1 precedes both
  // labels and gives an empty string, frame 5 falls under "level1" and frame 3 under "startPage".
  EXPECT_EQ(stage.sceneLabel(), "");
  stage.root().gotoAndStop("level1");
  EXPECT_EQ(stage.root().currentFrame(), 4);
  stage.root().gotoAndStop(5);
  EXPECT_EQ(stage.sceneLabel(), "level1");
  stage.root().gotoAndStop(3);
  EXPECT_EQ(stage.sceneLabel(), "startPage");
  // An unknown label leaves the clip on the frame it was on.
  stage.root().gotoAndStop("nowhere");
  EXPECT_EQ(stage.root().currentFrame(), 3);
}

TEST_F(TimelineTest, GotoFromAFrameScriptRunsTheArrivedScriptOnce) {
  auto child = Symbol::make("Child", 1);
  child->script(1, log.rec("child", 1));
  auto root = Symbol::make("Root", 4);
  root->place("c", child, at(0, 0).frames(3, 3));
  // The jump builds frame 3's child before frame 3's script runs, the same order as a normal step.
  // It also stops the root, so the remaining ticks add no entries.
  root->script(2, [this](Clip& c) { log.lines.push_back("root:2"); c.gotoAndStop(3); });
  root->script(3, log.rec("root", 3));
  stage.setRoot(root);
  tick(3);
  EXPECT_EQ(log.lines, (std::vector<std::string>{"root:2", "child:1", "root:3"}));
  EXPECT_EQ(stage.root().currentFrame(), 3);
}

TEST_F(TimelineTest, GotoDuringConstructionBuildsEachChildOnce) {
  // A child's frame-1 script sends its parent to frame 3 while the parent is constructing.
  auto leaf = Symbol::make("Leaf", 1);
  leaf->script(1, log.rec("leaf", 1));
  auto kicker = Symbol::make("Kicker", 1);
  kicker->script(1, [this](Clip& c) {
    log.lines.push_back("kicker:1");
    c.parent()->gotoAndStop(3);
  });
  auto parent = Symbol::make("Parent", 3);
  // Placed first, so its script runs before the siblings below are built. The parent's frame
  // therefore changes halfway through construction, and the rest must be built for frame 3,
  // without repeating "k" or "both", whose spans cover both frames.
  parent->place("k", kicker, at(0, 0).frames(1, 3));
  parent->place("both", leaf, at(0, 0).frames(1, 3));
  parent->place("early", leaf, at(0, 0).frames(1, 1));
  parent->place("late", leaf, at(0, 0).frames(3, 3));
  parent->script(1, log.rec("parent", 1));
  parent->script(3, log.rec("parent", 3));
  auto root = Symbol::make("Root", 1);
  root->place("p", parent);
  stage.setRoot(root);
  EXPECT_EQ(log.count("kicker:1"), 1);
  EXPECT_EQ(log.count("leaf:1"), 2);  // "both" and "late"; "early" is never built on frame 3
  EXPECT_EQ(log.count("parent:3"), 1);
  // The parent had left frame 1 before its children were finished, so that frame's script is
  // dropped and not run late.
  EXPECT_EQ(log.count("parent:1"), 0);
  Clip* p = stage.find("p");
  EXPECT_EQ(p->currentFrame(), 3);
  EXPECT_NE(p->child("both"), nullptr);
  EXPECT_NE(p->child("late"), nullptr);
  EXPECT_EQ(p->child("early"), nullptr);
  // The three are "k", "both" and "late"; a second copy of any of them would show up here even
  // though lookups by name would still succeed.
  EXPECT_EQ(p->children().size(), 3u);
}

TEST_F(TimelineTest, AScriptSendingASiblingElsewhereSkipsNothingAndRunsNothingTwice) {
  auto sib = Symbol::make("Sib", 5);
  for (int f = 1; f <= 5; ++f) sib->script(f, log.rec("sib", f));
  auto sender = Symbol::make("Sender", 2);
  sender->script(2, [this](Clip& c) {
    log.lines.push_back("sender:2");
    c.parent()->child("b")->gotoAndPlay(5);
  });
  auto root = Symbol::make("Root", 1);
  root->place("a", sender);
  root->place("b", sib);
  stage.setRoot(root);
  // Clears the "sib:1" logged while the tree was built, leaving only what the tick produces.
  log.lines.clear();
  tick(1);  // a steps to 2 and b to 2; a's script sends b to 5 first, so b's frame-2 script is stale
  EXPECT_EQ(log.lines, (std::vector<std::string>{"sender:2", "sib:5"}));
  // gotoAndPlay left the sibling playing on its last frame, so this tick wraps it to 1. The sender
  // also wraps to its frame 1, which has no script.
  tick(1);
  EXPECT_EQ(log.lines.back(), "sib:1");
}

TEST_F(TimelineTest, ClipsMadeDuringATickStepFromTheNext) {
  auto kid = Symbol::make("Kid", 3);
  auto root = Symbol::make("Root", 2);
  root->place("kid", kid, at(0, 0).only(2));
  // Holding the root on frame 2 keeps "kid" alive for the second tick; looping back to frame 1
  // would remove it.
  root->stopAt(2);
  stage.setRoot(root);
  tick(1);
  ASSERT_NE(stage.find("kid"), nullptr);
  EXPECT_EQ(stage.find("kid")->currentFrame(), 1);
  tick(1);
  EXPECT_EQ(stage.find("kid")->currentFrame(), 2);
}

TEST_F(TimelineTest, ReparentedClipLeavesItsTimelineAndIsNotRebuilt) {
  auto root = Symbol::make("Root", 3);
  root->place("holder", test::boxSymbol("Holder"));
  root->place("model", test::boxSymbol("Model"), at(0, 0).frames(1, 2));
  root->stopAt(1);
  stage.setRoot(root);
  // An owning pointer keeps the clip's address from being reused, so the later comparison with the
  // new instance means something.
  ClipPtr model = stage.find("model")->shared_from_this();
  // Adding it to another parent also takes it out of the root, which is why the plain name stops
  // resolving while the path through the holder works.
  stage.find("holder")->addChild(model);
  stage.root().gotoAndStop(2);  // the span still holds: the timeline does not make another
  EXPECT_EQ(stage.find("model"), nullptr);
  EXPECT_EQ(stage.find("holder.model"), model.get());
  stage.root().gotoAndStop(3);
  EXPECT_EQ(stage.find("holder.model"), model.get());  // lives as long as its new parent
  stage.root().gotoAndStop(1);  // the span is entered afresh: a new instance
  ASSERT_NE(stage.find("model"), nullptr);
  EXPECT_NE(stage.find("model"), model.get());
}

TEST_F(TimelineTest, ReAddedClipIsInASaneState) {
  auto anim = Symbol::make("Anim", 10);
  auto root = Symbol::make("Root", 1);
  root->place("anim", anim);
  stage.setRoot(root);
  // Holds the clip independently of the tree, so it can be inspected and added back after its
  // removal.
  ClipPtr a = stage.find("anim")->shared_from_this();
  // Three ticks take it from frame 1 to 4, where it must wait while detached. After it is added
  // back, the next tick carries on to 5 and does not start over.
  tick(3);
  a->removeFromParent();
  EXPECT_EQ(a->parent(), nullptr);
  EXPECT_FALSE(a->onStage());
  tick(3);  // off the tree: it does not play
  EXPECT_EQ(a->currentFrame(), 4);
  stage.root().addChild(a);
  EXPECT_EQ(a->parent(), &stage.root());
  tick(1);
  EXPECT_EQ(a->currentFrame(), 5);
  // The root's own placement of "anim" must not put a second copy beside the one added by hand.
  EXPECT_EQ(stage.root().children().size(), 1u);
}

TEST_F(TimelineTest, PathsAndResolvingPrefix) {
  auto c = test::boxSymbol("C");
  auto b = Symbol::make("B");
  b->place("c", c);
  auto root = Symbol::make("Root");
  root->place("b", b);
  stage.setRoot(root);
  // Paths are relative to the root, whose own name is left out.
  EXPECT_EQ(stage.find("b.c")->path(), "b.c");
  EXPECT_EQ(stage.find("b.x"), nullptr);
  struct Case { const char* path; const char* prefix; };
  // The prefix is the longest leading part that resolves. In "b.x.c" the search ends at the
  // missing "x", so only "b" is left even though a "c" exists directly under it; with no match at
  // all the result is empty.
  for (Case k : {Case{"b.c", "b.c"}, Case{"b.c.d", "b.c"}, Case{"b.x.c", "b"}, Case{"x", ""}}) {
    EXPECT_EQ(stage.root().resolvingPrefix(k.path), k.prefix) << k.path;
  }
}

}  // namespace
}  // namespace eng
