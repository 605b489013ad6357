// The mane and the tail of the wash horse: the hair as it grows on frame 1 (the wash works
// on it); frames 2 to 5 are the four styles. Style n's frame holds its braid container
// (hr<n> for the mane, tr<n> for the tail): the style's hair before braiding with every
// braid piece over it (hd1.. / td1..), each piece its own clip drawn in the same units, so
// a piece shown lies exactly where it belongs. A container hides its pieces as it first
// shows (the mane keeps hd1); the braid strokes show them one by one.
#include <string>
#include <vector>

#include "art/level1/horse/Clips.h"
#include "art/unicorn/Parts.h"
#include "art/unicorn/Styles.h"
#include "engine/display/Clip.h"

namespace art::level1::horse {

namespace u = art::unicorn;

namespace {

struct HairKind {
  const char* slotClass;   // WashMane, WashTail
  const char* container;   // hr, tr
  const char* piece;       // hd, td
  int keepShown;           // pieces the container leaves shown: the mane's hd1
  void (*natural)(const u::Pen&);
  const u::StyleArt& (*style)(int);
};

const HairKind kMane{"WashMane", "hr", "hd", 1, u::drawNaturalMane, u::maneStyle};
const HairKind kTail{"WashTail", "tr", "td", 0, u::drawNaturalTail, u::tailStyle};

eng::SymbolPtr piece(const std::string& className, eng::DrawingPtr d) {
  auto s = eng::Symbol::make(className);
  s->draw(std::move(d));
  return s;
}

// Style n's container: its base picture, then the pieces in drawing order, bottom first.
eng::SymbolPtr container(const HairKind& k, int n) {
  const u::StyleArt& style = k.style(n);
  const std::string stem = std::string(k.slotClass) + "Style" + std::to_string(n);
  auto c = eng::Symbol::make(stem + "Braid");
  c->draw(style.base);
  const int count = int(style.pieces.size());
  std::vector<int> order = style.depth;
  if (order.empty())
    for (int i = 0; i < count; ++i) order.push_back(i);
  for (int i : order) {
    const std::string name = k.piece + std::to_string(i + 1);
    c->place(name, piece(stem + "Piece" + std::to_string(i + 1), style.pieces[size_t(i)]));
  }
  const std::string prefix = k.piece;
  c->script(1, [prefix, count, first = k.keepShown + 1](eng::Clip& self) {
    for (int i = first; i <= count; ++i)
      if (eng::Clip* p = self.child(prefix + std::to_string(i))) p->setVisible(false);
  });
  return c;
}

eng::SymbolPtr hairSlot(const HairKind& k) {
  auto s = eng::Symbol::make(k.slotClass, 1 + u::kStyles);
  s->drawFrames({u::drawn(k.natural), nullptr});
  for (int n = 1; n <= u::kStyles; ++n)
    s->place(k.container + std::to_string(n), container(k, n), eng::at(0, 0).only(n + 1));
  s->stopAt(1);
  return s;
}

}  // namespace

eng::SymbolPtr maneSlot() {
  static const eng::SymbolPtr s = hairSlot(kMane);
  return s;
}

eng::SymbolPtr tailSlot() {
  static const eng::SymbolPtr s = hairSlot(kTail);
  return s;
}

}  // namespace art::level1::horse
