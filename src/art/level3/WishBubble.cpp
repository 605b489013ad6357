// The wish bubble: a fluffy thought cloud beside her head, its little puffs leading down to
// her, with the treat she wishes for drawn big inside so a child knows it at a glance.
#include <cmath>
#include <vector>

#include "art/level1/ui/UiKit.h"
#include "art/level3/Kit.h"
#include "art/level3/Pieces.h"
#include "art/level3/Treats.h"
#include "engine/display/Clip.h"

namespace art::level3 {

namespace {


constexpr int kInterlude = 8, kNever = 9, kEnd = 13, kCarrotWish = 6;
// The treat of each wish frame (0: none).
constexpr int kWishTreat[kBubbleFrames + 1] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 4, 1, 5, 0};
constexpr double kRx = 96, kRy = 74;

void cloud(eng::Drawing& d) {
  const Pen p(d);
  p.ghost(true);
  // the cloud's own shape a little below it, so the shadow keeps its puffs
  p.fill(level1::ui::puff(4, 9, kRx * 2, kRy * 2, 7), Paint::solid(withAlpha(pal::shadow, 0.14)));
  p.ghost(false);
  const Paint face = Paint::linear({0, -kRy - 24}, {0, kRy + 20}, {{0, pal::white}, {0.65, Color::hex(0xfff2f8)}, {1, Color::hex(0xf9d9ec)}});
  Sketch(p)
      .shape(Path().circle(-114, 84, 10), face)
      .shape(Path().circle(-92, 62, 15), face)
      .shape(level1::ui::puff(0, 0, kRx * 2, kRy * 2, 7), face)
      .draw();
  level1::ui::gloss(p, -40, -30, 40, 6);
}

// The wish for a treat a second time: a little gold heart badge with a "one more" plus.
void again(const Pen& p) {
  level1::ui::glossyHeart(p, 0, 0, 18, pal::gold);
  p.stroke(Path().moveTo(-7, 0).lineTo(7, 0), {pal::white, 4.5});
  p.stroke(Path().moveTo(0, -7).lineTo(0, 7), {pal::white, 4.5});
}

// The happy pause between wishes: a smiling heart with sparkles and musical notes.
void delighted(const Pen& p) {
  level1::ui::glossyHeart(p, 0, 0, 40, pal::maneA);
  p.fill(Path().circle(-13, -4, 4.5), Paint::solid(pal::ink));
  p.fill(Path().circle(13, -4, 4.5), Paint::solid(pal::ink));
  p.stroke(Path().moveTo(-12, 8).quadTo(0, 20, 12, 8), {pal::ink, 4});
  p.fill(Path().ellipse(-24, 8, 6, 4), Paint::solid(withAlpha(Color::hex(0xff5f9e), 0.6)));
  p.fill(Path().ellipse(24, 8, 6, 4), Paint::solid(withAlpha(Color::hex(0xff5f9e), 0.6)));
  level1::ui::twinkle(p, -58, -30, 12, pal::gold, true);
  level1::ui::twinkle(p, 60, 26, 10, pal::gold, true);
  level1::ui::twinkle(p, 50, -40, 7, pal::white, true);
  for (int i = 0; i < 2; ++i) {  // two little notes
    const Pen q = p.at(i ? -56 : 52, i ? 30 : -18).scaled(i ? 0.8 : 1);
    Sketch(q).shape(Path().ellipse(-4, 10, 7, 5), Paint::solid(pal::maneB)).tube(Path().moveTo(2, 9).lineTo(2, -16).lineTo(12, -12), 4, pal::maneB).draw();
  }
}

void paintBubble(const Pen& p, int f) {
  if (f == kNever || f == kEnd) return;
  cloud(p.drawing());
  if (f == kInterlude) {
    delighted(p.at(0, -2));
  } else if (f != kCarrotWish) {
    drawTreat(p.at(0, -6).scaled(0.98), kWishTreat[f]);
    if (f >= 10) again(p.at(66, -46));
  }
}

// drk: the carrots in her wish, two whole carrots until they are cut.
eng::SymbolPtr wishCarrots() {
  auto s = eng::Symbol::make("WishCarrots", 5);
  paintFrames(*s, [](const Pen& p, int f) {
    if (f == 5) {
      drawTreat(p.at(0, 4).scaled(0.9), kCarrots);  // the bowl of pieces, inside the cloud
      return;
    }
    drawCarrot(p.at(12, -18).scaled(0.6), 2, 0);
    drawCarrot(p.at(2, 12).scaled(0.6), 1, 0);
  });
  s->stopAt(1);
  s->pointer(false, false);
  return s;
}

}  // namespace

eng::SymbolPtr wishBubble() {
  static const eng::SymbolPtr s = [] {
    auto b = eng::Symbol::make("WishBubble", kBubbleFrames);
    b->label(kEnd, "end");
    paintFrames(*b, paintBubble);
    b->place("drk", wishCarrots(), eng::at(0, 0).only(kCarrotWish));
    b->onCreate = [](eng::Clip& c) { c.stop(); };
    b->pointer(false, false);
    return eng::SymbolPtr(b);
  }();
  return s;
}

}  // namespace art::level3
