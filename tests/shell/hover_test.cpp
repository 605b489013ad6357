/*
 * Moves the pointer over controls and checks the hover feedback, then the tool cursor's exchange
 * with the system pointer. Hovering adds a step to a control's scale, and the next pointer-out
 * takes it off again; main().hover() remembers the control in between. Tests go to the empty spot
 * at 10, 590 first, so that the next move enters the control from outside.
 */
#include "game_fixture.h"

namespace game::test {
namespace {

struct HoverTest : GameFixture {};

TEST_F(HoverTest, ControlsGrowByTheirStepAndShrinkAtTheNextPointerOut) {
  toTitle();
  struct Case { const char* control; double grow; };
  for (Case c : {Case{"playbut", 0.05}, Case{"moregames", 0.05}, Case{"snd_mc", 0.10}, Case{"snd_mc1", 0.05}}) {
    eng::Clip* k = clip(c.control);
    const double sx = k->scaleX(), sy = k->scaleY();
    // Cleared in each round so that the rollsound found below belongs to this control.
    h->clear();
    h->move(10, 590);
    h->move(c.control);
    EXPECT_NEAR(k->scaleX(), sx + c.grow, 1e-9) << c.control;
    EXPECT_NEAR(k->scaleY(), sy + c.grow, 1e-9) << c.control;
    EXPECT_EQ(main().hover().overMc(), k);
    expectHolds("sound rollsound");
    h->move(10, 590);
    EXPECT_NEAR(k->scaleX(), sx, 1e-9) << c.control;
    EXPECT_EQ(main().hover().overMc(), nullptr);
  }
}

TEST_F(HoverTest, ScalesChangeByAddingSoAResizedControlKeepsTheDifference) {
  toTitle();
  eng::Clip* k = clip("playbut");
  h->move(10, 590);
  h->move("playbut");
  // Resized while hovered: leaving subtracts the 0.05 step from 2 and gives 1.95, rather than
  // putting back the scale from before.
  k->setScale(2);
  h->move(10, 590);
  EXPECT_NEAR(k->scaleX(), 1.95, 1e-9);
}

TEST_F(HoverTest, LockedIconsShowNoHoverFeedback) {
  toChooser();
  eng::Clip* locked = clip("iconMc2");
  const double s = locked->scaleX();
  h->move(10, 590);
  h->move("iconMc2");
  EXPECT_DOUBLE_EQ(locked->scaleX(), s);
  // The open icon does react, so the unchanged scale above comes from the lock and not from hover
  // being off in this scene.
  h->move("iconMc1");
  EXPECT_EQ(main().hover().overMc(), clip("iconMc1"));
}

TEST_F(HoverTest, CursorGivesWayToTheSystemPointerOverButtonsInTheFirstActivity) {
  toTitle();
  main().goToScene("level1");
  h->wait(500);
  main().cursor().take(8);
  h->move(400, 400);
  expectHolds("pointer hidden");
  EXPECT_TRUE(main().cursor().clip()->visible());
  // The toggles are hidden in the activities, but their areas count.
  expectOk(h->hot("snd_mc"));
  expectHolds("pointer shown");
  EXPECT_FALSE(main().cursor().clip()->visible());
  h->move(400, 400);
  expectHolds("pointer hidden");
  EXPECT_TRUE(main().cursor().clip()->visible());
  main().cursor().putAway(ToolCursor::kParkFar);
  expectHolds("pointer shown");
  expectHolds("cursor 1");
  h->move(400, 400);
  expectHolds("pointer shown");  // on frame 1 nothing changes
}

}  // namespace
}  // namespace game::test
