// The SVG path data reader on any text, then used as the art uses a path: flattened, filled
// and stroked into a drawing, measured and hit-tested. Nothing crashes or overflows.
#include <cstdint>
#include <string_view>

#include "engine/display/Drawing.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  eng::Path path;
  path.svg({reinterpret_cast<const char*>(data), size});
  (void)path.flatten();
  eng::Drawing d;
  d.fill(path, eng::Paint::solid(eng::Color::hex(0xff88cc)), eng::Stroke{eng::Color::hex(0x663399), 3});
  const eng::Rect box = d.bounds();
  (void)d.inkBounds();
  (void)d.contains({(box.x0 + box.x1) / 2, (box.y0 + box.y1) / 2});
  (void)d.contains({0, 0});
  return 0;
}
