/*
 * Turns item painters into layer symbols in which the frame number is the item number. Each
 * painter is wrapped to receive a Pen and called with the frame wanted. Both kinds of layer rest
 * on a frame that paints nothing: body layers on an extra last one, hair layers on the first.
 */
#include "art/unicorn/Layers.h"

#include <memory>

#include "engine/display/Clip.h"

namespace art::unicorn {

eng::FramePainter withPen(ItemPainter paint) {
  return [paint = std::move(paint)](eng::Drawing& d, int f) { paint(Pen(d), f); };
}

std::function<eng::DrawingPtr(int)> paintedFrames(int frames, ItemPainter paint) {
  // Held by shared pointer so that copies of the returned function use the same set of frames.
  auto painted = std::make_shared<eng::PaintedFrames>(frames, withPen(std::move(paint)));
  return [painted](int f) { return painted->at(f); };
}

eng::SymbolPtr decoLayer(std::string className, int items, ItemPainter paint) {
  // One frame more than there are items: 9 items make frame 10 the blank one, and new clips go
  // there by its label.
  const int end = items + 1;
  auto s = eng::Symbol::make(std::move(className), end);
  s->drawBy(withPen([end, paint = std::move(paint)](const Pen& p, int f) {
    if (f < end) paint(p, f);
  }));
  s->label(end, kEndLabel);
  s->onCreate = [](eng::Clip& c) { c.gotoAndStop(kEndLabel); };
  s->pointer(false, false);
  return s;
}

eng::SymbolPtr hairDecoLayer(std::string className, int items, ItemPainter paint) {
  auto s = eng::Symbol::make(std::move(className), items);
  s->drawBy(withPen([paint = std::move(paint)](const Pen& p, int f) {
    if (f > 1) paint(p, f);
  }));
  s->onCreate = [](eng::Clip& c) { c.stop(); };
  s->pointer(false, false);
  return s;
}

}  // namespace art::unicorn
