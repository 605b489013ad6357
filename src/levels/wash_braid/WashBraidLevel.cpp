/*
 * Assembles the first activity and routes the stage's pointer events to its parts. The constructor
 * builds the helpers around one shared set of fields and registers the named steps; setup() then
 * puts the scene in its starting state at each arrival and queues the first step. Presses go to
 * the press handler, releases to the stroke and release parts, and moves to one of three handlers
 * chosen by the cursor's frame.
 */
#include "levels/wash_braid/WashBraidLevel.h"

#include "levels/wash_braid/ChainRows.h"
#include "shell/kit/ClipHandle.h"
#include "levels/wash_braid/HandSteps.h"
#include "levels/wash_braid/ScenePaths.h"
#include "shell/activity/ActivityContext.h"

namespace game::wash {

namespace {

// A shower, dryer or clock left running would follow the child into the chooser.
constexpr const char* kLoops[] = {"watersoundChannel", "dryersoundChannel", "timesoundChannel"};
constexpr ActivityInfo kInfo{
    .label = scene::level1,
    .menuButton = path::menu,
    .pressHandler = "downfun1",
    .releaseHandler = "upfun1",
    .moveHandler = "moveFun1",
    .loops = kLoops,
    .cursorGivesWay = true,
};

}  // namespace

// Members are built in the order the class declares them, whatever the order here. fields_ has to
// precede stroke_, which reads two of its members while being built, and uses_ and press_ take
// references to the helpers declared before them.
WashBraidLevel::WashBraidLevel(ActivityContext& m)
    : m_(m),
      kit_(m, fields_),
      stroke_(m, fields_),
      reveal_(m),
      scrub_(m),
      release_(m),
      styles_(m),
      uses_(m, kit_, scrub_),
      press_(m, kit_, stroke_, styles_, uses_) {
  fields_.registerIn(m.fields());
  // Steps are called by name, as in the queued "funAA1", so they are registered here, before
  // setup() can ask for one.
  registerChainRows(m, kit_);
  registerHandSteps(m, kit_, fields_, stroke_);
}

const ActivityInfo& WashBraidLevel::info() const { return kInfo; }

// After the shell's banner, hold, mask, music, handlers and menu button: the rest of the
// set-up in its order.
void WashBraidLevel::setup() {
  const auto hide = [](eng::Clip& c) { c.setVisible(false); };
  m_.with(path::closing, hide);
  for (const char* g : path::germs) m_.with(g, hide);
  m_.with(path::bubble, [](eng::Clip& c) { c.gotoAndStop(2); });
  m_.with(path::cards, [](eng::Clip& c) { c.gotoAndStop(2); });
  // The hint and the loader wait off to the left until a pick-up slides them to x 87 and 88.
  m_.with(path::hint, [](eng::Clip& c) { c.setX(-600); });
  m_.with(path::toolbox, [](eng::Clip& c) { c.setX(1200); });
  m_.with(path::horse, [](eng::Clip& c) { c.setX(-500); });
  m_.with(path::loader, [](eng::Clip& c) { c.setX(-500); });
  m_.with(path::moreGames, hide);
  m_.with(path::menu, hide);
  fields_.reset();
  m_.state().clearStyles();
  m_.with(path::styles, hide);
  m_.after(300, "funAA1");

  // This visit's clips, for the per-move handler.
  cursor_ = handle(m_.stage(), path::cursor);
  reveal_.arrive();
  scrub_.arrive();
  stroke_.arrive();
}

bool WashBraidLevel::press(const eng::PointerEvent& e) { return press_.press(e); }

void WashBraidLevel::release(const eng::PointerEvent&) {
  stroke_.strokeReset();
  release_.release();
}

void WashBraidLevel::move(const eng::PointerEvent&) {
  // The handle is weak: once the clip is gone, moves do nothing until setup() resolves it again.
  const eng::ClipPtr cursor = cursor_.lock();
  if (!cursor) return;
  // One handler gets each move. A frame that is neither the germ nor the stroke cursor goes to the
  // scrub table, which answers false for a frame it has no row for, so other tools need no test
  // here.
  const int frame = cursor->currentFrame();
  if (frame == GermReveal::kCursor)
    reveal_.move();
  else if (frame == ToolCursor::kStrokeFrame)
    stroke_.strokeMove();
  else
    scrub_.move(frame);
}

}  // namespace game::wash
