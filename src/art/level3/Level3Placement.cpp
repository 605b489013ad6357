// Puts the treats activity on frame 6 of the main timeline, bottom first, each clip where
// the game's set-up expects it: the sliding ones at their parked places.
#include <memory>

#include "art/level3/Layout.h"
#include "art/level3/Level3.h"
#include "art/level3/Pieces.h"
#include "art/unicorn/Unicorn.h"

namespace art::level3 {

namespace {

using namespace layout;

struct Spot {
  const char* name;
  eng::SymbolPtr (*make)();
  double x, y;
  bool hidden;
};

// Depth order, bottom first: her eating above her, the bubble, the tray, then the shade
// and the panels it lies behind, the targets and arrows above the cut panel, and at the
// end the burst round her beneath the closing panel.
const Spot kSpots[] = {
    {"ldS", eatingClips, kEatParkedX, 0, false},
    {"drmSc", wishBubble, kBubble.x, kBubble.y, false},
    {"thingsPanel", thingsPanel, 0, kPanelParkedY, false},
    {"screen2", shade, 0, 0, false},
    {"txtPanelS", introPanel, 400, 292, false},
    {"cutPanel", cutPanel, kCutPanel.x, kCutPanel.y, true},
    {"arrMs", hitTargets, 0, 0, false},
    {"dragarr2", cutArrows, 0, 0, false},
    {"starMc", celebration, kModel.x + 10, kModel.y - 170, false},
    {"finaltxtS1", closingPanel, 678, 300, true},
};

}  // namespace

eng::SymbolPtr treatsModel() {
  static const eng::SymbolPtr s = [] {
    auto m = std::make_shared<eng::Symbol>(*unicorn::unicornModel("Model11"));
    m->className = "UnicornModel_Treats";
    m->place("foodMc", foodAtMouth());
    return eng::SymbolPtr(m);
  }();
  return s;
}

void placeLevel3(eng::Symbol& root) {
  for (const Spot& s : kSpots) {
    eng::At a = eng::at(s.x, s.y).only(kScene);
    if (s.hidden) a.hidden();
    root.place(s.name, s.make(), a);
  }
}

}  // namespace art::level3
