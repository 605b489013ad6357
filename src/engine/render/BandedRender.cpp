#include "engine/render/BandedRender.h"

#include <algorithm>
#include <thread>

#include "engine/core/PainterPool.h"

namespace eng {

namespace {

constexpr int kBandRows = 128;  // small enough that the painters share the busy middle
constexpr int kMostThreads = 4;

}  // namespace

void prepareToDraw(const DisplayList& list) {
  for (const DisplayItem& it : list.items)
    if (it.drawing) (void)it.drawing->inkBounds();
}

int bandThreads() {
  const int cores = int(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 1, kMostThreads);
}

void renderInBands(const DisplayList& list, int w, int h, const Letterbox& box, Image& img, int threads,
                   Color bars) {
  w = std::max(w, 1);
  h = std::max(h, 1);
  img.width = w;
  img.height = h;
  img.pixels.resize(size_t(w) * size_t(h));
  const int bands = (h + kBandRows - 1) / kBandRows;
  auto band = [&list, &box, &img, bars, h](int b) {
    CairoBackend().renderRows(list, box, img, b * kBandRows, std::min(h, (b + 1) * kBandRows), bars);
  };
  if (threads <= 1) {
    for (int b = 0; b < bands; ++b) band(b);
    return;
  }
  // Every band but the first goes to the painters; this thread draws the first, then takes
  // whatever bands they have not started.
  PainterPool::Group group(PainterPool::shared());
  for (int b = 1; b < bands; ++b) group.post([&band, b] { band(b); });
  band(0);
  group.wait();
}

}  // namespace eng
