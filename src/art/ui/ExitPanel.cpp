// The panel that asks whether to leave the game: an open door to the sky with a question
// badge, a green tick to leave and a red cross to stay.
#include <tuple>
#include <utility>

#include "art/ui/ButtonKit.h"
#include "art/ui/Icons.h"
#include "art/ui/PanelKit.h"
#include "art/ui/Ui.h"
#include "engine/display/Clip.h"

namespace art::ui {

using eng::Paint;
using eng::Path;

namespace {

constexpr double kCx = 400;
constexpr double kButtonY = 404;
constexpr double kButtonR = 50;

// An open door: the doorway shows the sky outside, the door swung open towards us.
void door(eng::Drawing& d, double cx, double cy) {
  const eng::Stroke ink{palette::ink, palette::outline};
  d.fill(Path().circle(cx, cy, 82), Paint::radial({cx, cy - 20}, 90, {{0, lighten(palette::maneC, 0.6)}, {1, lighten(palette::maneC, 0.2)}}),
         ink);
  cx += 16;  // the open leaf hangs out to the left: centre the door and leaf together
  const double x0 = cx - 30, y0 = cy - 56, w = 64, h = 108;
  // The frame and the sky in the doorway.
  d.fill(Path().roundRect(x0 - 8, y0 - 8, w + 16, h + 12, 14), Paint::solid(palette::hoof), ink);
  d.fill(Path().roundRect(x0, y0, w, h, 8),
         Paint::linear({0, y0}, {0, y0 + h}, {{0, palette::skyTop}, {0.7, palette::skyBottom}, {1, palette::grass}}), ink);
  d.fill(Path().circle(x0 + 22, y0 + 30, 9).circle(x0 + 34, y0 + 26, 11).circle(x0 + 46, y0 + 31, 8),
         Paint::solid(palette::white));
  d.fill(Path().star(x0 + 48, y0 + 62, 9, 4), Paint::solid(palette::gold), {palette::ink, 2});
  d.fill(Path().rect(x0, y0 + h - 18, w, 18), Paint::solid(palette::grass));
  d.stroke(Path().roundRect(x0, y0, w, h, 8), ink);
  // The door leaf, hinged on the left.
  const Path leaf = Path().svg("M 370 180 L 326 164 Q 322 164 322 170 L 322 296 Q 322 302 326 302 L 370 288 Z");
  d.fill(transformed(leaf, 1, cx - 400, cy - 235),
         Paint::linear({cx - 80, 0}, {cx - 30, 0}, {{0, palette::actionDeep}, {1, palette::action}}), ink);
  d.stroke(transformed(Path().svg("M 332 182 L 362 192 L 362 228 L 332 222 Z M 332 240 L 362 244 L 362 278 L 332 288 Z"), 1,
                         cx - 400, cy - 235),
           {withAlpha(palette::white, 0.6), 3});
  d.fill(Path().circle(cx - 64, cy + 4, 6), Paint::solid(palette::gold), {palette::ink, 3});
}

eng::SymbolPtr answerButton(const char* className, Tone t, const Icon& icon) {
  auto d = eng::Drawing::make();
  roundBase(*d, kButtonR, t);
  icon.drawInto(*d, 0, -2, 64, t.deep);
  return buttonSymbol(className, d);
}

eng::DrawingPtr panelPicture() {
  auto d = eng::Drawing::make();
  veil(*d);
  card(*d, 200, 112, 400, 372, 44);
  door(*d, kCx, 232);
  // The question, on a gold badge by the door.
  roundBase(*d, 31, tone::gold, kCx + 82, 166);
  icons::question().drawInto(*d, kCx + 82, 164, 44, palette::goldDeep);
  for (auto [x, y, r] : {std::tuple{262.0, 168.0, 13.0}, {272.0, 300.0, 9.0}, {532.0, 292.0, 12.0}})
    d->fill(sparkle(x, y, r), Paint::solid(palette::gold), {palette::ink, 2.5});
  return d;
}

}  // namespace

eng::SymbolPtr exitPanel() {
  static const eng::SymbolPtr s = [] {
    auto p = eng::Symbol::make("ExitSubPanel");
    p->draw(panelPicture());
    p->place("Yes", answerButton("ExitYesButton", tone::go, icons::check()), eng::at(kCx - 82, kButtonY));
    p->place("No", answerButton("ExitNoButton", tone::red, icons::cross()), eng::at(kCx + 82, kButtonY));
    p->onCreate = [](eng::Clip& c) {
      eng::Clip* panel = &c;  // owns the buttons, so it outlives their listeners
      for (auto [name, op] : {std::pair{"Yes", "handleExitYes"}, {"No", "handleExitNo"}}) {
        eng::Clip* b = c.child(name);
        if (!b) continue;
        b->setButtonMode(true);
        b->setMouseChildren(false);
        b->on(eng::PointerType::Click, "ExitSubPanel", [panel, op = op](const eng::PointerEvent&) { panel->call(op); });
      }
    };
    return p;
  }();
  return s;
}

}  // namespace art::ui
