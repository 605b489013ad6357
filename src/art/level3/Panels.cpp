// The scene's panels: the shade, the intro card that shows how to play in pictures, the
// closing card and the celebration burst round her when the last treat is eaten.
#include <cmath>
#include <string>

#include "art/level1/ui/UiKit.h"
#include "art/level3/Kit.h"
#include "art/level3/Pieces.h"
#include "art/level3/Treats.h"
#include "art/ui/PanelKit.h"
#include "art/ui/Ui.h"
#include "art/unicorn/Parts.h"
#include "engine/display/Clip.h"

namespace art::level3 {

namespace {


constexpr double kIntroW = 560, kIntroH = 330, kIntroNextY = kIntroH / 2 - 62;
constexpr double kEndW = 230, kEndH = 360, kEndNextY = kEndH / 2 - 64;

// A fat dotted arrow pointing right, from x0 to x1 on y.
void dottedArrow(const Pen& p, double x0, double x1, double y) {
  for (double x = x0; x < x1 - 22; x += 16) p.fill(Path().circle(x, y, 5), Paint::solid(pal::actionDeep));
  Sketch(p).shape(Path().moveTo(x1 - 22, y - 16).lineTo(x1, y).lineTo(x1 - 22, y + 16).close(), Paint::solid(pal::action)).draw();
}

// Her head, smiling, as on her body: ears, head, eye, horn and forelock, about 190 tall.
void smilingHead(const Pen& p) {
  const Pen head = p.at(-110, 250);  // her head's middle onto the origin
  unicorn::drawHead(head, true);
  unicorn::drawHornInPlace(head);
  unicorn::drawForelock(head);
  level1::ui::twinkle(p, -60, -40, 9, pal::white, true);
}

// A pointing finger, tip at the origin, the hand below and to the right.
void finger(const Pen& p) {
  const Color skin = Color::hex(0xffd9c2);
  Sketch(p)
      .shape(Path().roundRect(-9, -2, 18, 44, 9), Paint::solid(skin))
      .shape(Path().roundRect(-12, 30, 46, 40, 16), Paint::solid(skin))
      .draw();
  p.stroke(Path().moveTo(10, 42).lineTo(10, 58), {withAlpha(pal::ink, 0.5), 2.5});
  p.stroke(Path().moveTo(22, 42).lineTo(22, 58), {withAlpha(pal::ink, 0.5), 2.5});
  p.fill(Path().ellipse(0, 6, 5, 6), Paint::solid(Color::hex(0xffeee4)));
}

void paintIntro(const Pen& p) {
  eng::Drawing& d = p.drawing();
  ui::card(d, -kIntroW / 2, -kIntroH / 2, kIntroW, kIntroH, 40);
  // 1: she wishes for a treat
  const Pen wish = p.at(-180, -36);
  Sketch(wish).shape(Path().circle(58, 64, 8), Paint::solid(pal::white)).shape(Path().circle(44, 48, 12), Paint::solid(pal::white))
      .shape(level1::ui::puff(0, 0, 150, 116, 7), Paint::solid(pal::white)).draw();
  drawTreat(wish.scaled(0.78), 3);
  // 2: the finger takes it from the panel
  dottedArrow(p, -96, -40, -30);
  const Pen take = p.at(10, -30);
  drawTreat(take.scaled(0.62), 3);
  finger(take.at(6, 14).scaled(0.9));
  // 3: and gives it to her
  dottedArrow(p, 62, 112, -30);
  smilingHead(p.at(184, -14).scaled(0.74));
  level1::ui::glossyHeart(p, 236, -108, 13, pal::maneA);
  level1::ui::glossyHeart(p, 256, -80, 8, pal::maneA);
  level1::ui::twinkle(p, -kIntroW / 2 + 34, -kIntroH / 2 + 34, 10, pal::gold, true);
  level1::ui::twinkle(p, kIntroW / 2 - 30, kIntroH / 2 - 40, 9, pal::gold, true);
}

void paintClosing(const Pen& p) {
  eng::Drawing& d = p.drawing();
  ui::card(d, -kEndW / 2, -kEndH / 2, kEndW, kEndH, 40);
  for (int i = 0; i < 12; ++i) {  // sunbeams behind the heart
    const double a0 = i * M_PI / 6, a1 = a0 + M_PI / 14;
    d.fill(Path().moveTo(0, -44).lineTo(std::cos(a0) * 100, -44 + std::sin(a0) * 100).lineTo(std::cos(a1) * 100, -44 + std::sin(a1) * 100).close(),
           Paint::radial({0, -44}, 100, {{0, withAlpha(pal::gold, 0.45)}, {1, withAlpha(pal::gold, 0)}}));
  }
  level1::ui::goldStar(p, -62, -140, 20);
  level1::ui::goldStar(p, 0, -152, 26);
  level1::ui::goldStar(p, 62, -140, 20);
  // a happy, well-fed heart
  const Pen heart = p.at(0, -44);
  level1::ui::glossyHeart(heart, 0, 0, 50, pal::maneA);
  heart.fill(Path().circle(-17, -6, 5.5), Paint::solid(pal::ink));
  heart.fill(Path().circle(17, -6, 5.5), Paint::solid(pal::ink));
  heart.stroke(Path().moveTo(-16, 12).quadTo(0, 28, 16, 12), {pal::ink, 5});
  heart.fill(Path().ellipse(-31, 10, 8, 5), Paint::solid(withAlpha(Color::hex(0xff5f9e), 0.55)));
  heart.fill(Path().ellipse(31, 10, 8, 5), Paint::solid(withAlpha(Color::hex(0xff5f9e), 0.55)));
  // three of the treats she ate
  drawTreat(p.at(-66, 28).scaled(0.42), 1);
  drawTreat(p.at(0, 36).scaled(0.42), 2);
  drawTreat(p.at(66, 28).scaled(0.42), 5);
}

constexpr int kBurstEnd = 28, kCelebrationFrames = 64;

// Frame f of the celebration, about her middle: stars, hearts and twinkles fly out and
// settle into a twinkling ring that keeps sparkling.
void paintCelebration(const Pen& p, int f) {
  if (f < 2) return;
  p.ghost(true);
  const Color colours[] = {pal::gold, pal::maneA, pal::maneC, pal::maneB, pal::maneD};
  constexpr int kPieces = 18;
  for (int i = 0; i < kPieces; ++i) {
    const double a = i * 2 * M_PI / kPieces + 0.2 * (i % 3);
    const double far = 200 + 60 * ((i * 5) % 3);
    double r, size;
    if (f <= kBurstEnd) {
      const double t = (f - 2) / double(kBurstEnd - 2);
      const double k = 1 - std::pow(1 - t, 3);
      r = 40 + (far - 40) * k;
      size = 6 + 14 * std::sin(M_PI * std::min(1.0, t * 1.4)) + 4 * t;
    } else {
      r = far;
      const double phase = (f - kBurstEnd) / 18.0 * 2 * M_PI + i;
      size = 8 + 5 * std::sin(phase);
    }
    const double x = std::cos(a) * r * 1.15, y = std::sin(a) * r * 0.8;
    const Color c = colours[i % 5];
    if (i % 3 == 0)
      level1::ui::goldStar(p, x, y, size);
    else if (i % 3 == 1)
      level1::ui::glossyHeart(p, x, y, size * 0.8, c);
    else
      level1::ui::twinkle(p, x, y, size, c, true);
  }
  p.ghost(false);
}

eng::SymbolPtr shadeSymbol() {
  auto v = eng::Symbol::make("TreatsShade", 2);
  paintFrames(*v, [](const Pen& p, int f) {
    if (f == 2) ui::veil(p.drawing());
  });
  v->stopAt(1);
  return v;
}

// A card with a next button that its frame-1 script makes live (and, for a card that must
// wait for it, holds the card there).
eng::SymbolPtr cardWithButton(const char* className, void (*paint)(const Pen&), const char* button, double buttonY, bool hold) {
  auto panel = eng::Symbol::make(className);
  paintFrames(*panel, [paint](const Pen& p, int) { paint(p); });
  panel->place(button, ui::nextButton(), eng::at(0, buttonY));
  const std::string name = button;
  panel->script(1, [name, hold](eng::Clip& c) {
    if (hold) c.stop();
    if (eng::Clip* b = c.child(name)) b->call("liveButton");
  });
  return panel;
}

}  // namespace

eng::SymbolPtr shade() {
  static const eng::SymbolPtr s = shadeSymbol();
  return s;
}

eng::SymbolPtr introPanel() {
  static const eng::SymbolPtr s = cardWithButton("TreatsIntroPanel", paintIntro, "nextButs1", kIntroNextY, true);
  return s;
}

eng::SymbolPtr closingPanel() {
  static const eng::SymbolPtr s = cardWithButton("TreatsClosingPanel", paintClosing, "nextButW2", kEndNextY, false);
  return s;
}

eng::SymbolPtr celebration() {
  static const eng::SymbolPtr s = [] {
    auto burst = eng::Symbol::make("TreatsCelebration", kCelebrationFrames);
    paintFrames(*burst, paintCelebration);
    burst->stopAt(1);
    burst->script(kCelebrationFrames, [](eng::Clip& c) { c.gotoAndPlay(kBurstEnd + 1); });
    burst->pointer(false, false);
    return eng::SymbolPtr(burst);
  }();
  return s;
}

}  // namespace art::level3
