// What the shell gives the three activity scenes: their arrival (banner, hold, the entry
// animation, the activity music), their stage handlers, the menu button back to the
// chooser, and their finishes.
#pragma once

#include <functional>
#include <string_view>

#include "engine/display/Events.h"

namespace game {

class MainClass;

// One activity's hooks; the level fills them in.
struct ActivityHooks {
  std::function<void()> setup;                              // after the shell's arrival
  std::function<bool(const eng::PointerEvent&)> press;      // true: handled
  std::function<void(const eng::PointerEvent&)> release;
  std::function<void(const eng::PointerEvent&)> move;
};

class ActivityShell {
 public:
  explicit ActivityShell(MainClass& m);

  // n is 1, 2 or 3.
  void setHooks(int n, ActivityHooks hooks);
  void setup(int n);
  // The menu button: clicksound, the scene's handlers removed, back to the chooser.
  void leaveByMenu(int n);
  // Removes the scene's stage handlers (before a finish or the menu).
  void removeHandlers(int n);
  // The finishes: the first goes straight to the chooser; the second and third run the
  // overlay, or with noAds go straight on.
  void finish(int n);

 private:
  MainClass& m_;
  ActivityHooks hooks_[3];
};

}  // namespace game
