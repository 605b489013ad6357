/*
 * Turns presses on the two style pages into makeover flags, then closes a confirmed page. Both
 * pages run through the same two methods and differ only in the table passed in. choose() may be
 * repeated to change the pick; confirm() ends the page and queues its named step.
 */
#include "levels/wash_braid/StyleChoice.h"

#include "levels/wash_braid/ScenePaths.h"
#include "shell/activity/ActivityContext.h"

namespace game::wash {

namespace {
using State = MakeoverState;
// Options and flags pair up by index, so reordering one list alone would store the wrong style.
constexpr StylePage kMane{{"hairMc1", "hairMc2", "hairMc3", "hairMc4"},
                          "nextbutM",
                          {&State::hairselect1, &State::hairselect2, &State::hairselect3, &State::hairselect4},
                          "funAAs3"};
constexpr StylePage kTail{{"hairMs1", "hairMs2", "hairMs3", "hairMs4"},
                          "nextbutM1",
                          {&State::tailselect1, &State::tailselect2, &State::tailselect3, &State::tailselect4},
                          "funAA74"};
}  // namespace

const StylePage& manePage() { return kMane; }
const StylePage& tailPage() { return kTail; }

void StyleChoice::choose(const StylePage& page, int k, eng::Clip& option) {
  m_.sounds().play("rollsound");
  eng::Clip* panel = option.parent();
  eng::Clip* group[4] = {};
  for (int i = 0; i < 4; ++i) group[i] = panel ? panel->child(page.options[i]) : nullptr;
  m_.controls().choose(option, {group[0], group[1], group[2], group[3]});
  // Options count from 1: k = 3 writes 0, 0, 1, 0. The flags are written even when the option has
  // no parent panel.
  for (int i = 0; i < 4; ++i) m_.state().*page.flags[i] = i + 1 == k ? 1 : 0;
  eng::Clip* next = panel ? panel->child(page.next) : nullptr;
  if (next && !next->visible()) {
    m_.sounds().play("dressupsound");
    m_.motion().zoomIn(*next, 0.5);
  }
}

void StyleChoice::confirm(const StylePage& page, eng::Clip& next) {
  m_.sounds().play("rollsound");
  m_.sounds().play("dressupsound");
  m_.controls().disable(next);
  m_.with(path::backdrop, [this](eng::Clip& c) { m_.motion().fadeOut(c, 0.5); });
  m_.with(path::styles, [this](eng::Clip& c) { m_.motion().zoomOut(c, 0.5); });
  // 500 matches the 0.5 fade and zoom above; changed apart, the next step could overlap the
  // closing page.
  m_.after(500, page.then);
}

}  // namespace game::wash
