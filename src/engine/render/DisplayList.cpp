/*
 * Flattens the clip tree depth first, a parent before its children, so the list runs from back to
 * front. Matrix, alpha and colour offset accumulate on the way down.
 */
#include "engine/render/DisplayList.h"

#include "engine/display/Clip.h"

namespace eng {

namespace {

void walk(const Clip& c, const Affine& parent, double parentAlpha, ColorOffset parentColor,
          DisplayList& out) {
  if (!c.visible()) return;
  const double alpha = parentAlpha * c.alpha();
  if (alpha <= 0) return;
  const Affine m = parent * c.localMatrix();
  const ColorOffset color = parentColor + c.colorOffset();
  // A clip without ink adds no item, but its children are still walked.
  if (DrawingPtr d = c.drawing(); d && !d->elements().empty())
    out.items.push_back({std::move(d), m, alpha, color, &c});
  for (const ClipPtr& child : c.children()) walk(*child, m, alpha, color, out);
}

}  // namespace

void buildDisplayList(const Clip& root, DisplayList& out) {
  out.clear();
  walk(root, Affine{}, 1, ColorOffset{}, out);
}

}  // namespace eng
