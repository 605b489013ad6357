/*
 * Starts entrances and exits on boxes and checks position, scale, alpha, colour offset and
 * visibility as time is advanced by hand. Effects records a clip's resting look when an effect
 * first starts on it; effects move the clip to or from that look, and a finished exit puts it back
 * on the hidden clip. The expected values rest on one ease-out curve, 1 - (1 - t)^5, where t is
 * the elapsed part of the duration. Later tests cover restarts, effects that overlap on one clip,
 * and clips destroyed while an effect is running.
 */
#include "engine/motion/Effects.h"

#include <string>

#include "MotionFixture.h"

namespace motiontest {
namespace {

using eng::Direction;
using eng::Effect;
using eng::Effects;

// Labels the failure traces.
const char* nameOf(Effect k) {
  switch (k) {
    case Effect::Zoom: return "zoom";
    case Effect::Fly: return "fly";
    case Effect::Photo: return "photo";
    case Effect::Fade: return "fade";
  }
  return "?";
}

// The look the effects touch, for comparing in one go.
struct Look {
  double x, y, scaleX, scaleY, alpha, bright;  // bright: colour offset on red above the rest
  bool visible;
};

class EffectsTest : public MotionTest {
 protected:
  // A box resting at (200, 300), scaled 2 x 0.5 (a 200x25 box), alpha 0.8, a slight red tint.
  eng::ClipPtr restingBox() {
    // Scale, alpha and tint all differ from a plain box's, so an effect that went back to defaults
    // instead of the recorded look would fail the checks.
    auto b = box(200, 300);
    b->setScaleX(2);
    b->setScaleY(0.5);
    b->setAlpha(0.8);
    b->setColorOffset({10, 0, 0});
    return b;
  }
  static void expectLook(const eng::Clip& c, const Look& want) {
    EXPECT_NEAR(c.x(), want.x, 1e-9);
    EXPECT_NEAR(c.y(), want.y, 1e-9);
    EXPECT_NEAR(c.scaleX(), want.scaleX, 1e-9);
    EXPECT_NEAR(c.scaleY(), want.scaleY, 1e-9);
    EXPECT_NEAR(c.alpha(), want.alpha, 1e-9);
    // The resting red is 10, so it is taken off before comparing: at the start of a photo entrance
    // red is 10 + 255 = 265 and green is 255, and both count as a bright of 255.
    EXPECT_NEAR(c.colorOffset().r - 10, want.bright, 1e-9);
    EXPECT_NEAR(c.colorOffset().g, want.bright, 1e-9);
    EXPECT_EQ(c.visible(), want.visible);
  }
  static void expectAtRest(const eng::Clip& c, bool visible) { expectLook(c, {200, 300, 2, 0.5, 0.8, 0, visible}); }

  Effects fx;
};

TEST_F(EffectsTest, EachKindInAndOutAtStartMiddleAndEnd) {
  // 1 - 0.5^5 = 0.96875, which leaves a burst of 255 * 0.03125, about 7.97.
  constexpr double kMid = 0.96875;  // strong ease-out at half time
  constexpr double kBurst = 255 * (1 - kMid);
  // Fly from the left edge middle: the 200-wide box ends 60 past x = 0, and its 25-high
  // middle sits on y = 300.
  constexpr double kFlyX = -60 - 200, kFlyY = 300 - 12.5;
  struct Case {
    Effect kind;
    Direction dir;
    Look start, mid, end;
  };
  const Look rest{200, 300, 2, 0.5, 0.8, 0, true};
  // An exit ends with its resting look put back, so a zoomed-out box is hidden at scale 2 x 0.5,
  // not at 0.
  const Look restHidden{200, 300, 2, 0.5, 0.8, 0, false};
  // At half time a zoom exit is down to a scaleX of 2 * 0.03125 = 0.0625, and a fly entrance has x
  // at -260 + 460 * 0.96875 = 185.625. The photo exit has no burst, just the fall in alpha.
  const Case cases[] = {
      {Effect::Zoom, Direction::In, {200, 300, 0, 0, 0.8, 0, true},
       {200, 300, 2 * kMid, 0.5 * kMid, 0.8, 0, true}, rest},
      {Effect::Zoom, Direction::Out, rest,
       {200, 300, 2 * (1 - kMid), 0.5 * (1 - kMid), 0.8, 0, true}, restHidden},
      {Effect::Fly, Direction::In, {kFlyX, kFlyY, 2, 0.5, 0.8, 0, true},
       {kFlyX + (200 - kFlyX) * kMid, kFlyY + (300 - kFlyY) * kMid, 2, 0.5, 0.8, 0, true}, rest},
      {Effect::Fly, Direction::Out, rest,
       {200 + (kFlyX - 200) * kMid, 300 + (kFlyY - 300) * kMid, 2, 0.5, 0.8, 0, true}, restHidden},
      {Effect::Photo, Direction::In, {200, 300, 2, 0.5, 0, 255, true},
       {200, 300, 2, 0.5, 0.8 * kMid, kBurst, true}, rest},
      {Effect::Photo, Direction::Out, rest, {200, 300, 2, 0.5, 0.8 * (1 - kMid), 0, true}, restHidden},
      {Effect::Fade, Direction::In, {200, 300, 2, 0.5, 0, 0, true},
       {200, 300, 2, 0.5, 0.8 * kMid, 0, true}, rest},
      {Effect::Fade, Direction::Out, rest, {200, 300, 2, 0.5, 0.8 * (1 - kMid), 0, true}, restHidden},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(nameOf(c.kind)) + (c.dir == Direction::In ? " in" : " out"));
    Effects e;
    auto b = restingBox();
    // Entrances begin hidden, so the start look also checks that start shows the clip.
    b->setVisible(c.dir == Direction::Out);
    // Position 4 goes to each kind, but matters to the fly alone. The first look is set by start
    // itself, before time is advanced.
    e.start(*b, c.kind, c.dir, 1, 4);
    {
      SCOPED_TRACE("start");
      expectLook(*b, c.start);
    }
    e.advance(0.5);
    {
      SCOPED_TRACE("middle");
      expectLook(*b, c.mid);
    }
    e.advance(0.5);
    {
      SCOPED_TRACE("end");
      expectLook(*b, c.end);
    }
    EXPECT_FALSE(e.running(*b, c.kind));
    EXPECT_EQ(e.count(), 0u);
  }
}

// Where a fly's start position puts the box, as a side per axis: -1 past the low edge,
// 0 centred on the stage, +1 past the high edge.
struct FlySide {
  // Positions run left to right in three rows from the top, so pos = 3 * (sy + 1) + (sx + 1) + 1;
  // for position 6, 3 * 1 + 2 + 1.
  int pos, sx, sy;
};
constexpr FlySide kFlySides[] = {{1, -1, -1}, {2, 0, -1}, {3, 1, -1}, {4, -1, 0}, {5, 0, 0},
                                 {6, 1, 0},   {7, -1, 1}, {8, 0, 1},  {9, 1, 1}};

// lo and hi are the box's edges along one axis and extent is the stage's size on it. The edge
// nearest the stage must stop exactly one margin outside; in the middle case the box's centre must
// match the stage's.
void expectSide(int side, double lo, double hi, double extent) {
  const double m = Effects::kFlyMargin;
  if (side < 0) {
    EXPECT_NEAR(hi, -m, 1e-6);
  } else if (side > 0) {
    EXPECT_NEAR(lo, extent + m, 1e-6);
  } else {
    EXPECT_NEAR((lo + hi) / 2, extent / 2, 1e-6);
  }
}

TEST_F(EffectsTest, FlyStartsOffStageOnTheSideOfItsStartPosition) {
  // Parents that move, scale and turn the box: the off-stage point is in parent units.
  struct Parent {
    const char* name;
    double x, y, scale, rotation;
  };
  // Under the parent turned by 90 degrees the stage's x runs along the parent's y, so a point left
  // in stage units would put the box on the wrong side.
  const Parent parents[] = {{"root", 0, 0, 1, 0}, {"scaled", 120, -40, 0.5, 0}, {"turned", 400, 100, 1.5, 90}};
  for (const Parent& p : parents) {
    for (const FlySide& s : kFlySides) {
      SCOPED_TRACE(std::string(p.name) + " position " + std::to_string(s.pos));
      Effects e;
      auto holder = box(p.x, p.y);
      holder->setScale(p.scale);
      holder->setRotation(p.rotation);
      auto b = box(30, 40, holder.get());
      // The turn makes the box's bounds differ from its plain 100x50 rectangle, so the fly has to
      // measure the turned shape.
      b->setRotation(20);
      e.start(*b, Effect::Fly, Direction::In, 1, s.pos);
      const eng::Rect r = b->stageBounds();
      expectSide(s.sx, r.x0, r.x1, eng::kStageWidth);
      expectSide(s.sy, r.y0, r.y1, eng::kStageHeight);
      e.advance(1);
      EXPECT_NEAR(b->x(), 30, 1e-9);
      EXPECT_NEAR(b->y(), 40, 1e-9);
    }
  }
}

TEST_F(EffectsTest, FlyOutHeadsForTheSamePointAsFlyIn) {
  for (const FlySide& s : kFlySides) {
    SCOPED_TRACE("position " + std::to_string(s.pos));
    Effects in, out;
    auto a = box(200, 300), b = box(200, 300);
    // This entrance is not advanced, so box a stays at the off-stage point and serves as the goal
    // for b. For position 4 that is x = -160, and b at half time is at 200 - 360 * 0.96875 =
    // -148.75.
    in.start(*a, Effect::Fly, Direction::In, 1, s.pos);
    out.start(*b, Effect::Fly, Direction::Out, 1, s.pos);
    out.advance(0.5);
    EXPECT_NEAR(b->x(), 200 + (a->x() - 200) * 0.96875, 1e-9);
    EXPECT_NEAR(b->y(), 300 + (a->y() - 300) * 0.96875, 1e-9);
  }
}

TEST_F(EffectsTest, FlyMeasuresTheBoxAtItsRestingLook) {
  // A zoom entrance has shrunk the box to nothing; the fly still clears the full-size box.
  auto b = restingBox();
  fx.start(*b, Effect::Zoom, Direction::In, 1);
  fx.start(*b, Effect::Fly, Direction::In, 1, 4);
  EXPECT_NEAR(b->x(), -Effects::kFlyMargin - 200, 1e-9);
  fx.advance(0.5);
  // Restarted in mid-flight with the zoom half done, the fly must begin from the same point again,
  // not one worked out from the current place or scale.
  fx.start(*b, Effect::Fly, Direction::In, 1, 4);
  EXPECT_NEAR(b->x(), -Effects::kFlyMargin - 200, 1e-9);
}

TEST_F(EffectsTest, ABadFlyStartPositionMeansTheCentre) {
  auto b = box(0, 0);
  // 12 lies outside 1 to 9. The 100x50 box is then centred on the stage, with its corner at (350,
  // 275).
  fx.start(*b, Effect::Fly, Direction::In, 1, 12);
  EXPECT_NEAR(b->x(), 400 - 50, 1e-9);
  EXPECT_NEAR(b->y(), 300 - 25, 1e-9);
}

TEST_F(EffectsTest, AnEntranceShowsAHiddenClipAtOnce) {
  auto b = restingBox();
  b->setVisible(false);
  fx.start(*b, Effect::Zoom, Direction::In, 1);
  EXPECT_TRUE(b->visible());
  fx.advance(1);
  expectAtRest(*b, true);
}

TEST_F(EffectsTest, AnExitHidesAndPutsTheRestingLookBack) {
  auto b = restingBox();
  b->setRotation(15);
  fx.start(*b, Effect::Fade, Direction::Out, 0.5);
  // A fade does not touch rotation or scale, but the end of an exit restores the whole recorded
  // look, so both changes are undone.
  b->setRotation(40);  // moved by someone else meanwhile
  b->setScale(3);
  fx.advance(0.5);
  expectAtRest(*b, false);
  EXPECT_EQ(b->rotation(), 15);
}

TEST_F(EffectsTest, TheRestingLookIsRecordedOnceOnly) {
  auto b = restingBox();
  fx.start(*b, Effect::Fade, Direction::In, 1);
  fx.advance(1);
  b->setPos(500, 20);
  b->setScale(3);
  b->setAlpha(0.3);
  // The changes above came after the first effect had finished, yet the first record still holds.
  // Zoom, fly and fade together bring back scale, position and alpha.
  fx.start(*b, Effect::Zoom, Direction::In, 1);
  fx.start(*b, Effect::Fly, Direction::In, 1, 8);
  fx.start(*b, Effect::Fade, Direction::In, 1);
  fx.advance(1);
  expectAtRest(*b, true);
}

TEST_F(EffectsTest, SameKindRestartsFromItsBeginningWhateverTheDirections) {
  auto b = restingBox();
  fx.start(*b, Effect::Zoom, Direction::Out, 1);
  fx.advance(0.5);
  // The entrance replaces the running exit, so the count stays at 1, and it begins at scale 0, not
  // at the 0.0625 the exit had reached.
  fx.start(*b, Effect::Zoom, Direction::In, 1);
  EXPECT_EQ(fx.count(), 1u);
  EXPECT_EQ(b->scaleX(), 0);
  fx.advance(0.5);
  EXPECT_NEAR(b->scaleX(), 2 * 0.96875, 1e-9);
  fx.advance(0.5);
  expectAtRest(*b, true);  // the stopped exit never hides the clip

  fx.start(*b, Effect::Fade, Direction::In, 1);
  fx.advance(0.5);
  fx.start(*b, Effect::Fade, Direction::In, 1);
  EXPECT_EQ(fx.count(), 1u);
  EXPECT_EQ(b->alpha(), 0);
}

TEST_F(EffectsTest, DifferentKindsRunTogether) {
  auto b = restingBox();
  b->setVisible(false);
  fx.start(*b, Effect::Zoom, Direction::In, 1);
  fx.start(*b, Effect::Photo, Direction::In, 0.5);
  EXPECT_TRUE(fx.running(*b, Effect::Zoom));
  EXPECT_TRUE(fx.running(*b, Effect::Photo));
  EXPECT_EQ(fx.count(), 2u);
  fx.advance(0.25);
  // A quarter of the way through, the zoom is at 1 - 0.75^5, about 0.763, while the shorter photo
  // is already at its half.
  EXPECT_NEAR(b->scaleX(), 2 * (1 - 0.75 * 0.75 * 0.75 * 0.75 * 0.75), 1e-9);
  EXPECT_NEAR(b->alpha(), 0.8 * 0.96875, 1e-9);
  fx.advance(0.25);
  // The photo ends on its own and leaves alpha and tint at rest while the zoom goes on.
  EXPECT_FALSE(fx.running(*b, Effect::Photo));
  EXPECT_NEAR(b->alpha(), 0.8, 1e-9);
  EXPECT_NEAR(b->colorOffset().r, 10, 1e-9);
  fx.advance(0.5);
  expectAtRest(*b, true);
}

TEST_F(EffectsTest, PhotoAndFadeShareTheAlpha) {
  auto b = restingBox();
  fx.start(*b, Effect::Photo, Direction::In, 1);
  fx.start(*b, Effect::Fade, Direction::Out, 2);
  fx.advance(0.5);
  // The fade is a quarter done and leaves 0.75^5, about 0.237, of the alpha. The two effects
  // multiply: 0.8 * 0.96875 * 0.237 is about 0.184.
  const double fadeLeft = 1 - (1 - 0.75 * 0.75 * 0.75 * 0.75 * 0.75);
  EXPECT_NEAR(b->alpha(), 0.8 * 0.96875 * fadeLeft, 1e-9);
  fx.advance(0.5);  // photo done: the fade alone
  const double fadeLeft2 = 0.5 * 0.5 * 0.5 * 0.5 * 0.5;
  EXPECT_NEAR(b->alpha(), 0.8 * fadeLeft2, 1e-9);
}

TEST_F(EffectsTest, TheLastOfTwoExitsHides) {
  auto b = restingBox();
  fx.start(*b, Effect::Zoom, Direction::Out, 0.5);
  fx.start(*b, Effect::Fade, Direction::Out, 1);
  fx.advance(0.5);
  EXPECT_TRUE(b->visible());
  // The finished zoom exit holds its end scale of 0 while the fade runs; restoring the look now
  // would make the box pop back to full size. Hiding and restoring wait for the last exit.
  EXPECT_EQ(b->scaleX(), 0);
  fx.advance(0.5);
  expectAtRest(*b, false);
}

TEST_F(EffectsTest, TwoExitsEndingOnTheSameAdvanceHideOnce) {
  auto b = restingBox();
  fx.start(*b, Effect::Zoom, Direction::Out, 1);
  fx.start(*b, Effect::Fly, Direction::Out, 1, 2);
  fx.advance(1);
  expectAtRest(*b, false);
  EXPECT_EQ(fx.count(), 0u);
}

TEST_F(EffectsTest, EndsOnTheLastFrameTickOfItsDuration) {
  auto b = restingBox();
  fx.start(*b, Effect::Fade, Direction::Out, 1);
  // Thirty additions of 1/30 may miss 1 by a rounding error, and the fade must still end on the
  // thirtieth tick, neither earlier nor later.
  for (int i = 0; i < 29; ++i) fx.advance(1.0 / 30);
  EXPECT_TRUE(b->visible());
  fx.advance(1.0 / 30);
  expectAtRest(*b, false);
}

TEST_F(EffectsTest, ADestroyedClipsEffectsAreDropped) {
  auto gone = restingBox(), kept = restingBox();
  fx.start(*gone, Effect::Zoom, Direction::In, 1);
  fx.start(*gone, Effect::Fade, Direction::Out, 1);
  fx.start(*kept, Effect::Fade, Direction::Out, 1);
  gone->removeFromParent();
  // The tree has let go of the clip above and this drops the test's own hold. The count falls from
  // 3 to 1 with no advance, so running effects do not keep a clip alive.
  gone.reset();
  EXPECT_EQ(fx.count(), 1u);
  fx.advance(1);
  EXPECT_EQ(fx.count(), 0u);
  expectAtRest(*kept, false);
  // A new clip in its place gets a resting look of its own.
  auto fresh = box(5, 6);
  // The new clip could be given the memory of the destroyed one; a look kept from that one would
  // show up here as x 200 and alpha 0.8.
  fx.start(*fresh, Effect::Fade, Direction::In, 1);
  fx.advance(1);
  EXPECT_EQ(fresh->x(), 5);
  EXPECT_EQ(fresh->alpha(), 1);
}

}  // namespace
}  // namespace motiontest
