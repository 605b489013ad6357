// The held items: cursor frames 23..148, each the item picked up, big and centred on the
// pointer (and the hot spot), with a soft shadow so it floats above the scene.
#include <algorithm>

#include "art/level2/ItemPictures.h"
#include "art/level2/Level2.h"
#include "art/level2/Strips.h"
#include "art/style/Palette.h"
#include "art/unicorn/Layers.h"

namespace art::level2 {

namespace {

constexpr int kFirst = 23, kLast = 148;
constexpr double kHeld = 96;

// The page and item of a cursor frame, or null.
const ItemPage* pageOf(int frame, int& k) {
  for (const ItemPage& p : itemPages()) {
    if (p.cursorBase && frame > p.cursorBase && frame <= p.cursorBase + p.strip.buttons) {
      k = frame - p.cursorBase;
      return &p;
    }
  }
  return nullptr;
}

}  // namespace

void addLevel2CursorFrames(eng::Symbol& cursor) {
  if (cursor.frames < kLast) cursor.frames = kLast;
  auto before = cursor.drawing;
  auto held = unicorn::paintedFrames(kLast, [](const unicorn::Pen& p, int f) {
    int k = 0;
    const ItemPage* page = pageOf(f, k);
    if (!page) return;
    eng::Drawing& d = p.drawing();
    d.ghost(true);
    d.fill(eng::Path().ellipse(6, kHeld * 0.5, kHeld * 0.36, 9), eng::Paint::solid(palette::shadow));
    d.ghost(false);
    d.add(*heldPicture(*page, k, kHeld));
  });
  cursor.drawing = [before, held](int f) -> eng::DrawingPtr {
    if (f >= kFirst && f <= kLast) return held(f);
    return before ? before(f) : nullptr;
  };
}

}  // namespace art::level2
