// One frame of the stage at 1600x1200, drawn again and again as it stands: a cairo redraw,
// or the window's compositor on SDL's software renderer repainting the whole frame from
// cached textures (as a GPU back buffer needs). Each records the median in the counters.
#pragma once

#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/display/Clip.h"
#include "engine/render/CairoBackend.h"
#include "engine/render/DisplayList.h"
#include "engine/render/SdlCompositor.h"
#include "report.h"

namespace bench {

constexpr int kFrameW = 1600, kFrameH = 1200;

inline void timeCairoFrames(benchmark::State& state, eng::Clip& root) {
  eng::DisplayList list;
  eng::Image img;
  eng::CairoBackend cairo;
  MedianTimer timer;
  for (auto _ : state) {
    timer.start();
    eng::buildDisplayList(root, list);
    cairo.render(list, kFrameW, kFrameH, img);
    timer.stop();
  }
  state.counters["items"] = double(list.items.size());
  timer.report(state);
}

inline void timeCompositorFrames(benchmark::State& state, eng::Clip& root) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kFrameW, kFrameH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    eng::DisplayList list;
    eng::SdlCompositor comp(renderer);
    eng::buildDisplayList(root, list);
    comp.draw(list);  // rasterise every drawing once
    MedianTimer timer;
    for (auto _ : state) {
      comp.invalidate();  // the whole frame
      timer.start();
      eng::buildDisplayList(root, list);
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

}  // namespace bench
