// Hover feedback: a control grows by 0.05 on both scales when the pointer enters it (the
// music toggle by 0.10) and shrinks back at the next pointer-out anywhere on the stage.
// Scales change by adding and subtracting, never by setting.
#pragma once

#include <memory>

#include "engine/display/Clip.h"

namespace game {

class SoundCatalogue;

class Hover {
 public:
  Hover(eng::Stage& stage, SoundCatalogue& sounds) : stage_(stage), sounds_(sounds) {}

  // Gives `c` hover feedback (`itemOverFun` on its pointer-enter event).
  void attach(eng::Clip& c);
  void detach(eng::Clip& c);
  // Forgets the remembered hovered clip, leaving its scale as it is.
  void forget() { overMc_.reset(); }
  eng::Clip* overMc() const { return overMc_.lock().get(); }

  void itemOverFun(eng::Clip& control);
  void outFun();

  static constexpr double kGrow = 0.05;

 private:
  eng::Stage& stage_;
  SoundCatalogue& sounds_;
  std::weak_ptr<eng::Clip> overMc_;
};

}  // namespace game
