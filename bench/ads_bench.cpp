// What the simulated network's banner costs the window: a whole title frame composited by
// SDL's software renderer at 1600x1200 with and without the banner strip above it, and a
// still frame with the banner shown (nothing changed: nothing should be drawn).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "app/Harness.h"
#include "app/HeadlessGame.h"
#include "engine/render/DisplayList.h"
#include "engine/render/SdlCompositor.h"
#include "report.h"

namespace {

constexpr int kW = 1600, kH = 1200;

// The title after its intro, with the simulated network (its banner shown) or without.
struct TitleWithAds {
  app::HeadlessGame world;
  eng::Runtime& rt = world.runtime();
  explicit TitleWithAds(bool banner) : world(settings(banner)) {
    world.harness().waitFor("scene startPage", 10000);
    world.harness().wait(2500);
  }
  static app::GameSettings settings(bool banner) {
    app::GameSettings s;
    if (banner) {
      s.testAds.emplace();
      s.testAds->set("consent=not-required");
    }
    return s;
  }
};

struct SoftwareOutput {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ~SoftwareOutput() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
  }
};

// One frame as the window draws it: the stage below the reserved strip, the overlay above.
bool drawFrame(TitleWithAds& t, eng::SdlCompositor& comp, eng::DisplayList& list, eng::DisplayList& over) {
  eng::buildDisplayList(t.rt.stage().root(), list);
  over.clear();
  double top = 0;
  if (eng::Overlay* o = t.rt.overlay()) {
    o->build(kW, kH, over);
    top = o->reservedTop(kW, kH);
  }
  comp.setTopInset(top);
  return comp.draw(list, &over, 1);
}

void BM_WholeFrame(benchmark::State& state) {
  SoftwareOutput out;
  {
    TitleWithAds t(state.range(0) != 0);
    eng::SdlCompositor comp(out.renderer);
    eng::DisplayList list, over;
    drawFrame(t, comp, list, over);  // rasterise every drawing once
    bench::MedianTimer timer;
    for (auto _ : state) {
      comp.invalidate();
      timer.start();
      drawFrame(t, comp, list, over);
      SDL_RenderFlush(out.renderer);
      timer.stop();
    }
    state.counters["overlay_items"] = double(over.items.size());
    timer.report(state);
  }
}
BENCHMARK(BM_WholeFrame)->Arg(0)->Arg(1)->ArgNames({"banner"})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StillFrameWithBanner(benchmark::State& state) {
  SoftwareOutput out;
  {
    TitleWithAds t(true);
    t.rt.stage().root().stop();
    eng::SdlCompositor comp(out.renderer);
    eng::DisplayList list, over;
    drawFrame(t, comp, list, over);
    int drawn = 0;
    bench::MedianTimer timer;
    for (auto _ : state) {
      timer.start();
      drawn += drawFrame(t, comp, list, over);
      timer.stop();
    }
    state.counters["frames_drawn"] = drawn;
    timer.report(state);
  }
}
BENCHMARK(BM_StillFrameWithBanner)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return bench::runWithFrameShares(argc, argv, 3); }
