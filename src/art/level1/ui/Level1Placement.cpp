// Puts the first activity on frame 4 of the main timeline: the unicorn, then the controls
// and panels, bottom first, each where the game expects it (the game slides some of them in).
#include "art/level1/horse/WashHorse.h"
#include "art/level1/ui/Level1Ui.h"
#include "art/level1/ui/Pieces.h"
#include "art/level1/ui/UiKit.h"

namespace art::level1::ui {

namespace {

constexpr int kScene = 4;

struct Spot {
  const char* name;
  eng::SymbolPtr (*make)();
  double x, y;
};

// Depth order, bottom first. The parked x of the sliding pieces is where the game's set-up
// parks them; the game slides them in to their places.
const Spot kSpots[] = {
    {"horseMc", art::level1::washHorse, -500, 282},
    {"toolbox", toolbox, 1200, 330},       // slides to x = 659: the tray fills the right edge
    {"hintMc", hintCard, -600, 200},       // slides to x = 87
    {"loaderClip", meterHolder, -500, 432},  // slides to x = 88, under the hint
    {"clockMc", waitClock, 104, 196},
    {"drmMc", wellDoneBubble, 262, 108},  // above her back, its puffs leading to her head
    {"screen1", backdropVeil, 0, 0},
    {"stepPanel", stepPanel, 400, 292},
    {"selectPanel", stylePanel, 400, 300},
    {"finaltxtS", closingPanel, 124, 300},  // beside her once she has moved right
    {"starMc", endSparkle, 467, 215},       // round her at x = 432
};

}  // namespace

eng::SymbolPtr backdropVeil() {
  static const eng::SymbolPtr s = [] {
    auto v = eng::Symbol::make("BackdropVeil", 2);
    auto d = eng::Drawing::make();
    d->fill(Path().rect(0, 0, 800, 600), Paint::radial({400, 300}, 520,
                                                       {{0, eng::Color::hex(0x3a1848, 0.32)}, {1, eng::Color::hex(0x3a1848, 0.6)}}));
    v->drawFrames({nullptr, d});
    v->stopAt(1);
    return v;
  }();
  return s;
}

void placeLevel1(eng::Symbol& mainTimeline) {
  for (const Spot& s : kSpots) mainTimeline.place(s.name, s.make(), eng::at(s.x, s.y).only(kScene));
}

}  // namespace art::level1::ui
