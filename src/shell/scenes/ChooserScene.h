// The activity chooser ("selectPage"): the icons with their unlock rules and `downfun10`.
#pragma once

#include "engine/display/Events.h"

namespace game {

class MainClass;

class ChooserScene {
 public:
  explicit ChooserScene(MainClass& m);
  void setup();
  void downfun10(const eng::PointerEvent& e);

 private:
  void applyUnlocks();
  MainClass& m_;
};

}  // namespace game
