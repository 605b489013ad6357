/*
 * Builds the item panel's symbol on the first call and hands out that same symbol afterwards. Each
 * entry of itemPages() gives one frame its strip, resting at its first stop, and its two arrows,
 * named after the frame number so that the frame's script can find them again. The back, the cover
 * and the two tool buttons are placed without a frame limit.
 */
#include <string>

#include "art/level2/Buttons.h"
#include "art/level2/Column.h"
#include "art/level2/Panels.h"
#include "art/level2/Strips.h"
#include "art/ui/Ui.h"
#include "engine/display/Clip.h"

namespace art::level2 {

eng::SymbolPtr itemPanel() {
  static const eng::SymbolPtr s = [] {
    auto panel = eng::Symbol::make("ItemPanel", 16);
    panel->draw(columnBack());
    for (const ItemPage& page : itemPages()) {
      const std::string n = std::to_string(page.frame);
      auto strip = stripSymbol("ItemStrip" + n, page.strip, std::string(1, page.letter),
                               [&page](int k) { return itemButton(page, k); });
      panel->place("Mk" + n, strip, eng::at(0, page.strip.stops[0]).only(page.frame));
    }
    // The cover has to come after the strips it hides and before the arrows, hence two loops over
    // the pages: the arrows, at y 122 and 478, lie outside the window (162..438), where the cover
    // takes presses.
    panel->place("cover", columnCover());
    for (const ItemPage& page : itemPages()) {
      const std::string n = std::to_string(page.frame);
      panel->place("bo" + n, arrowButton(false), eng::at(column::kCentreX, column::kBackArrowY).only(page.frame));
      panel->place("No" + n, arrowButton(true), eng::at(column::kCentreX, column::kForwardArrowY).only(page.frame));
      panel->script(page.frame, [n](eng::Clip& c) {
        if (eng::Clip* back = c.child("bo" + n)) restBackArrow(*back);
        if (eng::Clip* fwd = c.child("No" + n)) fwd->call("liveButton");
      });
    }
    panel->place("clrbtn", clearButton(), eng::at(column::kCentreX - 34, column::kToolsY));
    panel->place("clsbtn", ui::panelCloseButton(), eng::at(column::kCentreX + 34, column::kToolsY));
    panel->alsoScript(1, [](eng::Clip& c) {
      c.stop();
      for (const char* b : {"clrbtn", "clsbtn"})
        if (eng::Clip* btn = c.child(b)) btn->call("liveButton");
    });
    return eng::SymbolPtr(panel);
  }();
  return s;
}

}  // namespace art::level2
