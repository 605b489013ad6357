// The decoration scene: a pointer move with an item in hand (time and heap allocations per
// move, against a 30 fps frame), its busiest frames at 1600x1200 in the window's compositor
// (without a GPU: our blending from cached texels, the whole frame repainted) and in a cairo
// redraw (against a 60 Hz frame), and the cost of entering the scene from the chooser: the
// press alone on every visit, and on a first visit with the scene's first frame drawn.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>
#include <utility>

#include "alloc_counter.h"
#include "whole_frame.h"
#include "game_run.h"
#include "report.h"

namespace {

constexpr int kW = bench::kWholeW, kH = bench::kWholeH;

// The game on the chooser with the first activity finished (mane style 2, tail style 3),
// or in the decoration scene with its intro over.
struct Decorating : bench::GameRun {
  bool ok = true;

  void check(const app::Outcome& o) { ok = ok && !o; }

  explicit Decorating(bool enter = true) {
    check(h->waitFor("scene startPage", 10000));
    h->wait(1500);
    toChooserFinished();
    if (enter) {
      check(h->click("iconMc2"));
      h->wait(2600);  // the intro and its effects
      check(h->expect("scene level2"));
    }
  }
  // From the title to the chooser, as after a first-activity playthrough.
  void toChooserFinished() {
    game::MakeoverState& s = main().state();
    s.selectNo1 = 1;
    s.hairselect2 = 1;
    s.tailselect3 = 1;
    check(h->click("playbut"));
    h->wait(1200);
  }
  bool ready(benchmark::State& state) {
    if (ok) return true;
    state.SkipWithError("could not reach the decoration scene");
    return false;
  }
};

// With a Horn item in hand, the pointer goes back and forth over the stage.
void BM_DragItemMove(benchmark::State& state) {
  Decorating d;
  if (!d.ready(state)) return;
  d.check(d.h->click("iconMc.Mcc.butMc1"));
  d.h->wait(1200);
  d.check(d.h->press("SubPanel.Mk1.a2"));
  if (!d.ok || d.main().cursor().frame() != 24) {
    state.SkipWithError("no item in hand");
    return;
  }
  const eng::Point p[] = {{180, 260}, {420, 330}, {300, 480}, {620, 200}};
  bench::timePointerMoves(state, d.rt.stage(), p);
}
BENCHMARK(BM_DragItemMove)->Unit(benchmark::kMicrosecond);

// The busiest moments of the scene, caught part-way through their motion; and a background
// at rest, to set the flash against.
enum Moment { kPanelsSwap, kStripScroll, kBackgroundFlash, kBackgroundShown };

bool reach(Decorating& d, int moment) {
  switch (moment) {
    case kPanelsSwap:  // the item panel flies in while the category panel moves away
      d.check(d.h->click("iconMc.Mcc.butMc1"));
      d.h->wait(200);
      d.ok = d.ok && d.rt.stage().find("SubPanel")->currentFrame() == 1;
      break;
    case kStripScroll:  // the Horn strip between its first and second stops
      d.check(d.h->click("iconMc.Mcc.butMc1"));
      d.h->wait(1200);
      d.check(d.h->click("SubPanel.No1"));
      d.h->wait(200);
      d.ok = d.ok && d.rt.stage().find("SubPanel.Mk1")->y() < -150;
      break;
    default:  // all five background layers flashing in together (or, shown, once they have)
      for (int i = 0; i < 3; ++i) {  // the backgrounds' button stands at the last stop
        d.check(d.h->click("iconMc.Noo1"));
        d.h->wait(1100);
      }
      d.check(d.h->click("iconMc.Mcc.butMc10"));
      d.h->wait(1200);
      d.check(d.h->click("SubPanel.Mk16.p2"));
      d.h->wait(moment == kBackgroundShown ? 700 : 130);
      d.ok = d.ok && d.rt.stage().find("bgM.deco14")->currentFrame() == 2;
      break;
  }
  return d.ok;
}

void BM_SceneCairo(benchmark::State& state) {
  Decorating d;
  if (d.ready(state) && reach(d, int(state.range(0))))
    bench::timeCairo(state, d.rt.stage().root());
  else
    state.SkipWithError("could not reach the moment");
}

void BM_SceneCompositor(benchmark::State& state) {
  Decorating d;
  if (d.ready(state) && reach(d, int(state.range(0))))
    bench::timeCompositor(state, d.rt.stage().root());
  else
    state.SkipWithError("could not reach the moment");
}

#define MOMENTS ->Arg(kPanelsSwap)->Arg(kStripScroll)->Arg(kBackgroundFlash)->Arg(kBackgroundShown)->ArgNames({"moment"})
BENCHMARK(BM_SceneCairo) MOMENTS->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SceneCompositor) MOMENTS->Unit(benchmark::kMillisecond)->UseRealTime();
#undef MOMENTS

// A press on the chooser's second icon: the scene's clips are built and its set-up runs.
void BM_EnterScene(benchmark::State& state) {
  Decorating d(false);
  if (!d.ready(state)) return;
  bench::MedianTimer timer;
  for (auto _ : state) {
    timer.start();
    d.check(d.h->press("iconMc2"));
    timer.stop();
    state.PauseTiming();
    d.check(d.h->release());
    if (d.rt.stage().sceneLabel() != "level2") {
      state.SkipWithError("the press did not enter the scene");
      break;
    }
    d.main().goToScene("startPage");
    d.h->wait(1500);
    d.toChooserFinished();
    state.ResumeTiming();
  }
  timer.report(state);
}
BENCHMARK(BM_EnterScene)->Unit(benchmark::kMillisecond)->Iterations(40);

// The first visit's press and the scene's first frame in the window at 1600x1200, in three
// parts: the press (clips and set-up), the display list, and the compositor (each of the
// scene's drawings rasterised for the first time; the chooser's are cached, as in the
// window). Counters in ms.
void BM_EnterSceneFirstFrame(benchmark::State& state) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_RGB888);
  bench::MedianTimer press, list, draw, all;
  for (auto _ : state) {
    state.PauseTiming();
    auto d = std::make_unique<Decorating>(false);
    eng::DisplayList l;
    auto comp = std::make_unique<eng::SdlCompositor>(surface);
    eng::buildDisplayList(d->rt.stage().root(), l);
    comp->draw(l);
    state.ResumeTiming();
    all.start();
    press.start();
    d->check(d->h->press("iconMc2"));
    press.stop();
    list.start();
    eng::buildDisplayList(d->rt.stage().root(), l);
    list.stop();
    draw.start();
    comp->draw(l);
    draw.stop();
    all.stop();
    if (!d->ok || d->rt.stage().sceneLabel() != "level2") {
      state.SkipWithError("the press did not enter the scene");
      break;
    }
    state.PauseTiming();
    comp.reset();
    d.reset();
    state.ResumeTiming();
  }
  for (auto [t, name] : {std::pair{&press, "press_ms"}, {&list, "list_ms"}, {&draw, "draw_ms"}}) {
    t->report(state);
    state.counters[name] = state.counters["median_ms"];
  }
  all.report(state);
  SDL_FreeSurface(surface);
}
BENCHMARK(BM_EnterSceneFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

// Each run's time as a share of a 30 fps frame; the render runs also as a share of 60 Hz.
int main(int argc, char** argv) { return bench::runWithFrameShares(argc, argv, 4); }
