#include "art/unicorn/Layers.h"

#include "engine/display/Clip.h"

namespace art::unicorn {

eng::SymbolPtr decoLayer(std::string className, const std::vector<eng::DrawingPtr>& items) {
  const int end = int(items.size()) + 1;
  auto s = eng::Symbol::make(std::move(className), end);
  std::vector<eng::DrawingPtr> frames = items;
  frames.push_back(eng::Drawing::make());
  s->drawFrames(std::move(frames));
  s->label(end, kEndLabel);
  s->onCreate = [](eng::Clip& c) { c.gotoAndStop(kEndLabel); };
  return s;
}

eng::SymbolPtr hairDecoLayer(std::string className, const std::vector<eng::DrawingPtr>& items) {
  auto s = eng::Symbol::make(std::move(className), int(items.size()) + 1);
  std::vector<eng::DrawingPtr> frames{eng::Drawing::make()};
  frames.insert(frames.end(), items.begin(), items.end());
  s->drawFrames(std::move(frames));
  s->onCreate = [](eng::Clip& c) { c.stop(); };
  return s;
}

}  // namespace art::unicorn
