// The mane and the tail of the wash horse: the hair as it grows on frame 1 (the wash works
// on it); frames 2 to 5 are the four styles, where the braid containers go. Until the braid
// pieces are laid in, a style frame shows the style's hair before braiding.
#include "art/level1/horse/Clips.h"
#include "art/unicorn/Parts.h"
#include "art/unicorn/Styles.h"

namespace art::level1::horse {

namespace u = art::unicorn;

namespace {

eng::SymbolPtr hairSlot(const char* className, void (*natural)(const u::Pen&), const u::StyleArt& (*style)(int)) {
  auto s = eng::Symbol::make(className, 1 + u::kStyles);
  std::vector<eng::DrawingPtr> frames{u::drawn(natural)};
  for (int n = 1; n <= u::kStyles; ++n) frames.push_back(style(n).base);
  s->drawFrames(std::move(frames));
  s->stopAt(1);
  return s;
}

}  // namespace

eng::SymbolPtr maneSlot() {
  static const eng::SymbolPtr s = hairSlot("WashMane", u::drawNaturalMane, u::maneStyle);
  return s;
}

eng::SymbolPtr tailSlot() {
  static const eng::SymbolPtr s = hairSlot("WashTail", u::drawNaturalTail, u::tailStyle);
  return s;
}

}  // namespace art::level1::horse
