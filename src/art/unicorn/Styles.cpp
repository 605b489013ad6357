/*
 * Turns painter callbacks into finished drawings, and stacks a style's base and pieces into one,
 * bottom first.
 */
#include "art/unicorn/Styles.h"

namespace art::unicorn {

eng::DrawingPtr drawn(const std::function<void(const Pen&)>& f) {
  auto d = eng::Drawing::make();
  f(Pen(*d));
  return d;
}

eng::DrawingPtr StyleArt::whole() const {
  auto d = eng::Drawing::make();
  d->add(*base);
  if (depth.empty()) {
    for (const auto& piece : pieces) d->add(*piece);
  } else {
    // A non-empty depth must name every piece, as those left out are not drawn.
    for (int i : depth) d->add(*pieces[size_t(i)]);
  }
  return d;
}

}  // namespace art::unicorn
