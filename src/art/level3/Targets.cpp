// The hit targets arrMs and the cut arrows dragarr2, both in stage units. A target glows
// with a breathing golden ring round the thing to take or the place to drop it, so a child
// sees where to go; its clear box is what the game tests. The cut arrows are the braids'
// arrows, across the carrot on the board where each cut falls.
#include <cmath>
#include <string>
#include <vector>

#include "art/level1/braids/ArrowArt.h"
#include "art/level1/ui/UiKit.h"
#include "art/level3/Layout.h"
#include "art/level3/Kit.h"
#include "art/level3/Pieces.h"

namespace art::level3 {

namespace {

using namespace layout;

constexpr int kBreath = 30;
constexpr double kZone = 48;

struct Target {
  Point centre;
  double w, h;
  bool press;  // a press target takes the pointer; a drop target lets it through
};

Point plateSpot(int carrot) { return stageOf({kPlateLocal.x + kOnPlate[carrot].x, kPlateLocal.y + kOnPlate[carrot].y}); }

// hitAc1..hitAc9, in the order of their arrMs frames 2..10.
std::vector<Target> targets() {
  const Point board = stageOf(kBoardLocal), knife = stageOf(kKnifeLocal), plate = stageOf(kPlateLocal);
  const Target onBoard{board, 214, 86, true};
  const Target knifeTarget{knife, 230, 64, true};
  return {
      {{kMouth.x + 16, kMouth.y + 8}, 84, 76, false},  // her mouth, the treat held in front of it
      {plateSpot(0), 164, 64, true},                    // the first carrot on the plate
      {board, kBoardW, kBoardH, false},                 // the board
      knifeTarget,
      onBoard,                                          // the first carrot, cut
      {plate, kCutPlateR * 1.8, kCutPlateR * 1.8, false},  // back on the plate
      {plateSpot(1), 164, 64, true},                    // the second carrot
      knifeTarget,
      onBoard,                                          // the second carrot, cut
  };
}

eng::SymbolPtr target(int n, const Target& t) {
  auto s = eng::Symbol::make("HitTarget" + std::to_string(n), kBreath);
  paintFrames(*s, [t](const Pen& p, int f) {
    const double k = 0.5 + 0.5 * std::sin(2 * M_PI * (f - 1) / kBreath);
    const double rx = t.w / 2, ry = t.h / 2;
    // clear but real geometry: the box the game tests, and the press area
    p.fill(Path().roundRect(t.centre.x - rx, t.centre.y - ry, t.w, t.h, std::min(rx, ry)), Paint::solid(withAlpha(pal::white, 0)));
    p.ghost(true);
    const double grow = 4 + 6 * k;
    const Path ring = Path().roundRect(t.centre.x - rx - grow, t.centre.y - ry - grow, t.w + 2 * grow, t.h + 2 * grow, std::min(rx, ry) + grow);
    p.stroke(ring, {withAlpha(pal::gold, 0.25 + 0.2 * k), 14});
    p.stroke(ring, {withAlpha(pal::white, 0.85), 4});
    level1::ui::twinkle(p, t.centre.x + rx + grow - 4, t.centre.y - ry - grow + 4, 7 + 5 * k, pal::gold, true);
    p.ghost(false);
  });
  s->pointer(t.press, false);
  return s;
}

eng::SymbolPtr zone() {
  auto s = eng::Symbol::make("CutArrowZone");
  paintFrames(*s, [](const Pen& p, int) {
    p.fill(Path().rect(-kZone / 2, -kZone / 2, kZone, kZone), Paint::solid(withAlpha(pal::white, 0)));
  });
  s->pointer(false, false);
  return s;
}

// The line of cut k (0..2) across the carrot on the board, top to bottom: each cut before it
// has moved the slices beyond it a little to the right.
std::vector<Point> cutLine(int k) {
  const Point board = stageOf(kBoardLocal);
  const double x = board.x + kCuts[k] + kSliceGap / 2 * k;
  std::vector<Point> line;
  for (int i = 0; i <= 6; ++i) line.push_back({x, board.y - kArrowReach + i * (2 * kArrowReach / 6)});
  return line;
}

}  // namespace

eng::SymbolPtr hitTargets() {
  static const eng::SymbolPtr s = [] {
    const std::vector<Target> all = targets();
    auto a = eng::Symbol::make("HitTargets", int(all.size()) + 1);
    for (size_t i = 0; i < all.size(); ++i) {
      const int n = int(i) + 1;
      a->place("hitAc" + std::to_string(n), target(n, all[i]), eng::at(0, 0).only(n + 1));
      a->stopAt(n + 1);
    }
    a->stopAt(1);
    return eng::SymbolPtr(a);
  }();
  return s;
}

eng::SymbolPtr cutArrows() {
  static const eng::SymbolPtr s = [] {
    auto a = eng::Symbol::make("CutArrows", 7);
    const eng::SymbolPtr hit = zone();
    for (int f = 2; f <= 7; ++f) {
      const std::vector<Point> line = cutLine((f - 2) % 3);
      a->place("arrowhit1", hit, eng::at(line.front().x, line.front().y).only(f));
      a->place("arrowhit4", hit, eng::at(line.back().x, line.back().y).only(f));
    }
    paintFrames(*a, [](const Pen& p, int f) {
      if (f >= 2) p.drawing().add(*level1::braids::arrowPicture(cutLine((f - 2) % 3)));
    });
    a->stopAt(1);
    a->pointer(false, false);
    return eng::SymbolPtr(a);
  }();
  return s;
}

}  // namespace art::level3
