#include "art/Library.h"

namespace art {

const eng::SymbolLibrary& symbols() {
  static const eng::SymbolLibrary lib = [] {
    eng::SymbolLibrary l;
    auto root = eng::Symbol::make("MainTimeline", 7);
    const char* labels[] = {"startPage", "selectPage", "level1", "level2", "level3", "finalPage"};
    for (int i = 0; i < 6; ++i) root->label(i + 2, labels[i]);
    auto bg = eng::Drawing::make();
    bg->fill(eng::Path().rect(0, 0, 800, 600), eng::Paint::solid(eng::Color::hex(0xffd6ec)));
    root->draw(bg);
    root->stopAt(1);
    l.add(root);
    return l;
  }();
  return lib;
}

}  // namespace art
