// The busiest frames of the title and the chooser at 1600x1200: the cairo redraw, and the
// window's compositor (SDL's software renderer, from cached textures) repainting the whole
// frame while the intro animates, against a 60 Hz frame.
#include <benchmark/benchmark.h>

#include "whole_frame.h"
#include "game_run.h"

namespace {

// The game at a scene, during its entrance (everything moving in at once).
struct GameAt : bench::GameRun {
  explicit GameAt(bool chooser) {
    h->waitFor("scene startPage", 10000);
    h->wait(chooser ? 1500 : 500);
    if (chooser) {
      h->click("playbut");
      h->wait(200);
    }
  }
};

void BM_Cairo(benchmark::State& state) {
  GameAt g(state.range(0) != 0);
  bench::timeCairo(state, g.rt.stage().root());
}
BENCHMARK(BM_Cairo)->Arg(0)->Arg(1)->ArgNames({"chooser"})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Compositor(benchmark::State& state) {
  GameAt g(state.range(0) != 0);
  bench::timeCompositor(state, g.rt.stage().root());
}
BENCHMARK(BM_Compositor)->Arg(0)->Arg(1)->ArgNames({"chooser"})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
