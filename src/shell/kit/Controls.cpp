/*
 * Puts clips into the states of buttons, choices and tools through their frames and pointer flags,
 * and leaves hover feedback to the shared Hover. The clips carry all the state, so nothing here
 * has to be reset between scenes.
 */
#include "shell/kit/Controls.h"

#include "shell/kit/Hover.h"

namespace game {

void Controls::live(eng::Clip& c) {
  c.setButtonMode(true);
  c.setMouseChildren(false);
  hover_.attach(c);
}

void Controls::liveClick(eng::Clip& c, std::string_view id, std::function<void()> fn) {
  live(c);
  onClick(c, id, std::move(fn));
}

void Controls::onClick(eng::Clip& c, std::string_view id, std::function<void()> fn) {
  c.on(eng::PointerType::Click, id, [fn = std::move(fn)](const eng::PointerEvent&) { fn(); });
}

// The click handler stays registered; only button mode and, if asked, hover feedback go.
void Controls::disable(eng::Clip& c, bool dropHover) {
  c.setButtonMode(false);
  if (dropHover) hover_.detach(c);
}

void Controls::choose(eng::Clip& chosen, std::initializer_list<eng::Clip*> group) {
  for (eng::Clip* o : group) {
    // Null entries are skipped, so a group may include clips that were not found.
    if (!o || o == &chosen) continue;
    o->setMouseEnabled(true);
    o->gotoAndStop(1);
  }
  chosen.setMouseEnabled(false);
  chosen.gotoAndStop(2);
}

void Controls::readyTool(eng::Clip& tool, int readyFrame) {
  tool.gotoAndStop(readyFrame);
  tool.setMouseEnabled(true);
  live(tool);
}

void Controls::takeTool(eng::Clip& tool) {
  tool.gotoAndStop(3);
  tool.setMouseEnabled(false);
}

}  // namespace game
