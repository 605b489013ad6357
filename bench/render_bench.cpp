// The cairo backend on a busy frame at 1600x1200: the reference renderer's cost per frame.
#include <benchmark/benchmark.h>

#include "busy_scene.h"
#include "report.h"
#include "engine/render/CairoBackend.h"
#include "engine/render/DisplayList.h"

namespace {

void BM_CairoBusyScene(benchmark::State& state) {
  auto scene = bench::busyScene(300);
  eng::DisplayList list;
  eng::CairoBackend backend;
  eng::Image img;
  bench::MedianTimer timer;
  int i = 0;
  for (auto _ : state) {
    timer.start();
    // Stepping is inside the timed span, so the figure covers moving the scene as well as listing
    // and drawing it.
    scene->step(i++);
    eng::buildDisplayList(scene->stage.root(), list);
    backend.render(list, 1600, 1200, img);
    benchmark::DoNotOptimize(img.pixels.data());
    timer.stop();
  }
  // Counts the last frame's list only, since each pass rebuilds it.
  state.counters["items"] = double(list.items.size());
  timer.report(state);
}
// Runs for at least three seconds of wall time, so the median rests on more frames.
BENCHMARK(BM_CairoBusyScene)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// Times the same 300-scene steps and list building without cairo, to show their share of the frame
// above.
void BM_BuildDisplayList(benchmark::State& state) {
  auto scene = bench::busyScene(300);
  eng::DisplayList list;
  int i = 0;
  for (auto _ : state) {
    scene->step(i++);
    eng::buildDisplayList(scene->stage.root(), list);
    benchmark::DoNotOptimize(list.items.data());
  }
}
BENCHMARK(BM_BuildDisplayList)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
