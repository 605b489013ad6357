#include "art/unicorn/Layers.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/display/Clip.h"

namespace art::unicorn {

std::function<eng::DrawingPtr(int)> paintedFrames(int frames, ItemPainter paint) {
  auto kept = std::make_shared<std::vector<eng::DrawingPtr>>(size_t(std::max(1, frames)));
  return [kept, paint = std::move(paint)](int f) -> eng::DrawingPtr {
    const size_t i = size_t(std::clamp(f, 1, int(kept->size())) - 1);
    eng::DrawingPtr& slot = (*kept)[i];
    if (!slot) {
      auto d = eng::Drawing::make();
      paint(Pen(*d), int(i) + 1);
      slot = std::move(d);
    }
    return slot;
  };
}

eng::SymbolPtr decoLayer(std::string className, int items, ItemPainter paint) {
  const int end = items + 1;
  auto s = eng::Symbol::make(std::move(className), end);
  s->drawBy(paintedFrames(end, [end, paint = std::move(paint)](const Pen& p, int f) {
    if (f < end) paint(p, f);
  }));
  s->label(end, kEndLabel);
  s->onCreate = [](eng::Clip& c) { c.gotoAndStop(kEndLabel); };
  s->pointer(false, false);
  return s;
}

eng::SymbolPtr hairDecoLayer(std::string className, int items, ItemPainter paint) {
  auto s = eng::Symbol::make(std::move(className), items);
  s->drawBy(paintedFrames(items, [paint = std::move(paint)](const Pen& p, int f) {
    if (f > 1) paint(p, f);
  }));
  s->onCreate = [](eng::Clip& c) { c.stop(); };
  s->pointer(false, false);
  return s;
}

}  // namespace art::unicorn
