// The unicorn's background: clear until a child picks one, so the scene's own backdrop
// shows; each of its five layers paints one part of the chosen theme.
#include <string>

#include "art/style/Palette.h"
#include "art/unicorn/DecoItems.h"
#include "art/unicorn/Layers.h"
#include "art/unicorn/Shapes.h"
#include "art/unicorn/Unicorn.h"

namespace art::unicorn {

eng::SymbolPtr unicornBackground() {
  static const eng::SymbolPtr s = [] {
    auto bg = eng::Symbol::make("UnicornBackground");
    // Fully clear, but it spans the view: the layers' box whatever they show.
    auto frame = eng::Drawing::make();
    frame->fill(eng::Path().rect(0, 0, 800, 600), eng::Paint::solid(withAlpha(palette::white, 0)));
    bg->draw(frame);
    for (int i = 0; i < kThemeParts; ++i) {
      const std::string name = "deco" + std::to_string(10 + i);
      bg->place(name, decoLayer("UnicornBg_" + name, kThemes, [i](const Pen& p, int k) { paintThemePart(p, k, i); }));
    }
    return eng::SymbolPtr(bg);
  }();
  return s;
}

}  // namespace art::unicorn
