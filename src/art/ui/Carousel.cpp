// The more-games carousel: a lilac frame with a window onto a strip of eleven picture slots
// in two pages of a 3 x 2 grid. The strip's x is its page (page 1 at -265, page 2 at -1692);
// the frame is drawn over the strip, so slots sliding between pages vanish under it.
#include <string>

#include "art/ui/ButtonKit.h"
#include "art/ui/Icons.h"
#include "art/ui/PanelKit.h"
#include "art/ui/PromoArt.h"
#include "art/ui/Ui.h"

namespace art::ui {

using eng::Paint;
using eng::Path;

namespace {

constexpr double kPage1 = -265, kPage2 = -1692;
// The window of the frame, in stage units.
constexpr double kWinX = 80, kWinY = 145, kWinW = 640, kWinH = 342, kWinR = 26;
// The panel's outer edge.
constexpr double kPanX = 12, kPanY = 58, kPanW = 776, kPanH = 506, kPanR = 46;
constexpr double kSlotW = 184, kSlotH = 138;
constexpr double kColStep = 215;
constexpr double kRows[2] = {238, 396};

struct SlotAt {
  double stageX, stageY, strip;
};

// Slot k's place on the stage when its page shows, and the strip position of that page.
SlotAt slotAt(int k) {
  const bool second = k >= 6;
  const int i = second ? k - 6 : k;
  const int row = i / 3, col = i % 3;
  const int inRow = (second && row == 1) ? 2 : 3;
  const double x = 400 + (col - (inRow - 1) / 2.0) * kColStep;
  return {x, kRows[row], second ? kPage2 : kPage1};
}

Tone slotTone(int k) {
  static const Tone tones[] = {tone::pink, tone::blue, tone::gold, tone::lilac, tone::go};
  return tones[k % 5];
}

// A picture frame with a placeholder game picture, centred on its origin; a loaded picture
// is laid over it, centred on the same origin.
eng::SymbolPtr slot(int k) {
  auto s = eng::Symbol::make("CarouselSlot" + std::to_string(k));
  s->draw(pictureFrame(kSlotW, kSlotH, slotTone(k), k % 2 == 1));
  s->pointer(true, false);
  return s;
}

// Behind the slots: a starry tray under each page, exactly filling the window when its page
// shows, so nothing of the strip lies outside the panel while it rests.
eng::SymbolPtr stripBackground() {
  auto d = eng::Drawing::make();
  uint32_t seed = 7;
  auto rnd = [&seed] {
    seed = seed * 1664525u + 1013904223u;
    return double(seed >> 8) / double(1u << 24);
  };
  for (double page : {kPage1, kPage2}) {
    const double x0 = kWinX - page, y0 = kWinY;
    d->fill(Path().roundRect(x0, y0, kWinW, kWinH, kWinR),
            Paint::linear({0, y0}, {0, y0 + kWinH}, {{0, lighten(palette::maneB, 0.72)}, {1, lighten(palette::maneA, 0.7)}}));
    Path dots, stars;
    for (double x = x0 + 24; x < x0 + kWinW - 24; x += 40) {
      const double y = y0 + 16 + rnd() * (kWinH - 32), r = 3 + rnd() * 4;
      if (rnd() < 0.5) dots.circle(x + rnd() * 16, y, r);
      else stars.star(x + rnd() * 16, y, r * 2, r * 0.9);
    }
    d->fill(dots, Paint::solid(withAlpha(palette::white, 0.7)));
    d->fill(stars, Paint::solid(withAlpha(palette::white, 0.85)));
  }
  auto s = eng::Symbol::make("CarouselStripBg");
  s->draw(d);
  return s;
}

eng::SymbolPtr strip() {
  auto s = eng::Symbol::make("CarouselStrip");
  s->place("bg", stripBackground());
  for (int k = 0; k < 11; ++k) {
    const SlotAt a = slotAt(k);
    s->place("inside_" + std::to_string(k), slot(k), eng::at(a.stageX - a.strip, a.stageY));
  }
  return s;
}

// The frame over the strip: the panel with a window cut out of it, and its title badge.
eng::SymbolPtr frame() {
  auto d = eng::Drawing::make();
  Path ring = Path().roundRect(kPanX, kPanY, kPanW, kPanH, kPanR).roundRect(kWinX, kWinY, kWinW, kWinH, kWinR);
  d->fillEvenOdd(ring,
                 Paint::linear({0, kPanY}, {0, kPanY + kPanH},
                               {{0, lighten(palette::maneB, 0.45)}, {0.5, lighten(palette::maneB, 0.2)}, {1, palette::maneB}}),
                 {palette::ink, palette::outline + 1});
  d->stroke(Path().roundRect(kPanX + 10, kPanY + 10, kPanW - 20, kPanH - 20, kPanR - 8), {withAlpha(palette::white, 0.5), 3});
  d->stroke(Path().roundRect(kWinX - 7, kWinY - 7, kWinW + 14, kWinH + 14, kWinR + 6), {withAlpha(palette::inkSoft, 0.45), 4});
  // Title badge: a pink pill with the game pad, stars either side.
  pillBase(*d, 150, 66, tone::pink, 400, kPanY + 40);
  icons::gamepad().drawInto(*d, 400, kPanY + 38, 68, palette::actionDeep);
  for (double side : {-1.0, 1.0}) {
    d->fill(Path().star(400 + side * 112, kPanY + 44, 19, 8.5), Paint::solid(palette::gold), {palette::ink, 3.5});
    d->fill(Path().star(400 + side * 150, kPanY + 38, 11, 5), Paint::solid(palette::gold), {palette::ink, 3});
  }
  auto s = eng::Symbol::make("CarouselFrame");
  s->draw(d);
  s->pointer(true, false);
  return s;
}

eng::SymbolPtr arrowButton(bool right) {
  auto d = eng::Drawing::make();
  roundBase(*d, 34, tone::gold);
  icons::arrow(right).drawInto(*d, right ? 2 : -2, -1, 44, palette::goldDeep);
  return buttonSymbol(right ? "CarouselRightArrow" : "CarouselLeftArrow", d);
}

eng::SymbolPtr dots() {
  auto frameOf = [](int lit) {
    auto d = eng::Drawing::make();
    for (int i = 0; i < 2; ++i) {
      const double x = (i == 0 ? -22 : 22);
      if (i == lit) {
        d->fill(Path().circle(x, 0, 12), Paint::radial({x - 4, -4}, 14, {{0, lighten(palette::gold, 0.5)}, {1, palette::gold}}),
                {palette::ink, 3.5});
        d->fill(Path().circle(x - 4, -4, 3), Paint::solid(withAlpha(palette::white, 0.9)));
      } else {
        d->fill(Path().circle(x, 0, 8), Paint::solid(withAlpha(palette::white, 0.85)), {palette::ink, 3});
      }
    }
    return eng::DrawingPtr(d);
  };
  auto s = eng::Symbol::make("CarouselDots", 2);
  s->drawFrames({frameOf(0), frameOf(1)});
  s->stopAt(1);
  return s;
}

eng::DrawingPtr backdrop() {
  auto d = eng::Drawing::make();
  veil(*d);
  d->ghost(true);
  d->fill(Path().roundRect(kPanX, kPanY + 10, kPanW, kPanH, kPanR), Paint::solid(eng::Color::hex(0x2a0f38, 0.3)));
  d->ghost(false);
  d->fill(Path().roundRect(kWinX, kWinY, kWinW, kWinH, kWinR), Paint::solid(lighten(palette::maneB, 0.75)));
  return d;
}

}  // namespace

eng::SymbolPtr carouselPanel() {
  static const eng::SymbolPtr s = [] {
    auto p = eng::Symbol::make("CarouselPanel");
    p->draw(backdrop());
    p->place("buttons_mc", strip(), eng::at(kPage1, 0));
    p->place("frame", frame());
    p->place("left_arrow", arrowButton(false), eng::at(kWinX - 34, kWinY + kWinH / 2));
    p->place("right_arrow", arrowButton(true), eng::at(kWinX + kWinW + 34, kWinY + kWinH / 2));
    p->place("dots", dots(), eng::at(400, kWinY + kWinH + 38));
    p->place("close", panelCloseButton(), eng::at(kPanX + kPanW - 30, kPanY + 28));
    return p;
  }();
  return s;
}

}  // namespace art::ui
