// The window's compositor on a busy frame at 1600x1200 without a GPU (our own blending into a
// window-like surface, from cached texels), and through OpenGL where a display is there:
// compositing while a third of the items move, one item moving, stage-wide layers fading in,
// and the cost of a frame in which nothing changed.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "busy_scene.h"
#include "report.h"
#include "engine/render/DisplayList.h"
#include "engine/render/SdlCompositor.h"

namespace {

constexpr int kW = 1600, kH = 1200;

// A surface laid out as an X11 window's (32-bit, no alpha), composited into in software.
struct SoftwareTarget {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
  ~SoftwareTarget() {
    if (surface) SDL_FreeSurface(surface);
  }
};

// The busy scene composited in software, its first frame already drawn.
struct SoftwareScene {
  SoftwareTarget target;
  std::unique_ptr<bench::BusyScene> scene = bench::busyScene(300);
  eng::DisplayList list;
  std::unique_ptr<eng::SdlCompositor> comp;
  // Skips the benchmark when there is no surface.
  explicit SoftwareScene(benchmark::State& state) {
    if (!target.surface) {
      state.SkipWithError(SDL_GetError());
      return;
    }
    comp = std::make_unique<eng::SdlCompositor>(target.surface);
    draw();
  }
  bool ok() const { return comp != nullptr; }
  void draw() {
    eng::buildDisplayList(scene->stage.root(), list);
    comp->draw(list);
  }
};

void BM_CompositeBusyScene(benchmark::State& state) {
  SoftwareTarget target;
  if (!target.surface) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  auto scene = bench::busyScene(300);
  eng::DisplayList list;
  eng::SdlCompositor comp(target.surface);
  // Warm the cache through a whole cycle of the movers' scales.
  int i = 0;
  for (; i < 60; ++i) {
    scene->step(i);
    eng::buildDisplayList(scene->stage.root(), list);
    comp.draw(list);
  }
  const uint64_t rasterisedBefore = comp.cache().rasterised();
  bench::MedianTimer timer;
  for (auto _ : state) {
    timer.start();
    scene->step(i++);
    eng::buildDisplayList(scene->stage.root(), list);
    comp.draw(list);
    timer.stop();
  }
  state.counters["items"] = double(comp.stats().items);
  state.counters["rasterised"] = double(comp.cache().rasterised() - rasterisedBefore);
  state.counters["texture_MB"] = double(comp.cache().bytes()) / (1 << 20);
  timer.report(state);
}
BENCHMARK(BM_CompositeBusyScene)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// A busy still scene with one item following the pointer, like the tool cursor: only the
// damage is repainted.
void BM_CompositeOneMoving(benchmark::State& state) {
  SoftwareScene w(state);
  if (!w.ok()) return;
  eng::Clip* cursor = w.scene->movers.front().clip;
  bench::MedianTimer timer;
  double area = 0;
  int i = 0;
  for (auto _ : state) {
    timer.start();
    ++i;
    cursor->setPos(400 + 300 * std::sin(i * 0.05), 300 + 200 * std::cos(i * 0.07));
    w.draw();
    timer.stop();
    area += w.comp->stats().damage.width() * w.comp->stats().damage.height();
  }
  state.counters["damage_share"] = area / (double(i) * kW * kH);
  timer.report(state);
}
BENCHMARK(BM_CompositeOneMoving)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same through the window's own accelerated renderer into a 1600x1200 target texture,
// when a display is there (skipped otherwise; under Xvfb this is Mesa's llvmpipe).
void BM_CompositeBusySceneAccelerated(benchmark::State& state) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no display");
    return;
  }
  SDL_Window* win = SDL_CreateWindow("bench", 0, 0, 320, 240, SDL_WINDOW_HIDDEN);
  SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
  SDL_Texture* target = r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, kW, kH) : nullptr;
  if (!target) {
    state.SkipWithError("no accelerated renderer");
  } else {
    SDL_SetRenderTarget(r, target);
    auto scene = bench::busyScene(300);
    eng::DisplayList list;
    {
      eng::SdlCompositor comp(r);
      int i = 0;
      for (; i < 60; ++i) {
        scene->step(i);
        eng::buildDisplayList(scene->stage.root(), list);
        comp.draw(list);
      }
      bench::MedianTimer timer;
      uint32_t px = 0;
      const SDL_Rect one{0, 0, 1, 1};
      for (auto _ : state) {
        timer.start();
        scene->step(i++);
        eng::buildDisplayList(scene->stage.root(), list);
        comp.draw(list);
        SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_ARGB8888, &px, 4);  // waits for the GPU
        timer.stop();
      }
      SDL_RendererInfo info;
      SDL_GetRendererInfo(r, &info);
      state.SetLabel(info.name);
      timer.report(state);
    }
  }
  if (target) SDL_DestroyTexture(target);
  if (r) SDL_DestroyRenderer(r);
  if (win) SDL_DestroyWindow(win);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_CompositeBusySceneAccelerated)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

// A themed background coming in at once: an opaque sky over the scene's own backdrop, and
// five layers across the whole stage (hills, clouds, a path, flowers, a frame) fading in
// together, so every frame repaints the whole stage through six layers of pictures; with
// flash 1 they also brighten under a colour offset that fades as they come, as the photo
// flash does.
void BM_BackgroundLayersFlashIn(benchmark::State& state) {
  const bool flash = state.range(0) == 1;
  SoftwareTarget target;
  if (!target.surface) {
    state.SkipWithError(SDL_GetError());
    return;
  }
  using eng::Color, eng::Drawing, eng::Paint, eng::Path;
  auto layer = [](auto&& paint) {
    auto d = Drawing::make();
    paint(*d);
    return eng::DrawingPtr(d);
  };
  eng::DisplayList list;
  auto add = [&list](eng::DrawingPtr d, double alpha) {
    eng::DisplayItem it;
    it.drawing = std::move(d);
    it.alpha = alpha;
    list.items.push_back(it);
  };
  add(layer([](Drawing& d) { d.fill(Path().rect(0, 0, 800, 600), Paint::solid(Color::hex(0xffe8f4))); }), 1);
  add(layer([](Drawing& d) {
        d.fill(Path().rect(-10, -10, 820, 620),
               Paint::linear({0, 0}, {0, 600}, {{0, Color::hex(0x9fd8ff)}, {1, Color::hex(0xfff2c4)}}));
      }), 1);
  for (int k = 0; k < 5; ++k) {
    add(layer([k](Drawing& d) {
          for (int j = 0; j < 6; ++j)
            d.fill(Path().ellipse(70 + 135 * j, 120 + 90 * k, 90 + 10 * k, 45 + 8 * j),
                   Paint::solid(Color::hex(0x66cc88 + 0x101020 * k, 0.85)));
          d.fill(Path().rect(0, 560 - 20 * k, 800, 40 + 20 * k), Paint::solid(Color::hex(0xb0e0a0 - 0x080808 * k)));
        }), 0);
  }
  eng::SdlCompositor comp(target.surface);
  comp.draw(list);
  bench::MedianTimer timer;
  int i = 0;
  for (auto _ : state) {
    const double a = 0.1 + 0.9 * double(i++ % 10) / 9;
    for (size_t k = 2; k < list.items.size(); ++k) {
      list.items[k].alpha = a;
      if (flash) list.items[k].color = {255 * (1 - a), 255 * (1 - a), 255 * (1 - a)};
    }
    timer.start();
    comp.draw(list);
    timer.stop();
  }
  state.counters["items"] = double(comp.stats().items);
  timer.report(state);
}
BENCHMARK(BM_BackgroundLayersFlashIn)->Arg(0)->Arg(1)->ArgNames({"flash"})->Unit(benchmark::kMillisecond)->UseRealTime();

// Showing a whole composited frame of 1600x1200 in a window (a display is needed): written
// into the window's surface and shown (how the game shows a frame without a GPU), or put in a
// streaming texture and drawn by SDL's software renderer or by OpenGL. Counters in ms; the
// last is how long showing a 400x300 damage of the surface takes.
void BM_ShowFrame(benchmark::State& state) {
  const int way = int(state.range(0));
  const char* names[] = {"window surface", "streaming texture, software", "streaming texture, opengl"};
  if (way == 0) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    state.SkipWithError("no display");
    return;
  }
  SDL_Window* win = SDL_CreateWindow("bench", 0, 0, kW, kH, way == 2 ? SDL_WINDOW_OPENGL : 0);
  SDL_Surface* surface = win && way == 0 ? SDL_GetWindowSurface(win) : nullptr;
  SDL_SetHint(SDL_HINT_RENDER_DRIVER, way == 1 ? "software" : "opengl");
  SDL_Renderer* r = win && way > 0 ? SDL_CreateRenderer(win, -1, 0) : nullptr;
  SDL_Texture* tex = r ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kW, kH) : nullptr;
  if (!surface && !tex) {
    state.SkipWithError(SDL_GetError());
  } else {
    const std::vector<uint32_t> frame(size_t(kW) * kH, 0xFF336699u);
    bench::MedianTimer timer, damage;
    for (auto _ : state) {
      timer.start();
      if (surface) {
        for (int y = 0; y < kH; ++y)
          std::memcpy(static_cast<uint8_t*>(surface->pixels) + size_t(y) * surface->pitch, frame.data() + size_t(y) * kW, kW * 4);
        SDL_UpdateWindowSurface(win);
      } else {
        SDL_UpdateTexture(tex, nullptr, frame.data(), kW * 4);
        SDL_RenderCopy(r, tex, nullptr, nullptr);
        SDL_RenderPresent(r);
      }
      timer.stop();
      if (surface) {
        const SDL_Rect part{100, 100, 400, 300};
        damage.start();
        SDL_UpdateWindowSurfaceRects(win, &part, 1);
        damage.stop();
      }
    }
    if (surface) {
      damage.report(state);
      state.counters["damage_ms"] = state.counters["median_ms"];
    }
    timer.report(state);
    state.SetLabel(names[way]);
  }
  if (tex) SDL_DestroyTexture(tex);
  if (r) SDL_DestroyRenderer(r);
  if (win) SDL_DestroyWindow(win);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
  SDL_ResetHint(SDL_HINT_RENDER_DRIVER);
}
BENCHMARK(BM_ShowFrame)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"way"})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_StillBusyScene(benchmark::State& state) {
  SoftwareScene w(state);
  if (!w.ok()) return;
  bench::MedianTimer timer;
  for (auto _ : state) {
    timer.start();
    eng::buildDisplayList(w.scene->stage.root(), w.list);
    benchmark::DoNotOptimize(w.comp->draw(w.list));
    timer.stop();
  }
  timer.report(state);
}
BENCHMARK(BM_StillBusyScene)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
