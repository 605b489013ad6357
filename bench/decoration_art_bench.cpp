// What the decoration activity's art costs when it is first shown: an item panel page's
// button pictures, a held item, a background theme's five parts and the unicorn's items.
// Pictures are painted fresh on every iteration (the scene paints each once and keeps it).
#include <benchmark/benchmark.h>

#include "art/level2/ItemPictures.h"
#include "art/level2/Strips.h"
#include "art/unicorn/DecoItems.h"
#include "report.h"

namespace {

namespace l2 = art::level2;
namespace uni = art::unicorn;

// Every button picture of one page of the item panel.
void BM_ItemPagePictures(benchmark::State& state) {
  const l2::ItemPage& page = l2::itemPage(int(state.range(0)));
  benchmark::DoNotOptimize(l2::itemPicture(page, 1, 57));  // the page's shared portrait, if any
  for (auto _ : state)
    for (int k = 1; k <= page.strip.buttons; ++k) benchmark::DoNotOptimize(l2::itemPicture(page, k, 57));
}
BENCHMARK(BM_ItemPagePictures)->DenseRange(1, 16)->ArgName("page")->Unit(benchmark::kMillisecond);

// The item in the hand, on the cursor frame a pick-up shows.
void BM_HeldItemPicture(benchmark::State& state) {
  const l2::ItemPage& page = l2::itemPage(int(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(l2::heldPicture(page, 3, 96));
}
BENCHMARK(BM_HeldItemPicture)->Arg(2)->Arg(8)->Arg(12)->ArgName("page")->Unit(benchmark::kMillisecond);

// The five parts of a background theme, as a press on p1..p9 shows them.
void BM_ThemeParts(benchmark::State& state) {
  const int theme = int(state.range(0));
  for (auto _ : state)
    for (int part = 0; part < uni::kThemeParts; ++part) {
      eng::Drawing d;
      uni::paintThemePart(uni::Pen(d), theme, part);
      benchmark::DoNotOptimize(d.elements().data());
    }
}
BENCHMARK(BM_ThemeParts)->DenseRange(1, uni::kThemes)->ArgName("theme")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return bench::runWithFrameShares(argc, argv, 3); }
