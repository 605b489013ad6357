// What the shell gives the activity scenes: their arrival (banner, hold, the entry
// animation, the activity music), their stage handlers, the menu button back to the
// chooser, and their finishes. The activities themselves plug in from outside the shell.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

namespace game {

class Activity;
class MainClass;

class ActivityShell {
 public:
  explicit ActivityShell(MainClass& m);
  ~ActivityShell();

  // Hosts `a` on its scene (one activity a scene; a later one replaces it).
  void add(std::unique_ptr<Activity> a);
  // The activity of `label`, or null when none is plugged in there.
  Activity* on(std::string_view label) const;
  // The activity whose scene shows, or null.
  Activity* current() const;

  // The arrival on `label`; with an activity there, its handlers and its set-up.
  void setup(std::string_view label);
  // The menu button: clicksound, the scene's handlers removed, its loops stopped, back to
  // the chooser.
  void leaveByMenu();
  // Removes the current scene's stage handlers (before a finish or the menu).
  void removeHandlers();
  // The finishes: the first activity goes straight to the chooser; the second and third
  // run the overlay, or with noAds go straight on.
  void finish(std::string_view label);
  // The menu button the tool cursor gives way to on the current scene (null: none).
  const char* cursorMenu() const;

 private:
  void removeHandlers(const Activity& a);
  MainClass& m_;
  std::vector<std::unique_ptr<Activity>> activities_;
};

}  // namespace game
