// The scene-entry reveal at 1600x1200: on each of its frames, the pictures new to that frame
// (not drawn by the frame before) painted with cairo into texels as the window's texture
// cache paints them, at two texels per stage unit. Counters: the texels painted and the
// pictures.
//   build/bench/reveal_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <cairo.h>

#include <cmath>
#include <set>
#include <vector>

#include "art/scenes/Scenes.h"
#include "engine/display/Stage.h"
#include "engine/render/CairoBackend.h"
#include "engine/render/DisplayList.h"

namespace {

constexpr double kScale = 2;  // 1600x1200

// The frame's pictures that the frame before did not draw.
std::vector<eng::DrawingPtr> newPictures(int frame) {
  eng::Stage stage;
  stage.setRoot(art::scenes::maskAnim());
  std::set<uint64_t> before;
  eng::DisplayList list;
  if (frame > 1) {
    stage.root().gotoAndStop(frame - 1);
    eng::buildDisplayList(stage.root(), list);
    for (const eng::DisplayItem& it : list.items) before.insert(it.drawing->id());
  }
  stage.root().gotoAndStop(frame);
  list.clear();
  eng::buildDisplayList(stage.root(), list);
  std::vector<eng::DrawingPtr> out;
  for (const eng::DisplayItem& it : list.items)
    if (!before.count(it.drawing->id())) out.push_back(it.drawing);
  return out;
}

void BM_RevealFrame(benchmark::State& state) {
  const std::vector<eng::DrawingPtr> pictures = newPictures(int(state.range(0)));
  std::vector<uint32_t> texels;
  double painted = 0;
  for (auto _ : state) {
    painted = 0;
    for (const eng::DrawingPtr& d : pictures) {
      const eng::Rect ink = d->inkBounds();
      if (ink.empty()) continue;
      const int ox = int(std::floor(ink.x0 * kScale)) - 2, oy = int(std::floor(ink.y0 * kScale)) - 2;
      const int w = int(std::ceil(ink.x1 * kScale)) + 2 - ox, h = int(std::ceil(ink.y1 * kScale)) + 2 - oy;
      texels.assign(size_t(w) * size_t(h), 0u);
      cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(texels.data()),
                                                               CAIRO_FORMAT_ARGB32, w, h, w * 4);
      cairo_t* cr = cairo_create(s);
      cairo_translate(cr, -ox, -oy);
      cairo_scale(cr, kScale, kScale);
      eng::drawDrawing(cr, *d, 1.0, eng::ColorOffset{});
      cairo_destroy(cr);
      cairo_surface_destroy(s);
      painted += double(w) * h;
    }
    benchmark::DoNotOptimize(texels.data());
  }
  state.counters["texels"] = painted;
  state.counters["pictures"] = double(pictures.size());
}
BENCHMARK(BM_RevealFrame)->DenseRange(3, 17)->ArgNames({"frame"})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
