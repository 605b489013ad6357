/*
 * Assembles the category panel once and shares it. Order matters: the strip lies over the column's
 * back, the cover then hides whatever part of it leaves the window, and the arrows and charm go on
 * top. The strip starts at its first stop, so the back arrow starts at rest and the forward arrow
 * live.
 */
#include "art/level2/Buttons.h"
#include "art/level2/Column.h"
#include "art/level2/Panels.h"
#include "art/level2/Strips.h"
#include "engine/display/Clip.h"

namespace art::level2 {

eng::SymbolPtr categoryPanel() {
  static const eng::SymbolPtr s = [] {
    const Strip& strip = categoryStrip();
    auto panel = eng::Symbol::make("CategoryPanel");
    panel->draw(columnBack());
    panel->place("Mcc", stripSymbol("CategoryStrip", strip, "butMc", categoryButton), eng::at(0, strip.stops[0]));
    panel->place("cover", columnCover());
    panel->place("boo1", arrowButton(false), eng::at(column::kCentreX, column::kBackArrowY));
    panel->place("Noo1", arrowButton(true), eng::at(column::kCentreX, column::kForwardArrowY));
    panel->place("charm", columnCharm(), eng::at(column::kCentreX, column::kToolsY));
    panel->script(1, [](eng::Clip& c) {
      if (eng::Clip* back = c.child("boo1")) restBackArrow(*back);
      if (eng::Clip* fwd = c.child("Noo1")) fwd->call("liveButton");
    });
    return eng::SymbolPtr(panel);
  }();
  return s;
}

}  // namespace art::level2
