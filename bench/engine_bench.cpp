// The runtime's per-frame and per-move costs on a tree of 2,000 clips.
#include <benchmark/benchmark.h>

#include "alloc_counter.h"
#include "report.h"
#include "engine/Runtime.h"

namespace {

// 40 groups of 50 playing clips, each with a small drawing, nested two deep; a stage-wide
// move handler and a listener on every group, as a busy scene has.
struct World {
  eng::Runtime rt;
  World() {
    auto d = eng::Drawing::make();
    d->fill(eng::Path().roundRect(0, 0, 12, 12, 3), eng::Paint::solid(eng::Color::hex(0xff88cc)));
    auto leaf = eng::Symbol::make("Leaf", 24);
    leaf->draw(d);
    leaf->script(12, [](eng::Clip& c) { c.setAlpha(c.alpha()); });
    auto group = eng::Symbol::make("Group", 10);
    for (int i = 0; i < 49; ++i) group->place("leaf" + std::to_string(i), leaf, eng::at(i % 7 * 14, i / 7 * 14));
    auto root = eng::Symbol::make("Root");
    for (int g = 0; g < 40; ++g) root->place("g" + std::to_string(g), group, eng::at(g % 8 * 100, g / 8 * 110));
    root->stopAt(1);
    rt.stage().setRoot(root);
    rt.stage().on(eng::PointerType::Move, "move", [](const eng::PointerEvent& e) { benchmark::DoNotOptimize(e.target); });
    for (auto& g : rt.stage().root().children())
      g->on(eng::PointerType::Over, "over", [](const eng::PointerEvent& e) { benchmark::DoNotOptimize(e.target); });
  }
};

void BM_FrameTick2000Clips(benchmark::State& state) {
  World w;
  for (auto _ : state) w.rt.tick();
  state.counters["clips"] = 2000;
}
BENCHMARK(BM_FrameTick2000Clips)->Unit(benchmark::kMicrosecond);

void BM_PointerMove2000Clips(benchmark::State& state) {
  World w;
  double x = 0;
  for (int i = 0; i < 100; ++i) w.rt.stage().pointerMove(i * 7 % 800, i * 5 % 600);  // warm up
  const long before = bench::allocations.load();
  long moves = 0;
  for (auto _ : state) {
    x += 3.7;
    if (x > 800) x = 0;
    w.rt.stage().pointerMove(x, 300 + 100 * (moves % 3));
    ++moves;
  }
  state.counters["allocs_per_move"] = double(bench::allocations.load() - before) / double(moves);
}
BENCHMARK(BM_PointerMove2000Clips)->Unit(benchmark::kMicrosecond);

}  // namespace

// Prints each run's time as a share of a 30 fps frame.
int main(int argc, char** argv) { return bench::runWithFrameShares(argc, argv, 4); }
