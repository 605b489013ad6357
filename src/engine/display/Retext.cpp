/*
 * Rebuilds a drawing element by element in the source's order, swapping only the words of text
 * elements.
 */
#include "engine/display/Retext.h"

namespace eng {

DrawingPtr retext(const Drawing& d, std::string_view text) {
  auto out = Drawing::make();
  for (const Element& el : d.elements()) {
    if (const auto* t = std::get_if<TextEl>(&el)) {
      // Copied because `d` is const; every field but the words carries over.
      TextEl copy = *t;
      copy.text = std::string(text);
      out->text(std::move(copy));
    } else if (const auto* s = std::get_if<ShapeEl>(&el)) {
      if (s->evenOdd) out->fillEvenOdd(s->path, s->fill, s->stroke);
      else out->fill(s->path, s->fill, s->stroke);
    } else if (const auto* im = std::get_if<ImageEl>(&el)) {
      out->image(im->bitmap, im->dest);
    }
  }
  return out;
}

}  // namespace eng
