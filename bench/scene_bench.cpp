// The busiest frames of the title and the chooser at 1600x1200: the cairo redraw, and the
// window's compositor (SDL's software renderer, from cached textures) repainting the whole
// frame while the intro animates, against a 60 Hz frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "app/Harness.h"
#include "engine/Runtime.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/CairoBackend.h"
#include "engine/render/DisplayList.h"
#include "engine/render/SdlCompositor.h"
#include "shell/Game.h"

namespace {

constexpr double kFrameMs = 1000.0 / 60;
constexpr int kW = 1600, kH = 1200;

// The game at a scene, during its entrance (everything moving in at once).
struct GameAt {
  eng::Runtime rt;
  eng::UrlOpener urls{&rt.trace()};
  game::Game game{rt, urls, {}};
  std::unique_ptr<app::Harness> h;
  explicit GameAt(bool chooser) {
    game.start();
    h = std::make_unique<app::Harness>(rt, game);
    h->waitFor("scene startPage", 10000);
    h->wait(chooser ? 1500 : 500);
    if (chooser) {
      h->click("playbut");
      h->wait(200);
    }
  }
};

void report(benchmark::State& state, std::vector<double>& ms) {
  std::nth_element(ms.begin(), ms.begin() + long(ms.size() / 2), ms.end());
  const double median = ms[ms.size() / 2];
  state.counters["median_ms"] = median;
  state.counters["of_60Hz_frame"] = median / kFrameMs;
}

void BM_Cairo(benchmark::State& state) {
  GameAt g(state.range(0) != 0);
  eng::DisplayList list;
  eng::Image img;
  eng::CairoBackend cairo;
  std::vector<double> ms;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    eng::buildDisplayList(g.rt.stage().root(), list);
    cairo.render(list, kW, kH, img);
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
  }
  state.counters["items"] = double(list.items.size());
  report(state, ms);
}
BENCHMARK(BM_Cairo)->Arg(0)->Arg(1)->ArgNames({"chooser"})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Compositor(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    GameAt g(state.range(0) != 0);
    eng::DisplayList list;
    eng::SdlCompositor comp(renderer);
    eng::buildDisplayList(g.rt.stage().root(), list);
    comp.draw(list);  // rasterise every drawing once
    std::vector<double> ms;
    for (auto _ : state) {
      comp.invalidate();  // the whole frame, as a GPU back buffer needs
      const auto t0 = std::chrono::steady_clock::now();
      eng::buildDisplayList(g.rt.stage().root(), list);
      comp.draw(list);
      SDL_RenderFlush(renderer);
      ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["items"] = double(list.items.size());
    report(state, ms);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_Compositor)->Arg(0)->Arg(1)->ArgNames({"chooser"})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
