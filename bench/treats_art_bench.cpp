// The treats scene's busiest frames at 1600x1200, drawn from its art as the game leaves it:
// eating with the things panel up, the wish bubble leaving, the next treat in the hand and
// the mouth target glowing (0); cutting, with the shade, the cut panel, a cut arrow and the
// knife in the hand (1). The cairo redraw against the window's compositor (SDL's software
// renderer, from cached textures) repainting the whole frame, against a 60 Hz frame.
#include <benchmark/benchmark.h>

#include <string_view>

#include "art/Library.h"
#include "engine/Runtime.h"
#include "engine/display/Clip.h"
#include "whole_frame.h"

namespace {

// Holds each frame of the main timeline, as the game's set-ups do.
struct Holder : eng::Controller {
  eng::Stage* stage = nullptr;
  void invoke(std::string_view op, eng::Clip&) override {
    if (op.substr(0, 5) == "frame") stage->root().stop();
  }
};

struct TreatsAt {
  eng::Runtime rt;
  Holder holder;
  void go(const char* path, int frame) { rt.stage().find(path)->gotoAndStop(frame); }
  explicit TreatsAt(bool cutting) {
    holder.stage = &rt.stage();
    rt.stage().setController(&holder);
    rt.stage().setRoot(art::symbols().find("MainTimeline"));
    rt.stage().root().gotoAndStop(6);
    eng::Stage& s = rt.stage();
    s.find("txtPanelS")->setVisible(false);
    s.find("thingsPanel")->setY(450);
    s.find("ldS")->setX(49);
    eng::Clip* cursor = s.find("dragMc");
    if (cutting) {
      go("drmSc", 6);
      go("screen2", 2);
      s.find("cutPanel")->setVisible(true);
      go("cutPanel.itemMc6", 2);
      go("cutPanel.cutS", 2);
      s.find("cutPanel.knife")->setVisible(false);
      go("dragarr2", 3);
      cursor->gotoAndStop(163);
      cursor->setX(470);
      cursor->setY(200);
    } else {
      go("drmSc", 5);
      go("Model1.foodMc", 7);
      s.find("ldS")->gotoAndPlay("a1");
      go("arrMs", 2);
      cursor->gotoAndStop(159);
      cursor->setX(600);
      cursor->setY(330);
    }
    for (int i = 0; i < 16; ++i) rt.tick();  // mid-way through the eating clip
  }
};

void BM_Cairo(benchmark::State& state) {
  TreatsAt t(state.range(0) != 0);
  bench::timeCairo(state, t.rt.stage().root());
}
BENCHMARK(BM_Cairo)->Arg(0)->Arg(1)->ArgNames({"cutting"})->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Compositor(benchmark::State& state) {
  TreatsAt t(state.range(0) != 0);
  bench::timeCompositor(state, t.rt.stage().root());
}
BENCHMARK(BM_Compositor)->Arg(0)->Arg(1)->ArgNames({"cutting"})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
