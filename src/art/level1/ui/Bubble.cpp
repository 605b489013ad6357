// The well-done bubble `drmMc`: a fluffy thought cloud from the unicorn's head with a beating
// smiling heart and three gold stars.
#include <cmath>

#include "art/level1/ui/Pieces.h"
#include "art/level1/ui/UiKit.h"

namespace art::level1::ui {

namespace pal = art::palette;

namespace {

constexpr int kBeatFrames = 30;
constexpr double kRx = 112, kRy = 66;  // the cloud's body

eng::DrawingPtr cloud() {
  auto d = eng::Drawing::make();
  const Pen p(*d);
  // The gradient runs over fixed heights, -96 to 96, and the body, bumps and puffs all use it, so
  // they are shaded by height as one cloud instead of each from its own top.
  const Paint face = Paint::linear({0, -kRy - 30}, {0, kRy + 30}, {{0, pal::white}, {0.6, Color::hex(0xfff2f8)}, {1, pal::salonWallDeep}});
  d->ghost(true);
  d->fill(Path().ellipse(4, 10, kRx + 22, kRy + 20), Paint::solid(withAlpha(pal::shadow, 0.6)));
  d->ghost(false);
  Sketch s(p);
  s.shape(Path().ellipse(0, 0, kRx, kRy), face);
  constexpr int kBumps = 11;
  for (int i = 0; i < kBumps; ++i) {
    const double a = 2 * M_PI * i / kBumps - M_PI / 2;
    // The radius cycles through 30, 36 and 42. The last bump, i = 10, gets 70 % 3 = 1 and so 36,
    // next to the 30 of the first, so no two neighbours are the same size even where the ring
    // closes.
    const double r = 30 + 6 * ((i * 7) % 3);
    s.shape(Path().circle(kRx * 0.9 * std::cos(a), kRy * 0.88 * std::sin(a), r), face);
  }
  // the trail of little puffs towards her head, down to the right
  s.shape(Path().circle(kRx + 26, kRy - 2, 15), face);
  s.shape(Path().circle(kRx + 52, kRy + 16, 10), face);
  s.shape(Path().circle(kRx + 70, kRy + 28, 6.5), face);
  s.draw();
  gloss(p, -kRx * 0.55, -kRy * 0.55, 30, 6);
  goldStar(p, -62, -34, 20);
  goldStar(p, 0, -58, 25);
  goldStar(p, 62, -34, 20);
  twinkle(p, -88, 26, 10, pal::maneC, true);
  twinkle(p, 90, 20, 8, pal::maneA, true);
  return d;
}

eng::DrawingPtr happyHeart() {
  auto d = eng::Drawing::make();
  const Pen p(*d);
  glossyHeart(p, 0, 0, 40, pal::maneA);
  const eng::Stroke face{pal::ink, 4};
  d->stroke(Path().arc(-14, -4, 7, M_PI * 1.1, M_PI * 1.9), face);  // happy closed eyes
  d->stroke(Path().arc(14, -4, 7, M_PI * 1.1, M_PI * 1.9), face);
  // Both curves join the same corners. Their control points at 24 and 13 bring the middles to y =
  // 16 and 10.5, which leaves the mouth open by 5.5 units.
  d->fill(Path().moveTo(-12, 8).quadTo(0, 24, 12, 8).quadTo(0, 13, -12, 8).close(), Paint::solid(pal::ink), face);
  d->fill(Path().ellipse(-24, 8, 7, 4.5), Paint::solid(withAlpha(pal::blush, 0.9)));
  d->fill(Path().ellipse(24, 8, 7, 4.5), Paint::solid(withAlpha(pal::blush, 0.9)));
  return d;
}

eng::SymbolPtr bubbleStill(const char* name, eng::DrawingPtr d) {
  auto s = eng::Symbol::make(name);
  s->draw(std::move(d));
  s->pointer(false, false);
  return s;
}

// The heart beats and two twinkles wink while the bubble is up.
eng::SymbolPtr beat() {
  auto heart = bubbleStill("BubbleHeart", happyHeart());
  auto tw = eng::Drawing::make();
  twinkle(Pen(*tw), 0, 0, 11, pal::white, true);
  auto star = bubbleStill("BubbleTwinkle", tw);
  auto b = eng::Symbol::make("BubbleBeat", kBeatFrames);
  // The motion is laid out in advance: each frame has its own placement of the same three symbols,
  // limited to that frame by only(f).
  for (int f = 1; f <= kBeatFrames; ++f) {
    const double t = double(f - 1) / kBeatFrames;
    const double pulse = std::max(0.0, std::sin(2 * M_PI * t * 2)) * (t < 0.5 ? 1 : 0);  // two quick beats
    b->place("heart", heart, eng::at(0, 12).only(f).scale(1 + 0.09 * pulse));
    // w goes from 1 on frame 1 to 0 on frame 16 and back, so the twinkles swap sizes: the left one
    // shrinks from 1.1 to 0.4 while the right one grows from 0.4 to 1.1. Dividing by kBeatFrames
    // keeps frame 30 one step short of frame 1, so a repeat has no doubled frame.
    const double w = 0.5 + 0.5 * std::cos(2 * M_PI * t);
    b->place("wink1", star, eng::at(-70, 6).only(f).scale(0.4 + 0.7 * w));
    b->place("wink2", star, eng::at(72, -4).only(f).scale(1.1 - 0.7 * w));
  }
  b->pointer(false, false);
  return b;
}

}  // namespace

eng::SymbolPtr wellDoneBubble() {
  static const eng::SymbolPtr s = [] {
    auto b = eng::Symbol::make("WellDoneBubble", 2);
    // Frame 2 has no drawing, and the beat is placed on frame 1 only, so going to frame 2 blanks
    // the whole bubble. Anything added here needs the same limit to vanish with it.
    b->drawFrames({cloud(), nullptr});
    b->place("beat", beat(), eng::at(0, 0).only(1));
    b->stopAt(1);
    b->pointer(false, false);
    return b;
  }();
  return s;
}

}  // namespace art::level1::ui
