// An activity plugs into the shell through this interface: the shell plays its arrival
// (banner, hold, mask, music, the stage handlers, the menu and more-games buttons), then
// hands over to the activity's set-up, forwards the stage's press, release and move while
// the activity's scene shows, and on leaving takes the handlers off and stops the loops.
// An activity reaches the rest of the game only through its ActivityContext.
#pragma once

#include <span>
#include <string_view>

namespace eng {
struct PointerEvent;
}

namespace game {

// The facts the shell needs to host an activity; plain data, written once per activity.
struct ActivityInfo {
  std::string_view label;          // its scene on the main timeline ("level1")
  const char* menuButton;          // the button that leaves it for the chooser ("menuBut1")
  const char* pressHandler;        // stage handler names it installs ("downfun1")
  const char* releaseHandler;
  const char* moveHandler = nullptr;  // null: it takes no moves
  std::span<const char* const> loops = {};  // sound channels stopped when it is left
  // The tool cursor gives way to the system pointer over the toggles, the more-games
  // button and the menu button (mmove_Fun).
  bool cursorGivesWay = false;
};

class Activity {
 public:
  virtual ~Activity() = default;

  virtual const ActivityInfo& info() const = 0;
  // The activity's own set-up, right after the shell's arrival steps.
  virtual void setup() = 0;
  // A press anywhere on its scene, but on the menu button; true when it acted.
  virtual bool press(const eng::PointerEvent& e) = 0;
  virtual void release(const eng::PointerEvent&) {}
  // Runs on every pointer move (only when info().moveHandler is set); allocates nothing.
  virtual void move(const eng::PointerEvent&) {}
};

}  // namespace game
