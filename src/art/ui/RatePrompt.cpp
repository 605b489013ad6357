// The rating prompt: five happy stars over a heart, and two big buttons, a gold star to rate
// the game and a lilac cross for later. And the closing screen's rate button that opens it.
#include <cmath>

#include "art/ui/ButtonKit.h"
#include "art/ui/Icons.h"
#include "art/ui/PanelKit.h"
#include "art/ui/Ui.h"
#include "engine/display/Clip.h"

namespace art::ui {

using eng::Paint;
using eng::Path;

namespace {

constexpr double kRateCx = 400, kRateButtonY = 400, kRateButtonR = 56;

eng::DrawingPtr ratePicture() {
  auto d = eng::Drawing::make();
  veil(*d);
  card(*d, 190, 120, 420, 360, 44);
  // A big heart with five stars arching over it.
  d->fill(Path().heart(kRateCx, 268, 64), Paint::radial({kRateCx - 16, 246}, 80, {{0, lighten(palette::maneA, 0.45)}, {1, palette::actionDeep}}),
          {palette::ink, palette::outline});
  d->fill(Path().ellipse(kRateCx - 24, 246, 14, 9), Paint::solid(withAlpha(palette::white, 0.7)));
  for (int i = 0; i < 5; ++i) {
    const double a = -1.5708 + (i - 2) * 0.4;  // radians, around the top of the heart
    const double x = kRateCx + 118 * std::cos(a), y = 282 + 118 * std::sin(a);
    d->fill(Path().star(x, y, 22, 10), Paint::radial({x - 5, y - 6}, 24, {{0, lighten(palette::gold, 0.5)}, {1, palette::gold}}),
            {palette::ink, 3.5});
  }
  return d;
}

}  // namespace

eng::SymbolPtr ratePrompt() {
  static const eng::SymbolPtr s = [] {
    auto p = eng::Symbol::make("RatePrompt");
    p->draw(ratePicture());
    p->place("rate", iconButton("RateYesButton", kRateButtonR, tone::gold, icons::star(), 70), eng::at(kRateCx - 86, kRateButtonY));
    p->place("later", iconButton("RateLaterButton", kRateButtonR, tone::lilac, icons::cross(), 70), eng::at(kRateCx + 86, kRateButtonY));
    return p;
  }();
  return s;
}

eng::SymbolPtr rateButton() {
  static const eng::SymbolPtr s = [] {
    auto b = std::make_shared<eng::Symbol>(*iconButton("RateButton", 40, tone::gold, icons::star(), 52));
    // Its own script: get the promotion controller, show the hand, open the prompt on a click.
    b->script(1, [](eng::Clip& c) { c.call("rateButton"); });
    return eng::SymbolPtr(b);
  }();
  return s;
}

}  // namespace art::ui
