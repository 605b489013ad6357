// The cairo backend on a busy frame at 1600x1200: the reference renderer's cost per frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "busy_scene.h"
#include "engine/render/CairoBackend.h"
#include "engine/render/DisplayList.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60;

void reportMedian(benchmark::State& state, std::vector<double>& ms) {
  if (ms.empty()) return;
  std::nth_element(ms.begin(), ms.begin() + ms.size() / 2, ms.end());
  const double median = ms[ms.size() / 2];
  state.counters["median_ms"] = median;
  state.counters["of_60Hz_frame"] = median / kFrameMs;
}

void BM_CairoBusyScene(benchmark::State& state) {
  auto scene = bench::busyScene(300);
  eng::DisplayList list;
  eng::CairoBackend backend;
  eng::Image img;
  std::vector<double> ms;
  int i = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    scene->step(i++);
    eng::buildDisplayList(scene->stage.root(), list);
    backend.render(list, 1600, 1200, img);
    benchmark::DoNotOptimize(img.pixels.data());
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["items"] = double(list.items.size());
  reportMedian(state, ms);
}
BENCHMARK(BM_CairoBusyScene)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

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
