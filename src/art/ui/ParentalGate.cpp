// The grown-ups' check: a padlock badge, a question in words, the answer so far, a keypad of
// ten digits and a close button.
#include <string>

#include "art/ui/ButtonKit.h"
#include "art/ui/Icons.h"
#include "art/ui/PanelKit.h"
#include "art/ui/Ui.h"

namespace art::ui {

using eng::Paint;
using eng::Path;

namespace {

// Stage coordinates that must move together: the card spans x 170 to 630, so its middle is
// kGateCx, 400. The second key row reaches y 486 + 34 = 520, which stays above the card's bottom
// edge at 544.
constexpr double kGateCx = 400;
constexpr double kCardX = 170, kCardY = 76, kCardW = 460, kCardH = 468;
constexpr double kKeyR = 34, kKeyStep = 80, kKeyRow1 = 404, kKeyRow2 = 486;

// The shackle is stroked twice, 15 wide in ink and then 8 wide in colour, which leaves a 3.5 ink
// edge on both sides. The body comes after it, because it starts at cy - 10 and so hides the
// shackle's ends at cy - 8.
void padlock(eng::Drawing& d, double cx, double cy) {
  const eng::Stroke ink{palette::ink, palette::outline};
  d.stroke(Path().arc(cx, cy - 8, 20, 3.14159, 6.28318), {palette::ink, 15});
  d.stroke(Path().arc(cx, cy - 8, 20, 3.14159, 6.28318), {palette::locked, 8});
  d.fill(Path().roundRect(cx - 30, cy - 10, 60, 46, 10),
         Paint::linear({0, cy - 10}, {0, cy + 36}, {{0, lighten(palette::gold, 0.3)}, {1, palette::goldDeep}}), ink);
  d.fill(Path().circle(cx, cy + 8, 6).rect(cx - 3, cy + 8, 6, 14), Paint::solid(palette::ink));
}

// Painted back to front. The badge is centred at y 86 with radius 40, so it straddles the card's
// top edge at 76 and has to follow the card.
eng::DrawingPtr gatePicture() {
  auto d = eng::Drawing::make();
  veil(*d);
  card(*d, kCardX, kCardY, kCardW, kCardH, 44);
  roundBase(*d, 40, tone::blue, kGateCx, kCardY + 10);
  padlock(*d, kGateCx, kCardY + 4);
  d->text({"Grown-ups only", {kGateCx, kCardY + 92}, 30, eng::Align::Centre, Paint::solid(palette::inkSoft), {}});
  // The answer's box.
  d->fill(Path().roundRect(kGateCx - 70, 262, 140, 70, 18), Paint::solid(palette::white), {palette::ink, palette::outline});
  return d;
}

// The text is set 0.35 of its size below the origin, 16.8 for size 48, so that the glyphs sit
// around the origin. The answer can then be placed at 297, the middle of its box (262 to 332).
eng::SymbolPtr textClip(const char* className, double size, eng::Color c) {
  auto d = eng::Drawing::make();
  d->text({"", {0, size * 0.35}, size, eng::Align::Centre, Paint::solid(c), {}});
  auto s = eng::Symbol::make(className);
  s->draw(d);
  s->pointer(false, false);
  return s;
}

// Digits five apart share a tone, so the two keys in a keypad column match: 1 and 6 are both gold,
// 5 and 0 both pink.
eng::SymbolPtr digitKey(int k) {
  static const Tone tones[] = {tone::pink, tone::gold, tone::go, tone::blue, tone::lilac};
  auto d = eng::Drawing::make();
  const Tone t = tones[k % 5];
  roundBase(*d, kKeyR, t);
  d->text({std::to_string(k), {0, 14}, 40, eng::Align::Centre, Paint::solid(palette::white), {t.deep, 5}});
  return buttonSymbol("GateKey" + std::to_string(k), d);
}

}  // namespace

eng::SymbolPtr parentalGate() {
  static const eng::SymbolPtr s = [] {
    auto p = eng::Symbol::make("ParentalGate");
    p->draw(gatePicture());
    p->place("question", textClip("GateQuestion", 32, palette::ink), eng::at(kGateCx, 222));
    p->place("answer", textClip("GateAnswer", 48, palette::ink), eng::at(kGateCx, 297));
    for (int k = 0; k < 10; ++k) {
      // k is the position and (k + 1) % 10 the digit, so the rows read 1 to 5 and 6 to 0. For k =
      // 9 that gives key_0 in the second row, column 4, at x = 400 + 2 * 80 = 560.
      const int row = k < 5 ? 0 : 1, col = k % 5;
      p->place("key_" + std::to_string((k + 1) % 10), digitKey((k + 1) % 10),
               eng::at(kGateCx + (col - 2) * kKeyStep, row == 0 ? kKeyRow1 : kKeyRow2));
    }
    p->place("close", panelCloseButton(), eng::at(kCardX + kCardW - 24, kCardY + 24));
    return p;
  }();
  return s;
}

}  // namespace art::ui
