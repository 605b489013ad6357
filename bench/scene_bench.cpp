// The busiest frames of the title and the chooser at 1600x1200: the cairo redraw, and the
// window's compositor (SDL's software renderer, from cached textures) repainting the whole
// frame while the intro animates, against a 60 Hz frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "app/Activities.h"
#include "app/Harness.h"
#include "engine/Runtime.h"
#include "engine/platform/UrlOpener.h"
#include "engine/render/CairoBackend.h"
#include "engine/render/DisplayList.h"
#include "engine/render/SdlCompositor.h"
#include "report.h"
#include "shell/Game.h"

namespace {

constexpr int kW = 1600, kH = 1200;

// The game at a scene, during its entrance (everything moving in at once).
struct GameAt {
  eng::Runtime rt;
  eng::UrlOpener urls{&rt.trace()};
  game::Game game{rt, urls, {}};
  std::unique_ptr<app::Harness> h;
  explicit GameAt(bool chooser) {
    app::addActivities(game);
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

void BM_Cairo(benchmark::State& state) {
  GameAt g(state.range(0) != 0);
  eng::DisplayList list;
  eng::Image img;
  eng::CairoBackend cairo;
  bench::MedianTimer timer;
  for (auto _ : state) {
    timer.start();
    eng::buildDisplayList(g.rt.stage().root(), list);
    cairo.render(list, kW, kH, img);
    timer.stop();
  }
  state.counters["items"] = double(list.items.size());
  timer.report(state);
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
    bench::MedianTimer timer;
    for (auto _ : state) {
      comp.invalidate();  // the whole frame, as a GPU back buffer needs
      timer.start();
      eng::buildDisplayList(g.rt.stage().root(), list);
      comp.draw(list);
      SDL_RenderFlush(renderer);
      timer.stop();
    }
    state.counters["items"] = double(list.items.size());
    timer.report(state);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_Compositor)->Arg(0)->Arg(1)->ArgNames({"chooser"})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
