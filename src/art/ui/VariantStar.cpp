// The variant clip: a sparkle star that picks one of its five colours when it appears.
#include <cmath>
#include <vector>

#include "art/ui/ButtonKit.h"
#include "art/ui/PanelKit.h"
#include "art/ui/Ui.h"
#include "engine/display/Clip.h"
#include "engine/display/Stage.h"

namespace art::ui {

using eng::Paint;
using eng::Path;

namespace {

// Must equal the number of drawings given to drawFrames, since the random pick can land on any
// frame from 1 to this.
constexpr int kVariants = 5;

eng::DrawingPtr star(Tone t) {
  auto d = eng::Drawing::make();
  const double r = 26;
  d->fill(Path().star(0, 0, r, r * 0.5), Paint::radial({-6, -8}, r * 1.1, {{0, lighten(t.face, 0.6)}, {0.55, t.face}, {1, t.deep}}),
          {palette::ink, 3.5});
  d->fill(Path().circle(-6, -7, 3.5), Paint::solid(withAlpha(palette::white, 0.9)));
  d->ghost(true);
  // The two small sparkles sit at opposite corners, upper right and lower left, at distances tied
  // to r so that they follow the star's size.
  d->fill(sparkle(r * 0.95, -r * 0.85, 7), Paint::solid(palette::white), {withAlpha(palette::ink, 0.8), 2});
  d->fill(sparkle(-r * 1.0, r * 0.75, 5), Paint::solid(palette::white), {withAlpha(palette::ink, 0.8), 2});
  d->ghost(false);
  return d;
}

}  // namespace

eng::SymbolPtr variantStar() {
  static const eng::SymbolPtr s = [] {
    auto v = eng::Symbol::make("VariantStar", kVariants);
    v->drawFrames({star(tone::gold), star(tone::pink), star(tone::blue), star(tone::lilac), star(tone::go)});
    v->pointer(false, false);  // a decoration: presses pass beneath
    // Runs in the placed clip, not in the shared symbol, so each clip makes its own pick. A draw
    // of 0.5 gives int(2.5) + 1 = 3, the blue star; the result stays within 1 to 5 as long as
    // next() is at least 0 and below 1.
    v->script(1, [](eng::Clip& c) {
      c.stop();
      const int n = int(c.stage().random().next() * kVariants) + 1;
      c.gotoAndStop(n);
    });
    return v;
  }();
  return s;
}

}  // namespace art::ui
