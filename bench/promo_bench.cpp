// The carousel filling at 1600x1200. Decoding a picture (off the game's thread) for pictures
// of the feed's usual size and of the largest size accepted; and the game thread's frame when
// a prepared picture arrives: laid into its slot, rasterised into a texture and composited
// (SDL's software renderer, repainting what changed, as the window does), against a 60 Hz frame.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <cairo.h>

#include "app/Harness.h"
#include "app/HeadlessGame.h"
#include "engine/Runtime.h"
#include "engine/display/Clip.h"
#include "engine/net/Picture.h"
#include "engine/net/PictureLoader.h"
#include "engine/render/DisplayList.h"
#include "engine/render/SdlCompositor.h"
#include "promo/PictureSlot.h"
#include "report.h"

namespace {

constexpr int kW = 1600, kH = 1200;

// A w x h PNG of soft gradients (compresses like a real game picture, not like a flat fill).
std::string png(int w, int h) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* c = cairo_create(s);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, w, h);
  cairo_pattern_add_color_stop_rgb(g, 0, 1, 0.6, 0.8);
  cairo_pattern_add_color_stop_rgb(g, 1, 0.4, 0.5, 1);
  cairo_set_source(c, g);
  cairo_paint(c);
  for (int i = 0; i < 40; ++i) {
    cairo_set_source_rgba(c, (i % 3) / 2.0, (i % 5) / 4.0, 1, 0.5);
    cairo_arc(c, (i * 97) % w, (i * 61) % h, w / 12.0, 0, 6.2832);
    cairo_fill(c);
  }
  cairo_pattern_destroy(g);
  cairo_destroy(c);
  std::string out;
  cairo_surface_write_to_png_stream(
      s,
      [](void* o, const unsigned char* d, unsigned int n) {
        static_cast<std::string*>(o)->append(reinterpret_cast<const char*>(d), n);
        return CAIRO_STATUS_SUCCESS;
      },
      &out);
  cairo_surface_destroy(s);
  return out;
}

void BM_DecodeAndFit(benchmark::State& state) {
  const int side = int(state.range(0));
  const std::string bytes = png(side, side * 3 / 4);
  bench::MedianTimer timer;
  for (auto _ : state) {
    timer.start();
    eng::net::Decoded d = eng::net::decodePicture(bytes);
    auto fitted = eng::net::fitPicture(*d.bitmap, 405, 290, 30, true);
    benchmark::DoNotOptimize(fitted);
    timer.stop();
  }
  timer.report(state);
}
BENCHMARK(BM_DecodeAndFit)->Arg(360)->Arg(2048)->ArgNames({"width"})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PictureArrives(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  {
    app::GameSettings bare;
    bare.activities = {};  // the shell alone: the title and its carousel
    app::HeadlessGame world(std::move(bare));
    eng::Runtime& rt = world.runtime();
    app::Harness& h = world.harness();
    h.waitFor("scene startPage", 10000);
    h.wait(1500);
    h.click("moregames");
    eng::Clip* slot = rt.stage().find("ad_mc2.buttons_mc.inside_4");
    const eng::net::Decoded d = eng::net::decodePicture(png(360, 270));
    const eng::net::Fit fit = promo::fitFor(*slot);
    eng::DisplayList list;
    eng::SdlCompositor comp(renderer);
    eng::buildDisplayList(rt.stage().root(), list);
    comp.draw(list);
    bench::MedianTimer timer;
    for (auto _ : state) {
      // Prepared on the worker: a new picture each time, so its texture is made afresh.
      auto prepared = eng::net::fitPicture(*d.bitmap, fit.maxW, fit.maxH, fit.radius, fit.cover);
      timer.start();
      promo::showPicture(*slot, std::move(prepared));
      eng::buildDisplayList(rt.stage().root(), list);
      comp.draw(list);
      SDL_RenderFlush(renderer);
      timer.stop();
    }
    timer.report(state);
  }
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_PictureArrives)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) { return bench::runWithFrameShares(argc, argv, 3); }
