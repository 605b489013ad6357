/*
 * Checks the easing curves and the tween engine that moves a clip's property to a target over a
 * number of seconds. The tween tests build clips with the fixture's box(), start movements with
 * to() and pass time by hand through advance(), so results depend on no real clock. One advance()
 * first sets the values and then runs the callbacks of the tweens that arrived, which lets a
 * callback start a tween or destroy a clip. A tween that is replaced, stopped or loses its clip
 * before arriving ends without its callback.
 */
#include "engine/motion/Tweens.h"

#include <string>
#include <vector>

#include "engine/motion/Ease.h"
#include "MotionFixture.h"

namespace motiontest {
namespace {

using eng::Ease;
using eng::Prop;

// The wanted numbers follow from 1 - (1 - t)^5 for StrongOut and 1 - (1 - t)^2 for QuadOut: at t =
// 0.2 the first gives 1 - 0.32768 = 0.67232. Times outside 0..1 are clamped, so -0.5 gives 0 and
// 1.5 gives 1.
TEST(EaseTest, Curves) {
  struct Case {
    Ease e;
    double t, want;
  };
  const Case cases[] = {
      {Ease::StrongOut, 0, 0},      {Ease::StrongOut, 0.2, 0.67232}, {Ease::StrongOut, 0.5, 0.96875},
      {Ease::StrongOut, 1, 1},      {Ease::QuadOut, 0.25, 0.4375},   {Ease::QuadOut, 0.5, 0.75},
      {Ease::QuadOut, 1, 1},        {Ease::Linear, 0.3, 0.3},        {Ease::StrongOut, -0.5, 0},
      {Ease::StrongOut, 1.5, 1},    {Ease::QuadOut, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("ease " + std::to_string(int(c.e)) + " at " + std::to_string(c.t));
    EXPECT_NEAR(eng::ease(c.e, c.t), c.want, 1e-12);
  }
}

using TweensTest = MotionTest;

// Progress is elapsed time over duration, put through the curve. StrongOut after 0.4 s of 2 s is t
// = 0.2, so x = 100 + 200 * 0.67232 = 234.464. Running past the end, as with 5 s, stays at the
// target. y is checked to show that only the named property changes.
TEST_F(TweensTest, ValueFollowsTheCurveFromTheValueAtStart) {
  struct Case {
    Ease e;
    double after, want;
  };
  // x from 100 to 300 over 2 s.
  const Case cases[] = {
      {Ease::StrongOut, 0, 100},    {Ease::StrongOut, 0.4, 234.464}, {Ease::StrongOut, 1, 293.75},
      {Ease::StrongOut, 2, 300},    {Ease::QuadOut, 1, 250},         {Ease::Linear, 0.5, 150},
      {Ease::Linear, 5, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("ease " + std::to_string(int(c.e)) + " after " + std::to_string(c.after));
    eng::Tweens tw;
    auto b = box(100, 7);
    tw.to(*b, Prop::X, 300, 2, c.e);
    EXPECT_EQ(b->x(), 100);  // nothing moves before the first advance
    tw.advance(c.after);
    EXPECT_NEAR(b->x(), c.want, 1e-9);
    EXPECT_EQ(b->y(), 7);
  }
}

// Thirty additions of 1.0 / 30 in doubles need not sum to exactly 1, yet the tween has to finish
// on the 30th tick and not need a 31st.
TEST_F(TweensTest, FrameTicksArriveOnTheLastTickExactly) {
  eng::Tweens tw;
  auto b = box(0, 0);
  int done = 0;
  tw.to(*b, Prop::Alpha, 0, 1, Ease::StrongOut, [&] { ++done; });
  for (int i = 0; i < 29; ++i) tw.advance(1.0 / 30);
  EXPECT_EQ(done, 0);
  // After 29 ticks StrongOut leaves (1/30)^5 of the way, about 4e-8, so alpha is tiny but must not
  // have reached 0 yet.
  EXPECT_GT(b->alpha(), 0);
  tw.advance(1.0 / 30);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(b->alpha(), 0);
  EXPECT_EQ(tw.count(), 0u);
  tw.advance(1.0 / 30);
  EXPECT_EQ(done, 1);  // once only
}

TEST_F(TweensTest, EveryPropertyMoves) {
  const Prop props[] = {Prop::X, Prop::Y, Prop::ScaleX, Prop::ScaleY, Prop::Rotation, Prop::Alpha};
  eng::Tweens tw;
  auto b = box(0, 0);
  for (Prop p : props) tw.to(*b, p, 0.25, 1, Ease::Linear);
  EXPECT_EQ(tw.count(), 6u);
  tw.advance(1);
  // Compared exactly, not nearly: on arrival the property holds the target itself, not a sum that
  // rounding could shift.
  for (Prop p : props) EXPECT_EQ(b->prop(p), 0.25) << int(p);
}

TEST_F(TweensTest, SameClipAndPropertyReplacesFromTheCurrentValue) {
  eng::Tweens tw;
  auto a = box(0, 0), other = box(0, 0);
  std::vector<std::string> done;
  tw.to(*a, Prop::X, 300, 1, Ease::StrongOut, [&] { done.push_back("first"); });
  tw.to(*a, Prop::Y, 100, 1, Ease::Linear);       // another property: kept
  tw.to(*other, Prop::X, 50, 1, Ease::Linear);    // another clip: kept
  tw.advance(0.5);
  // Halfway through StrongOut: 300 * 0.96875 = 290.625. The replacement below has to start from
  // this value, or the clip would jump.
  ASSERT_NEAR(a->x(), 290.625, 1e-9);
  tw.to(*a, Prop::X, 0, 1, Ease::StrongOut, [&] { done.push_back("second"); });
  // Still three tweens: the new one took the place of the first on the same clip and property.
  EXPECT_EQ(tw.count(), 3u);
  tw.advance(0.5);
  // The second tween is halfway from 290.625 to 0, which leaves 290.625 * 0.03125, about 9.08. The
  // first would have arrived at this moment had it still been running.
  EXPECT_NEAR(a->x(), 290.625 * (1 - 0.96875), 1e-9);
  EXPECT_EQ(a->y(), 100);
  EXPECT_EQ(other->x(), 50);
  tw.advance(0.5);
  EXPECT_EQ(a->x(), 0);
  EXPECT_EQ(done, std::vector<std::string>{"second"});  // the replaced one never reports
}

TEST_F(TweensTest, CallbacksRunInStartOrderAfterEveryValueIsSet) {
  eng::Tweens tw;
  auto a = box(0, 0), b = box(0, 0), c = box(0, 0);
  std::vector<std::string> log;
  // Builds a callback that logs its name and the x of all three clips as whole numbers, so the log
  // shows both the order of the calls and what had been set by then.
  auto report = [&](const char* who) {
    return [&, who] {
      log.push_back(std::string(who) + " " + std::to_string(int(a->x())) + "," +
                    std::to_string(int(b->x())) + "," + std::to_string(int(c->x())));
    };
  };
  tw.to(*b, Prop::X, 20, 0.3, Ease::Linear, report("b"));
  tw.to(*a, Prop::X, 10, 0.5, Ease::Linear, report("a"));
  tw.to(*c, Prop::X, 30, 2, Ease::Linear, report("c"));
  tw.advance(1);
  // b's callback already sees a at 10, although a was started later, so no callback ran between
  // two value updates. c is halfway through its 2 s, hence 15.
  EXPECT_EQ(log, (std::vector<std::string>{"b 10,20,15", "a 10,20,15"}));
}

TEST_F(TweensTest, ACallbackMayRestartTheSameProperty) {
  eng::Tweens tw;
  auto b = box(0, 0);
  int legs = 0;
  tw.to(*b, Prop::X, 100, 1, Ease::Linear, [&] {
    ++legs;
    // Runs while advance() is still working through its callbacks, so starting a tween here must
    // not disturb that pass.
    tw.to(*b, Prop::X, 0, 1, Ease::Linear, [&] { ++legs; });
  });
  tw.advance(1);
  EXPECT_EQ(legs, 1);
  EXPECT_EQ(b->x(), 100);  // the new leg waits for the next advance
  EXPECT_TRUE(tw.running(*b, Prop::X));
  EXPECT_EQ(tw.count(), 1u);
  tw.advance(0.5);
  EXPECT_EQ(b->x(), 50);
  tw.advance(0.5);
  EXPECT_EQ(legs, 2);
  EXPECT_EQ(tw.count(), 0u);
}

TEST_F(TweensTest, ACallbackMayDestroyClips) {
  eng::Tweens tw;
  auto a = box(0, 0), b = box(0, 0), c = box(0, 0);
  std::vector<std::string> log;
  // a arrives first and removes b (which also arrives now) and c (still moving).
  tw.to(*a, Prop::X, 1, 1, Ease::Linear, [&] {
    log.push_back("a");
    b->removeFromParent();
    b.reset();
    c->removeFromParent();
    c.reset();
  });
  tw.to(*b, Prop::X, 1, 1, Ease::Linear, [&] { log.push_back("b"); });
  tw.to(*c, Prop::X, 1, 3, Ease::Linear, [&] { log.push_back("c"); });
  tw.advance(1);
  // Arrival is settled before the first callback runs, so b still reports though its clip is gone.
  // c had not arrived, so its tween goes without a word.
  EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));  // b had arrived before it went
  EXPECT_EQ(tw.count(), 0u);
  tw.advance(5);
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TweensTest, ADestroyedClipsTweenIsDroppedSilently) {
  eng::Tweens tw;
  auto gone = box(0, 0), kept = box(0, 0);
  bool goneDone = false, keptDone = false;
  tw.to(*gone, Prop::X, 100, 1, Ease::Linear, [&] { goneDone = true; });
  tw.to(*kept, Prop::X, 100, 1, Ease::Linear, [&] { keptDone = true; });
  tw.advance(0.5);
  gone->removeFromParent();
  gone.reset();
  // A new clip may take the old one's address: no tween of the old one reaches it.
  auto fresh = box(5, 0);
  EXPECT_FALSE(tw.running(*fresh, Prop::X));
  // The dead clip's tween leaves the count at once, without waiting for another advance().
  EXPECT_EQ(tw.count(), 1u);
  tw.advance(1);
  EXPECT_FALSE(goneDone);
  EXPECT_TRUE(keptDone);
  EXPECT_EQ(fresh->x(), 5);
}

TEST_F(TweensTest, ZeroDurationJumpsOnTheNextAdvance) {
  eng::Tweens tw;
  auto b = box(10, 0);
  int done = 0;
  tw.to(*b, Prop::X, 70, 0, Ease::StrongOut, [&] { ++done; });
  EXPECT_EQ(b->x(), 10);
  EXPECT_TRUE(tw.running(*b, Prop::X));
  // No time needs to pass: an elapsed 0 s has already reached a duration of 0 s.
  tw.advance(0);
  EXPECT_EQ(b->x(), 70);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(tw.running(*b, Prop::X));
}

TEST_F(TweensTest, StopLeavesValuesAndSkipsCallbacks) {
  eng::Tweens tw;
  auto a = box(0, 0), b = box(0, 0);
  int done = 0;
  auto count = [&] { ++done; };
  tw.to(*a, Prop::X, 100, 1, Ease::Linear, count);
  tw.to(*a, Prop::Y, 100, 1, Ease::Linear, count);
  tw.to(*b, Prop::X, 100, 1, Ease::Linear, count);
  tw.advance(0.5);
  // Naming a property stops that one tween; the call below without a property stops everything on
  // the clip. Stopped values stay where they were, at 50 after half of the way to 100.
  tw.stop(*a, Prop::Y);
  EXPECT_FALSE(tw.running(*a, Prop::Y));
  EXPECT_TRUE(tw.running(*a, Prop::X));
  tw.stop(*b);
  EXPECT_EQ(tw.count(), 1u);
  tw.advance(1);
  EXPECT_EQ(a->x(), 100);
  EXPECT_EQ(a->y(), 50);
  EXPECT_EQ(b->x(), 50);
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace motiontest
