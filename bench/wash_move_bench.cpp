// One scrub move of the first activity: the shower in hand, the pointer rubbing over the
// unicorn's water clip, through the stage's whole move dispatch (hit test, hover, the cursor
// rule, moveFun1). Counts heap allocations per move and prints each time as a fraction of a
// 30 fps frame. A baseline with no tool in hand shows what the dispatch costs without
// moveFun1's work.
//
// The game runs as the player's does: the window's mixer (on SDL's dummy audio driver),
// every sound made, nobody observing the trace. The replay row keeps the harness and the
// recording mixer, whose records of every sound and step allocate by design.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "alloc_counter.h"
#include "game_run.h"
#include "report.h"
#include "engine/audio/SdlMixer.h"

namespace {

// The game in the first activity with the germ finder's card closed, as a player leaves it.
struct Level1 : bench::GameRun {
  bool ok = true;
  bool asPlayed;

  explicit Level1(bool played = true) : GameRun(played ? windowMixer() : nullptr), asPlayed(played) {
    ok = !h->waitFor("scene startPage", 10000);
    h->wait(1500);
    ok = ok && !h->click("playbut");
    h->wait(1200);
    ok = ok && !h->click("iconMc1");
    ok = ok && !h->waitFor("visible @selectPanel yes", 5000);
    h->wait(1100);
    ok = ok && !h->click("selectPanel.hairMc1");
    h->wait(600);
    ok = ok && !h->click("selectPanel.nextbutM");
    ok = ok && !h->waitFor("frame @stepPanel 1", 2000);
    h->wait(1100);
    ok = ok && !h->click("stepPanel.nextBut1");
    h->wait(1500);
  }
  static std::unique_ptr<eng::Mixer> windowMixer() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return std::make_unique<eng::SdlMixer>();
  }
  // The shower's first use in hand, the pointer parked where it misses everything. As
  // played, the harness goes once it is there.
  bool showerInHand() {
    main().ops().run("funAA22");
    if (h->press("toolbox.toolsMc7") || h->release()) return false;
    if (asPlayed) {
      if (!static_cast<eng::SdlMixer&>(rt.mixer()).ok()) return false;
      rt.sounds().waitAllReady();
      rt.mixer().update(rt.sounds());
      world.dropHarness();
      h = nullptr;
    }
    return clip("dragMc") && clip("dragMc")->currentFrame() == 8 && clip("loaderClip.ldM3");
  }
  // Two pointer positions that put the hot spot inside the water clip's box.
  bool rubPoints(eng::Point out[2]) {
    eng::Clip* water = clip("horseMc.horseMc1.waterMc");
    eng::Clip* cursor = clip("dragMc");
    eng::Clip* hot = clip("dragMc.hitMc");
    if (!water || !cursor || !hot) return false;
    const eng::Rect box = water->stageBounds();
    if (box.empty()) return false;
    const eng::Point origin = cursor->localToStage({0, 0});
    const eng::Point hc = hot->stageBounds().centre();
    const eng::Point c = box.centre();
    for (int i = 0; i < 2; ++i) {
      const double s = i ? 1 : -1;
      out[i] = {c.x + s * box.width() / 4 - (hc.x - origin.x), c.y + s * box.height() / 8 - (hc.y - origin.y)};
    }
    return true;
  }
  // The shower in hand over waterMc with two rub points in `p`; skips the benchmark if not.
  bool showerReady(benchmark::State& state, eng::Point (&p)[2]) {
    if (ok && showerInHand() && rubPoints(p)) return true;
    state.SkipWithError("could not put the shower in hand over waterMc with a working mixer");
    return false;
  }
};

// Sends the water clip and its meter back before the stage's hook would end the use.
void rewind(eng::Clip& water, eng::Clip& meter) {
  if (water.currentFrame() < 195) return;
  water.gotoAndStop(1);
  meter.gotoAndStop(1);
}

void scrubShowerOverWater(benchmark::State& state, bool asPlayed) {
  Level1 w(asPlayed);
  eng::Point p[2];
  if (!w.showerReady(state, p)) return;
  eng::Clip& water = *w.clip("horseMc.horseMc1.waterMc");
  eng::Clip& meter = *w.clip("loaderClip.ldM3");
  eng::Stage& stage = w.rt.stage();
  // Warm up through one whole stage, so every frame's drawing has been made once.
  for (int i = 0; i < 400; ++i) {
    stage.pointerMove(p[i % 2].x, p[i % 2].y);
    rewind(water, meter);
  }
  long moves = 0, counted = 0, allocatingMoves = 0, allocs = 0;
  for (auto _ : state) {
    const int f = water.currentFrame();
    const long a = bench::allocations.load();
    stage.pointerMove(p[moves % 2].x, p[moves % 2].y);
    const long made = bench::allocations.load() - a;
    allocs += made;
    allocatingMoves += made != 0;
    counted += water.currentFrame() != f;
    ++moves;
    rewind(water, meter);
  }
  state.counters["allocs_per_move"] = double(allocs) / double(moves);
  state.counters["moves_that_allocate"] = double(allocatingMoves) / double(moves);
  state.counters["counted"] = double(counted) / double(moves);
}
void BM_ScrubMoveShowerOverWater(benchmark::State& state) { scrubShowerOverWater(state, true); }
BENCHMARK(BM_ScrubMoveShowerOverWater)->Unit(benchmark::kMicrosecond);

// The same moves in a headless replay: the harness records every sound the meter starts.
void BM_ScrubMoveInAReplay(benchmark::State& state) { scrubShowerOverWater(state, false); }
BENCHMARK(BM_ScrubMoveInAReplay)->Unit(benchmark::kMicrosecond);

// The same moves with the meter's sound frames left out: what moveFun1 itself allocates.
void BM_ScrubMoveBetweenMeterSounds(benchmark::State& state) {
  Level1 w;
  eng::Point p[2];
  if (!w.showerReady(state, p)) return;
  eng::Clip& water = *w.clip("horseMc.horseMc1.waterMc");
  eng::Clip& meter = *w.clip("loaderClip.ldM3");
  eng::Stage& stage = w.rt.stage();
  // The meter's frames 6 to 14 play no sound: rub within them.
  const auto span = [&] {
    if (meter.currentFrame() < 6 || meter.currentFrame() >= 14) {
      water.gotoAndStop(6);
      meter.gotoAndStop(6);
    }
  };
  for (int i = 0; i < 400; ++i) {
    stage.pointerMove(p[i % 2].x, p[i % 2].y);
    span();
  }
  long moves = 0, allocs = 0;
  for (auto _ : state) {
    const long a = bench::allocations.load();
    stage.pointerMove(p[moves % 2].x, p[moves % 2].y);
    allocs += bench::allocations.load() - a;
    ++moves;
    span();
  }
  state.counters["allocs_per_move"] = double(allocs) / double(moves);
}
BENCHMARK(BM_ScrubMoveBetweenMeterSounds)->Unit(benchmark::kMicrosecond);

// The same pointer moves with no tool in hand: the dispatch without moveFun1's work.
void BM_MoveWithNoToolInHand(benchmark::State& state) {
  Level1 w;
  eng::Point p[2];
  if (!w.showerReady(state, p)) return;
  w.main().cursor().putAway(game::ToolCursor::kParkFar);
  eng::Stage& stage = w.rt.stage();
  for (int i = 0; i < 400; ++i) stage.pointerMove(p[i % 2].x, p[i % 2].y);
  long moves = 0;
  const long before = bench::allocations.load();
  for (auto _ : state) {
    stage.pointerMove(p[moves % 2].x, p[moves % 2].y);
    ++moves;
  }
  state.counters["allocs_per_move"] = double(bench::allocations.load() - before) / double(moves);
}
BENCHMARK(BM_MoveWithNoToolInHand)->Unit(benchmark::kMicrosecond);

}  // namespace

// Prints each run's time as a share of a 30 fps frame.
int main(int argc, char** argv) { return bench::runWithFrameShares(argc, argv, 5); }
