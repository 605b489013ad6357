// The gift box: it rests closed; played, it wiggles, its lid pops off at frame 8 (with the
// gift sound), confetti bursts out, a heart rises from it, and it holds open at frame 35.
// Its origin is the middle of the box's foot, so the wiggle rocks it on the ground.
#include <cmath>

#include "art/scenes/Canvas.h"
#include "art/scenes/Scenes.h"
#include "engine/display/Clip.h"

namespace art::scenes {

namespace {

constexpr int N = kGiftOpenFrame;
constexpr double kBoxW = 92, kBoxH = 66;
const Color kBox = palette::maneC, kRibbon = palette::maneA;

void lid(const Canvas& c) {
  c.fill(Path().roundRect(-kBoxW / 2 - 8, -20, kBoxW + 16, 22, 8), lighten(kBox, 0.1));
  c.paint(Path().rect(-9, -20, 18, 22), solid(kRibbon), 0);
  c.stroke(Path().roundRect(-kBoxW / 2 - 8, -20, kBoxW + 16, 22, 8), palette::ink, 3.5);
  // The bow.
  Path l, r;
  l.moveTo(0, -20).cubicTo(-10, -44, -40, -44, -34, -24).cubicTo(-30, -14, -10, -16, 0, -20).close();
  r.moveTo(0, -20).cubicTo(10, -44, 40, -44, 34, -24).cubicTo(30, -14, 10, -16, 0, -20).close();
  c.merged({{l, c.lit(l, kRibbon)}, {r, c.lit(r, kRibbon)}});
  c.fill(Path().circle(0, -21, 7.5), lighten(kRibbon, 0.1), 3);
}

void body(const Canvas& c, bool open) {
  const Path b = Path().roundRect(-kBoxW / 2, -kBoxH, kBoxW, kBoxH, 8);
  if (open) c.paint(Path().ellipse(0, -kBoxH, kBoxW / 2 - 2, 9), solid(deepen(kBox, 0.35)), 3);
  c.fill(b, kBox);
  c.paint(Path().rect(-9, -kBoxH, 18, kBoxH), solid(kRibbon), 0);
  c.stroke(b, palette::ink, 3.5);
  c.stroke(Path().moveTo(-kBoxW / 2 + 10, -kBoxH + 12).lineTo(-kBoxW / 2 + 10, -14), fade(palette::white, 0.7), 5);
}

struct Bit {
  double vx, vy, spin;
  Color c;
  bool round;
};

// Confetti thrown up at frame 8, falling back under a little gravity.
void confetti(Drawing& d, int f) {
  static const Bit bits[] = {
      {-5.5, -13, 17, palette::maneA, false}, {-3, -15, -21, palette::gold, true},  {-1, -16.5, 13, palette::maneC, false},
      {1.5, -15.5, -15, palette::go, false},  {4, -14, 19, palette::maneB, true},   {6, -12, -12, palette::stop, false},
      {-7, -10, 25, palette::gold, false},    {7.5, -9.5, -23, palette::maneA, true}, {-2.2, -12, 9, palette::maneB, false},
      {2.6, -11, -9, palette::maneD, false},  {-4.4, -17, 11, palette::white, true}, {4.8, -16.5, -14, palette::maneC, true}};
  if (f <= 8) return;
  const Canvas c(d);
  for (const Bit& b : bits) {
    double x = 0, y = -kBoxH, vy = b.vy, turned = 0;
    for (int i = 8; i < f; ++i) {
      x += b.vx;
      y += vy;
      vy += 1.5;
      turned += b.spin;
      if (y >= -4) {
        y = -4;
        break;
      }
    }
    const Canvas p = c.at(x, y, turned, 1);
    if (b.round) p.paint(Path().circle(0, 0, 5), solid(b.c), 2);
    else p.paint(Path().roundRect(-7, -3.5, 14, 7, 3), solid(b.c), 2);
  }
}

DrawingPtr frame(int f) {
  auto d = Drawing::make();
  groundShadow(*d, 0, 0, 62, 9);
  const Canvas c(*d);
  if (f < 8) {
    // Rest, then a wiggle that grows before the pop.
    const double k = f <= 1 ? 0 : (f - 1) / 6.0;
    const double rock = 7 * k * std::sin((f - 1) * 2.2), squash = 1 - 0.06 * k * std::abs(std::sin((f - 1) * 2.2));
    const Canvas b = c.at(0, 0, rock, 1).scaled(1, squash);
    body(b, false);
    lid(b.at(0, -kBoxH + 4));
    if (f == 1) {
      sparkle(*d, 52, -96, 9, palette::white);
      sparkle(*d, -56, -60, 7, palette::maneD);
    }
    return d;
  }
  const double t = span(f, 8, 20);
  // The lid flies up and tumbles to the right, coming to lean on the box.
  const double lx = 58 * easeOut(t), ly = (-kBoxH + 4) + (kBoxH - 56) * t - 110 * std::sin(M_PI * t);
  body(c, true);
  lid(c.at(lx, ly, 82 * smoothstep(t), 0.9));
  // A glowing heart rises out of the box and floats there.
  const double h = backOut(span(f, 10, 22), 1.4);
  if (h > 0) {
    const double hy = -kBoxH - 18 - 74 * h + 4 * std::sin(f * 0.5);
    d->ghost(true);
    d->fill(Path().circle(0, hy, 46 * h), Paint::radial({0, hy}, 46 * h, {{0, fade(palette::maneD, 0.6)}, {1, fade(palette::maneD, 0)}}));
    d->ghost(false);
    d->fill(Path().heart(0, hy, 30 * h), glow(0, hy, 30 * h, palette::maneA), ink(3.5));
    d->stroke(Path().arc(-13 * h, hy - 10 * h, 8 * h, rad(190), rad(280)), {fade(palette::white, 0.85), 4 * h});
  }
  confetti(*d, f);
  if (f >= 22) {
    sparkle(*d, -48, -150 + 6 * std::sin(f * 0.7), 9, palette::white);
    sparkle(*d, 46, -176, 8, palette::maneD);
  }
  return d;
}

}  // namespace

eng::SymbolPtr giftBox() {
  static const eng::SymbolPtr s = [] {
    auto g = animated("GiftBox", N, frame);
    g->stopAt(1);
    g->script(kGiftSoundFrame, [](eng::Clip& c) { c.call("giftsound"); });
    g->stopAt(N);
    g->pointer(true, false);
    // A press on the closed box opens it.
    g->onCreate = [](eng::Clip& c) {
      c.on(eng::PointerType::Press, "giftOpen", [](const eng::PointerEvent& e) {
        if (e.currentTarget && e.currentTarget->currentFrame() == 1) e.currentTarget->play();
      });
    };
    return eng::SymbolPtr(g);
  }();
  return s;
}

}  // namespace art::scenes
