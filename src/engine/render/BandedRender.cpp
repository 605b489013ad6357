#include "engine/render/BandedRender.h"

#include <algorithm>
#include <atomic>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/core/Compat.h"

namespace eng {

namespace {

constexpr int kBandRows = 128;  // small enough that the threads share the busy middle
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
  std::atomic<int> next{0};
  auto work = [&] {
    CairoBackend cairo;
    for (int b = next++; b < bands; b = next++)
      cairo.renderRows(list, box, img, b * kBandRows, std::min(h, (b + 1) * kBandRows), bars);
  };
  std::vector<compat::jthread> helpers;
  try {
    for (int t = 1; t < std::min(threads, bands); ++t) helpers.emplace_back(work);
  } catch (const std::system_error&) {
    // No more threads to be had: those started and this one draw every band.
  }
  work();
}

}  // namespace eng
