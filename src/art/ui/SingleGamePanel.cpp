// The single-game panel: one featured game in a big picture frame on a card, with a close
// button. Its picture slot `inside` is centred on its origin like the carousel's slots.
#include "art/ui/ButtonKit.h"
#include "art/ui/Icons.h"
#include "art/ui/PanelKit.h"
#include "art/ui/PromoArt.h"
#include "art/ui/Ui.h"

namespace art::ui {

using eng::Paint;
using eng::Path;

namespace {

constexpr double kFeaturedCx = 400, kCy = 316;
constexpr double kW = 420, kH = 315;

eng::DrawingPtr featuredPicture() {
  auto d = eng::Drawing::make();
  veil(*d);
  card(*d, kFeaturedCx - kW / 2 - 40, kCy - kH / 2 - 86, kW + 80, kH + 126, 44);
  pillBase(*d, 150, 66, tone::pink, kFeaturedCx, kCy - kH / 2 - 46);
  icons::gamepad().drawInto(*d, kFeaturedCx, kCy - kH / 2 - 48, 68, palette::actionDeep);
  for (double side : {-1.0, 1.0})
    d->fill(Path().star(kFeaturedCx + side * 112, kCy - kH / 2 - 42, 19, 8.5), Paint::solid(palette::gold), {palette::ink, 3.5});
  return d;
}

eng::SymbolPtr inside() {
  auto s = eng::Symbol::make("SingleGameSlot");
  s->draw(pictureFrame(kW, kH, tone::blue, false));
  s->pointer(true, false);
  return s;
}

}  // namespace

eng::SymbolPtr singleGamePanel() {
  static const eng::SymbolPtr s = [] {
    auto p = eng::Symbol::make("SingleGamePanel");
    p->draw(featuredPicture());
    p->place("inside", inside(), eng::at(kFeaturedCx, kCy));
    p->place("close", panelCloseButton(), eng::at(kFeaturedCx + kW / 2 + 22, kCy - kH / 2 - 70));
    return p;
  }();
  return s;
}

}  // namespace art::ui
