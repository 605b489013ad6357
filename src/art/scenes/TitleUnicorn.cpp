// The unicorn picture of the title and the chooser, each in a small clip of its own whose
// origin the game moves: on the title it slides in to x = -21, where she stands on the left
// half of the stage; on the chooser she flies in to the place the timeline gives her.
#include "art/scenes/Scenes.h"
#include "art/unicorn/Unicorn.h"

namespace art::scenes {

namespace {

eng::SymbolPtr holder(const char* className, eng::At where) {
  auto s = eng::Symbol::make(className);
  s->place("picture", unicorn::unicornPicture(), where);
  s->pointer(false, false);
  return s;
}

}  // namespace

eng::SymbolPtr titleUnicorn() {
  // With the clip at x = -21 her feet stand at x = 214, y = 570.
  static const eng::SymbolPtr s = holder("TitleUnicorn", eng::at(235, 570).scale(0.88));
  return s;
}

eng::SymbolPtr chooserUnicorn() {
  static const eng::SymbolPtr s = holder("ChooserUnicorn", eng::at(0, 0).scale(0.62));
  return s;
}

}  // namespace art::scenes
