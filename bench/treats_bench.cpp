// The treats scene: a pointer move with a treat or the knife in hand (time and heap
// allocations per move, against a 30 fps frame), its busiest frames at 1600x1200 in the
// window's compositor (without a GPU: our blending, the whole frame repainted) and in a cairo
// redraw (against a 60 Hz frame), and the closing screen's photo: rendering and writing it.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

#include "alloc_counter.h"
#include "engine/render/PhotoWriter.h"
#include "whole_frame.h"
#include "game_run.h"
#include "report.h"

namespace {

// The game in the treats scene with both earlier activities finished and the intro passed,
// the first wish showing.
struct Treating : bench::GameRun {
  bool ok = true;
  void check(const app::Outcome& o) { ok = ok && !o; }

  explicit Treating(bool pastIntro = true) {
    check(h->waitFor("scene startPage", 10000));
    h->wait(1500);
    game::MakeoverState& s = main().state();
    s.selectNo1 = s.selectNo2 = 1;
    s.hairselect2 = s.tailselect3 = 1;
    check(h->click("playbut"));
    h->wait(1200);
    check(h->click("iconMc3"));
    if (!pastIntro) return;
    h->wait(2200);
    check(h->click("txtPanelS.nextButs1"));
    h->wait(1900);
    check(h->expect("frame @drmSc 3"));
  }
  bool ready(benchmark::State& state) {
    if (ok) return true;
    state.SkipWithError("could not reach the treats scene");
    return false;
  }
  // The cut panel open with the knife in hand (wish 5 shown directly).
  void knifeInHand() {
    main().ops().run("funUU12");
    h->wait(1100);
    for (int i = 0; i < 3; ++i) {
      check(h->click("thingsPanel.Nss1"));
      h->wait(1100);
    }
    check(h->click("thingsPanel.Mjj.itemMc6"));
    h->wait(1100);
    check(h->press("arrMs.hitAc2"));
    check(h->hot("arrMs.hitAc3"));
    check(h->release());
    h->wait(600);
    check(h->click("arrMs.hitAc4"));
  }
};

// With a treat (wish 1) or the knife in hand the pointer goes back and forth, the knife
// along its arrow as a child cutting does.
void BM_CarryMove(benchmark::State& state) {
  Treating t;
  if (!t.ready(state)) return;
  const bool knife = state.range(0) == 1;
  if (knife)
    t.knifeInHand();
  else
    t.check(t.h->press("thingsPanel.Mjj.itemMc3"));
  if (!t.ok || t.main().cursor().frame() != (knife ? 163 : 158)) {
    state.SkipWithError("nothing in hand");
    return;
  }
  const eng::Point p[] = {{180, 260}, {420, 330}, {500, 380}, {620, 200}};
  bench::timePointerMoves(state, t.rt.stage(), p);
}
BENCHMARK(BM_CarryMove)->Arg(0)->Arg(1)->ArgNames({"knife"})->Unit(benchmark::kMicrosecond);

// The busiest moments: the tray sliding up in its flash, a treat served (the bubble zooming
// out while she starts eating), the cut panel zooming in over the shade.
enum Moment { kTrayUp, kServed, kCutOpens };

bool reach(Treating& t, int moment) {
  switch (moment) {
    case kTrayUp:
      t.main().goToScene("selectPage");
      t.h->wait(1200);
      t.check(t.h->click("iconMc3"));
      t.h->wait(2200);
      t.check(t.h->click("txtPanelS.nextButs1"));
      t.h->wait(500);
      break;
    case kServed:
      t.check(t.h->press("thingsPanel.Mjj.itemMc3"));
      t.check(t.h->hot("arrMs.hitAc1"));
      t.check(t.h->release());
      t.h->wait(250);
      break;
    default:
      t.main().ops().run("funUU12");
      t.h->wait(1100);
      for (int i = 0; i < 3; ++i) {
        t.check(t.h->click("thingsPanel.Nss1"));
        t.h->wait(1100);
      }
      t.check(t.h->click("thingsPanel.Mjj.itemMc6"));
      t.h->wait(250);
      break;
  }
  return t.ok;
}

// One moment drawn again and again by cairo or by the window's compositor.
void BM_Scene(benchmark::State& state, bool compositor) {
  Treating t;
  if (!t.ready(state) || !reach(t, int(state.range(0)))) return state.SkipWithError("could not reach the moment");
  if (compositor)
    bench::timeCompositor(state, t.rt.stage().root());
  else
    bench::timeCairo(state, t.rt.stage().root());
}

#define MOMENTS ->Arg(kTrayUp)->Arg(kServed)->Arg(kCutOpens)->ArgNames({"moment"})
BENCHMARK_CAPTURE(BM_Scene, Cairo, false) MOMENTS->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Scene, Compositor, true) MOMENTS->Unit(benchmark::kMillisecond)->UseRealTime();
#undef MOMENTS

// The closing screen's photo of her: rendered at 1600x1200 and written as a PNG into a
// temporary folder. Counters in ms; the game thread only builds the display list.
void BM_Photo(benchmark::State& state) {
  Treating t(false);
  if (!t.ready(state)) return;
  t.main().goToScene("finalPage");
  t.h->wait(1200);
  eng::Clip* frame = t.rt.stage().find("bgMc");
  char tmpl[] = "/tmp/unicorn-bench-photo-XXXXXX";
  if (!frame || !mkdtemp(tmpl)) {
    state.SkipWithError("no closing screen");
    return;
  }
  bench::MedianTimer list, render, write;
  for (auto _ : state) {
    eng::DisplayList l;
    list.start();
    eng::buildDisplayList(*frame, l);
    list.stop();
    const eng::PhotoResult r = eng::savePhoto(l, tmpl, std::time(nullptr));
    if (!r.ok) {
      state.SkipWithError(r.error.c_str());
      break;
    }
    state.counters["render_ms"] = r.renderMs;
    state.counters["write_ms"] = r.writeMs;
  }
  list.report(state);
  state.counters["list_ms"] = state.counters["median_ms"];
  std::filesystem::remove_all(tmpl);
}
BENCHMARK(BM_Photo)->Unit(benchmark::kMillisecond)->Iterations(8)->UseRealTime();

}  // namespace

// Each run's time as a share of a 30 fps frame; the render runs also as a share of 60 Hz.
int main(int argc, char** argv) { return bench::runWithFrameShares(argc, argv, 4); }
