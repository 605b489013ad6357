// Small symbols for engine tests: boxes with names, timelines with scripts that record.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Drawing.h"
#include "engine/display/Stage.h"
#include "engine/display/Symbol.h"

namespace eng::test {

inline DrawingPtr box(double x, double y, double w, double h, uint32_t rgb = 0x3366ff) {
  auto d = Drawing::make();
  d->fill(Path().rect(x, y, w, h), Paint::solid(Color::hex(rgb)));
  return d;
}

inline std::shared_ptr<Symbol> boxSymbol(std::string name, double w = 100, double h = 100) {
  auto s = Symbol::make(std::move(name));
  s->draw(box(0, 0, w, h));
  return s;
}

// Records "clip:frame" for every script run.
struct ScriptLog {
  std::vector<std::string> lines;
  FrameScript rec(std::string who, int frame) {
    return [this, who, frame](Clip&) { lines.push_back(who + ":" + std::to_string(frame)); };
  }
  int count(const std::string& line) const {
    int n = 0;
    for (auto& l : lines) n += l == line;
    return n;
  }
};

}  // namespace eng::test
