#include "art/level2/Level2.h"
#include "art/level2/Panels.h"
#include "art/ui/Ui.h"
#include "art/unicorn/Unicorn.h"

namespace art::level2 {

namespace {

constexpr int kFrame = 5;
// She stands on the floor of the dressing room; at x = 88 her middle is left of the panels.
constexpr double kModelY = 560, kModelScale = 1.08, kModelDx = 250;

}  // namespace

void placeLevel2(eng::Symbol& root) {
  using eng::at;
  root.place("bgM", unicorn::unicornBackground(), at(0, 0).only(kFrame));
  root.place("Model", unicorn::unicornModel("Model1", kModelDx), at(-600, kModelY).scale(kModelScale).only(kFrame));
  root.place("iconMc", categoryPanel(), at(1000, 0).only(kFrame));
  root.place("SubPanel", itemPanel(), at(1000, 0).only(kFrame));
  root.place("showbut", ui::doneButton(), at(50, 548).only(kFrame));
}

}  // namespace art::level2
