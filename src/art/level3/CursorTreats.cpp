// The treats in the hand: cursor frames 158..172, each treat big and centred on the pointer
// (and the hot spot) with a soft shadow so it floats above the scene; the knife upright
// with the tip of its blade on the hot spot, ready to cut down along an arrow.
#include <utility>

#include "art/level1/ui/UiKit.h"
#include "art/level3/Kitchen.h"
#include "art/level3/Kit.h"
#include "art/level3/Layout.h"
#include "art/level3/Level3.h"
#include "art/level3/Treats.h"
#include "art/unicorn/Layers.h"

namespace art::level3 {

namespace {


constexpr int kFirst = 158, kLast = 172, kKnifeFrame = 163;

// What each cursor frame holds: a treat (1..7), or a carrot piece whole or cut.
struct Held {
  int treat = 0;
  int carrot = 0;  // 1 or 2
  bool cut = false;
};
Held heldAt(int f) {
  switch (f) {
    case 158: return {3};
    case 159: case 172: return {5};
    case 160: return {2};
    case 161: case 170: return {4};
    case 162: return {0, 1, false};
    case 164: return {0, 1, true};
    case 165: return {0, 2, false};
    case 166: return {0, 2, true};
    case 167: return {kCarrots};
    case 168: case 171: return {1};
    case 169: return {7};
    default: return {};
  }
}

void floatShadow(const Pen& p, double w, double y) {
  p.ghost(true);
  p.fill(Path().ellipse(8, y, w, 10), Paint::solid(pal::shadow));
  p.ghost(false);
}

void paintHeld(const Pen& p, int f) {
  if (f == kKnifeFrame) {
    level1::ui::twinkle(p, 0, 0, 10, pal::white, true);
    drawKnife(p.rotated(78).scaled(0.8).at(-kKnifeTip, 0));
    return;
  }
  const Held h = heldAt(f);
  if (h.treat) {
    floatShadow(p, 40, 60);
    drawTreat(p.scaled(0.92), h.treat);
  } else if (h.carrot) {
    floatShadow(p, h.cut ? 40 : 60, 40);
    if (h.cut)
      drawCarrotCoins(p.scaled(0.85), h.carrot);
    else
      drawCarrot(p.scaled(0.85), h.carrot, 0);
  }
}

}  // namespace

void addLevel3CursorFrames(eng::Symbol& cursor) {
  if (cursor.frames < kLast) cursor.frames = kLast;
  auto before = cursor.drawing;
  auto held = unicorn::paintedFrames(kLast - kFirst + 1, [](const Pen& p, int i) { paintHeld(p, kFirst + i - 1); });
  cursor.drawing = [before, held](int f) -> eng::DrawingPtr {
    if (f >= kFirst && f <= kLast) return held(f - kFirst + 1);
    return before ? before(f) : nullptr;
  };
}

}  // namespace art::level3
