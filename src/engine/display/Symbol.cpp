/*
 * Builds the definition of a clip and answers lookups on it. Builders change the symbol and return
 * it, so calls chain. Each picture builder sets the one `drawing` function, so the last call wins;
 * only the painter form also fills `painted`, which frameBounds asks first.
 */
#include "engine/display/Symbol.h"

#include <algorithm>

#include "engine/display/Clip.h"

namespace eng {

std::shared_ptr<Symbol> Symbol::make(std::string className, int frames) {
  auto s = std::make_shared<Symbol>();
  s->className = std::move(className);
  s->frames = std::max(1, frames);
  return s;
}

Symbol& Symbol::label(int frame, std::string name) {
  // Keeps labels sorted by frame, which labelAt needs. On a shared frame the newer label goes in
  // front: adding "a" then "b" at 5 stores b, a, and labelAt(5) gives "a".
  auto it = std::lower_bound(labels.begin(), labels.end(), frame,
                             [](const auto& l, int f) { return l.first < f; });
  labels.insert(it, {frame, std::move(name)});
  return *this;
}

Symbol& Symbol::place(std::string name, SymbolPtr sym, At a) {
  Placement p;
  p.name = std::move(name);
  p.symbol = std::move(sym);
  p.first = a.first;
  p.last = a.last;
  p.x = a.x;
  p.y = a.y;
  p.scaleX = a.scaleX;
  p.scaleY = a.scaleY;
  p.rotation = a.rotation;
  p.alpha = a.alpha;
  p.visible = a.visible;
  placements.push_back(std::move(p));
  return *this;
}

Symbol& Symbol::script(int frame, FrameScript s) {
  scripts[frame] = std::move(s);
  return *this;
}

Symbol& Symbol::alsoScript(int frame, FrameScript s) {
  auto it = scripts.find(frame);
  if (it == scripts.end()) return script(frame, std::move(s));
  FrameScript before = std::move(it->second);
  it->second = [before = std::move(before), s = std::move(s)](Clip& c) {
    before(c);
    s(c);
  };
  return *this;
}

Symbol& Symbol::stopAt(int frame) {
  return alsoScript(frame, [](Clip& c) { c.stop(); });
}

Symbol& Symbol::draw(DrawingPtr d) {
  // Otherwise frameBounds would go on measuring the old painter's frames.
  painted.reset();
  drawing = [d = std::move(d)](int) { return d; };
  return *this;
}

Symbol& Symbol::drawFrames(std::vector<DrawingPtr> perFrame) {
  painted.reset();
  drawing = [v = std::move(perFrame)](int f) -> DrawingPtr {
    if (v.empty()) return nullptr;
    // With three pictures, frame 0 gives index 0 and frame 7 gives index 2.
    const size_t i = size_t(std::clamp(f, 1, int(v.size())) - 1);
    return v[i];
  };
  return *this;
}

Symbol& Symbol::drawBy(std::function<DrawingPtr(int)> f) {
  painted.reset();
  drawing = std::move(f);
  return *this;
}

Symbol& Symbol::drawBy(FramePainter paint, int distinct) {
  painted = std::make_shared<PaintedFrames>(distinct > 0 ? distinct : frames, std::move(paint));
  // Borrows a raw pointer, good only while `painted` holds the store, so the two must be replaced
  // together.
  drawing = [p = painted.get()](int f) { return p->at(f); };
  return *this;
}

Rect Symbol::frameBounds(int frame) const {
  if (painted) return painted->bounds(frame);
  const DrawingPtr d = drawing ? drawing(frame) : nullptr;
  return d ? d->bounds() : Rect{};
}

int Symbol::frameOf(std::string_view l) const {
  // A name used twice gives its lowest frame.
  for (const auto& [f, n] : labels)
    if (n == l) return f;
  return 0;
}

std::string_view Symbol::labelAt(int frame) const {
  std::string_view found;
  for (const auto& [f, n] : labels) {
    if (f > frame) break;
    found = n;
  }
  return found;
}

// A symbol with the same class name replaces the earlier one; `s` must not be null.
void SymbolLibrary::add(SymbolPtr s) { byName_[s->className] = std::move(s); }

SymbolPtr SymbolLibrary::find(std::string_view className) const {
  auto it = byName_.find(className);
  return it == byName_.end() ? nullptr : it->second;
}

}  // namespace eng
