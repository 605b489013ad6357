// Enabling controls: live buttons, one-shot controls, choice groups and tool buttons.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/display/Clip.h"

namespace game {

class Hover;

class Controls {
 public:
  explicit Controls(Hover& hover) : hover_(hover) {}

  // Enabled, its parts take no pointer input, hover feedback: a live button.
  void live(eng::Clip& c);
  // A live button whose click runs `onClick` (registered under `id`, so again is no-op).
  void liveClick(eng::Clip& c, std::string_view id, std::function<void()> onClick);
  // A click on `c` runs `onClick`, with no other change to the control.
  void onClick(eng::Clip& c, std::string_view id, std::function<void()> onClick);
  // One-shot: clear the enabled flag (optionally dropping hover feedback).
  void disable(eng::Clip& c, bool dropHover = false);
  // Choice group: the chosen option shows frame 2 and ignores the pointer; the others
  // show frame 1 and take the pointer again.
  void choose(eng::Clip& chosen, std::initializer_list<eng::Clip*> group);
  // Tool buttons carry their state in their frame: ready on `readyFrame`, 3 in use.
  void readyTool(eng::Clip& tool, int readyFrame);
  void takeTool(eng::Clip& tool);

 private:
  Hover& hover_;
};

}  // namespace game
