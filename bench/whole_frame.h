// Timing a scene's whole frame at 1600x1200: the cairo redraw, and the window's compositor
// without a GPU (our own blending from cached texels into a window-like surface) repainting
// the whole frame. Both put the median and its share of a 60 Hz frame in the counters.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/display/Clip.h"
#include "engine/render/CairoBackend.h"
#include "engine/render/DisplayList.h"
#include "engine/render/SdlCompositor.h"
#include "report.h"

namespace bench {

inline constexpr int kWholeW = 1600, kWholeH = 1200;

inline void timeCairo(benchmark::State& state, const eng::Clip& root) {
  eng::DisplayList list;
  eng::Image img;
  eng::CairoBackend cairo;
  MedianTimer timer;
  for (auto _ : state) {
    timer.start();
    eng::buildDisplayList(root, list);
    cairo.render(list, kWholeW, kWholeH, img);
    timer.stop();
  }
  state.counters["items"] = double(list.items.size());
  timer.report(state);
}

inline void timeCompositor(benchmark::State& state, const eng::Clip& root) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kWholeW, kWholeH, 32, SDL_PIXELFORMAT_RGB888);
  {
    eng::DisplayList list;
    eng::SdlCompositor comp(surface);
    eng::buildDisplayList(root, list);
    comp.draw(list);  // rasterise every drawing once
    MedianTimer timer;
    for (auto _ : state) {
      comp.invalidate();
      timer.start();
      eng::buildDisplayList(root, list);
      comp.draw(list);
      timer.stop();
    }
    state.counters["items"] = double(list.items.size());
    timer.report(state);
  }
  SDL_FreeSurface(surface);
}

}  // namespace bench
