// The end of the activity: the celebration card `finaltxtS` with its next button, and the
// sparkles `starMc` that twinkle round the finished unicorn.
#include <cmath>
#include <map>
#include <string>

#include "art/level1/ui/Pieces.h"
#include "art/level1/ui/UiKit.h"
#include "art/ui/PanelKit.h"
#include "art/ui/Ui.h"
#include "engine/display/Clip.h"

namespace art::level1::ui {

namespace pal = art::palette;

namespace {

constexpr double kCardW = 214, kCardH = 350;
// The card is centred on the origin, so its bottom edge is at 175 and the button's origin lands at
// 111, 64 above it.
constexpr double kNextY = kCardH / 2 - 64;

// A golden cup with a heart, handles and a little unicorn horn on its lid.
void trophy(const Pen& p) {
  // The stops span the cup's full width of 80, and the stem and base share the same paint. The
  // stem, from -9 to 9, therefore shows only the part from about 0.39 to 0.61 and has no dark
  // edges of its own.
  const Paint gold = Paint::linear({-40, 0}, {40, 0}, {{0, pal::goldDeep}, {0.35, lighten(pal::gold, 0.55)}, {0.7, pal::gold}, {1, pal::goldDeep}});
  const Path cup = Path().moveTo(-40, -34).lineTo(40, -34).cubicTo(40, 6, 24, 26, 0, 28).cubicTo(-24, 26, -40, 6, -40, -34).close();
  Sketch(p)
      .tube(Path().arc(-40, -12, 16, M_PI * 0.5, M_PI * 1.5), 8, pal::gold)
      .tube(Path().arc(40, -12, 16, M_PI * 1.5, M_PI * 2.5), 8, pal::gold)
      .shape(Path().roundRect(-9, 24, 18, 22, 4), gold)
      .shape(Path().roundRect(-30, 44, 60, 16, 6), gold)
      .shape(cup, gold)
      .shape(Path().ellipse(0, -34, 40, 8), Paint::solid(lighten(pal::gold, 0.35)))
      .draw();
  // the horn on the lid
  const Path horn = Path().moveTo(-9, -38).lineTo(0, -74).lineTo(9, -38).close();
  Sketch(p).shape(horn, Paint::linear({0, -74}, {0, -38}, {{0, lighten(pal::hornGold, 0.5)}, {1, pal::hornGoldDeep}})).draw();
  // The ridges shorten as they climb, from 12 units wide at i = 0 to 5.6 at i = 2, to follow the
  // taper of the horn.
  for (int i = 0; i < 3; ++i) p.stroke(Path().moveTo(-6 + i * 1.6, -44 - i * 9).lineTo(6 - i * 1.6, -48 - i * 9), {pal::ink, 1.8});
  glossyHeart(p, 0, -6, 15, pal::maneA);
  p.stroke(Path().moveTo(-30, -26).cubicTo(-30, -10, -24, 2, -16, 10), {withAlpha(pal::white, 0.85), 5});
}

eng::SymbolPtr cardArt() {
  auto d = eng::Drawing::make();
  art::ui::card(*d, -kCardW / 2, -kCardH / 2, kCardW, kCardH, 40);
  const Pen p(*d);
  // sunbeams behind the cup
  for (int i = 0; i < 12; ++i) {
    // Beams start every 30 degrees and are about 13 wide, leaving gaps of about 17. The paint
    // fades to nothing at 96, the beams' own length, so their straight outer ends don't show.
    const double a0 = i * M_PI / 6, a1 = a0 + M_PI / 14;
    d->fill(Path().moveTo(0, -36).lineTo(std::cos(a0) * 96, -36 + std::sin(a0) * 96).lineTo(std::cos(a1) * 96, -36 + std::sin(a1) * 96).close(),
            Paint::radial({0, -36}, 96, {{0, withAlpha(pal::gold, 0.45)}, {1, withAlpha(pal::gold, 0)}}));
  }
  goldStar(p, -60, -134, 20);
  goldStar(p, 0, -146, 26);
  goldStar(p, 60, -134, 20);
  trophy(p.at(0, -24));
  // Each row is x, y and an index into colours, stored as a double and cast when used, so it must
  // stay within 0 to 3. The tilt comes from x as well: -78 turns the piece by -156 degrees.
  const double confetti[][3] = {{-78, -62, 0}, {74, -78, 1}, {-70, 22, 2}, {80, 10, 3}, {-40, -96, 1}, {44, -104, 2}};
  const Color colours[] = {pal::maneA, pal::maneC, pal::maneD, pal::maneB};
  for (const auto& c : confetti) {
    const Pen q = p.at(c[0], c[1]).rotated(c[0] * 2);
    Sketch(q).shape(Path().roundRect(-6, -3, 12, 6, 3), Paint::solid(colours[int(c[2])])).draw();
  }
  twinkle(p, -82, 56, 9, pal::white, true);
  twinkle(p, 84, 58, 7, pal::gold, true);
  auto s = eng::Symbol::make("ClosingCard");
  s->draw(d);
  return s;
}

constexpr int kTwinkleFrames = 36;

// One twinkle that grows and fades in its own loop, starting a quarter further per phase.
eng::SymbolPtr twinkleLoop(int colour, int phase) {
  // One loop is kept for each colour and phase. Looking up a new pair adds an empty entry, and s
  // refers to it until the finished loop is stored at the end; map references stay valid when
  // other entries are added.
  static std::map<std::pair<int, int>, eng::SymbolPtr> made;
  auto& s = made[{colour, phase}];
  if (s) return s;
  static const Color colours[] = {pal::gold, pal::white, pal::maneA};
  auto d = eng::Drawing::make();
  d->ghost(true);
  twinkle(Pen(*d), 0, 0, 14, colours[colour], true);
  auto star = eng::Symbol::make("EndTwinkle");
  star->draw(d);
  star->pointer(false, false);
  auto loop = eng::Symbol::make("EndTwinkleLoop", kTwinkleFrames);
  for (int f = 1; f <= kTwinkleFrames; ++f) {
    // The remainder wraps a shifted loop round: phase 1 starts at 0.25 and is back at 0 on frame
    // 28, since 27 / 36 + 0.25 = 1.
    const double t = std::fmod(double(f - 1) / kTwinkleFrames + phase * 0.25, 1.0);
    const double k = std::sin(M_PI * t);
    // k rises from 0 to 1 and falls again over the loop. The star is left out only on the frame
    // where t is 0, and it is fully opaque once k reaches 0.625.
    if (k > 0.05) loop->place("star", star, eng::at(0, 0).only(f).scale(0.3 + 0.9 * k).rot(90 * t).fade(std::min(1.0, 1.6 * k)));
  }
  loop->pointer(false, false);
  s = loop;
  return s;
}

}  // namespace

eng::SymbolPtr closingPanel() {
  static const eng::SymbolPtr s = [] {
    auto panel = eng::Symbol::make("ClosingPanel");
    panel->place("card", cardArt());
    panel->place("nextButW1", art::ui::nextButton(), eng::at(0, kNextY));
    // The child is looked up by the name it was placed under, so the two strings must change
    // together. If no such child is found, the call is skipped.
    panel->script(1, [](eng::Clip& c) {
      if (auto* b = c.child("nextButW1")) b->call("liveButton");
    });
    return panel;
  }();
  return s;
}

eng::SymbolPtr endSparkle() {
  static const eng::SymbolPtr s = [] {
    // spots round the unicorn, in units about her middle
    constexpr double kSpots[][2] = {{-210, -150}, {-120, -190}, {-10, -200}, {110, -180}, {200, -120}, {230, -10},
                                    {190, 110},   {80, 150},    {-60, 160},  {-190, 120}, {-235, 10},  {-150, -60},
                                    {140, -50},   {20, -100}};
    auto sp = eng::Symbol::make("EndSparkle", 2);
    int i = 0;
    for (const auto& q : kSpots) {
      // Neighbours differ in colour and size and start a quarter loop apart. The pairs of i % 3
      // and i % 4 repeat after twelve, so the fourteen spots need only twelve loops and the last
      // two reuse the first two.
      sp->place("twinkle" + std::to_string(i + 1), twinkleLoop(i % 3, i % 4), eng::at(q[0], q[1]).frames(2, 2).scale(0.8 + 0.15 * (i % 3)));
      ++i;
    }
    // Frame 1 is empty and frame 2 holds all the spots. With a stop on both, the sparkles stay
    // hidden or shown until the clip is sent to the other frame, while each twinkle runs in its
    // own loop.
    sp->stopAt(1);
    sp->stopAt(2);
    sp->pointer(false, false);
    return sp;
  }();
  return s;
}

}  // namespace art::level1::ui
