// The round buttons of the scenes: one glossy base, one icon each.
#include "art/ui/ButtonKit.h"
#include "art/ui/Icons.h"
#include "art/ui/Ui.h"

namespace art::ui {

// A round button of outer radius r whose icon spans `iconSize` units.
eng::SymbolPtr iconButton(const char* className, double r, Tone t, const Icon& icon, double iconSize, double iconDx) {
  auto d = eng::Drawing::make();
  roundBase(*d, r, t);
  // Drawn after the base so the icon lies over the highlight, and lifted by 0.04 r, about 2.5
  // units at r 62, to follow the raised face.
  icon.drawInto(*d, iconDx, -0.04 * r, iconSize, t.deep);
  return buttonSymbol(className, d);
}

eng::SymbolPtr playButton() {
  // Built on the first call and kept; later calls return the same symbol, as do the other getters
  // here. The icon spans 82 of the 124-unit diameter, 3 units right of centre.
  static const eng::SymbolPtr s = iconButton("PlayButton", 62, tone::go, icons::play(), 82, 3);
  return s;
}

eng::SymbolPtr moreGamesButton() {
  static const eng::SymbolPtr s = iconButton("MoreGamesButton", 40, tone::blue, icons::tiles(), 50);
  return s;
}

eng::SymbolPtr replayButton() {
  static const eng::SymbolPtr s = iconButton("ReplayButton", 54, tone::go, icons::replay(), 66);
  return s;
}

eng::SymbolPtr menuButton() {
  static const eng::SymbolPtr s = iconButton("MenuButton", 38, tone::pink, icons::house(), 50);
  return s;
}

eng::SymbolPtr closeButton() {
  static const eng::SymbolPtr s = iconButton("CloseButton", 31, tone::red, icons::power(), 40);
  return s;
}

eng::SymbolPtr nextButton() {
  // Passing true selects the right-hand arrow, as the carousel does for its own right button.
  static const eng::SymbolPtr s = iconButton("NextButton", 45, tone::go, icons::arrow(true), 58, 2);
  return s;
}

eng::SymbolPtr doneButton() {
  static const eng::SymbolPtr s = iconButton("DoneButton", 46, tone::go, icons::check(), 60);
  return s;
}

eng::SymbolPtr cameraButton() {
  static const eng::SymbolPtr s = iconButton("CameraButton", 42, tone::pink, icons::camera(), 56);
  return s;
}

eng::SymbolPtr panelCloseButton() {
  // Shares closeButton's radius, tone and icon size but shows a cross; the carousel places it near
  // its panel's top right corner.
  static const eng::SymbolPtr s = iconButton("PanelCloseButton", 31, tone::red, icons::cross(), 40);
  return s;
}

}  // namespace art::ui
