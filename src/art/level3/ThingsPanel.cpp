// The things panel: a picnic tray along the bottom of the stage with a window in which the
// strip of treats slides, its ends laid over the strip so that a treat outside the window
// is hidden and cannot be pressed, and a gold arrow on each end.
#include <algorithm>
#include <string>
#include <vector>

#include "art/level1/ui/UiKit.h"
#include "art/level3/Layout.h"
#include "art/level3/Kit.h"
#include "art/level3/Pieces.h"
#include "art/level3/Treats.h"
#include "art/ui/ButtonKit.h"
#include "art/ui/Icon.h"
#include "engine/display/Clip.h"

namespace art::level3 {

namespace {

using namespace layout;

// How many of a treat the panel holds: the carrots, two for the twice-wished, else one.
int servings(int k) { return k == 1 || k == 4 || k == 5 ? 2 : 1; }

constexpr double kTrayTop = 10, kTrayBottom = 176;
constexpr double kWinTop = 24, kWinBottom = 150, kWinR = 34;
constexpr Color kTray = Color::hex(0xffb3d6), kTrayDeep = Color::hex(0xf08cbc), kWindow = Color::hex(0xfff6ea);

Paint trayPaint() { return Paint::linear({0, kTrayTop}, {0, kTrayBottom}, {{0, Color::hex(0xffcfe6)}, {0.5, kTray}, {1, kTrayDeep}}); }

// The picnic cloth's checks over the box x0..x1, y0..y1, in one pattern for the whole tray.
void checks(eng::Drawing& d, double x0, double x1, double y0 = kTrayTop + 4, double y1 = kTrayBottom - 4) {
  const Paint band = Paint::solid(withAlpha(pal::white, 0.22));
  for (double x = -20; x < x1; x += 28) {
    const double a = std::max(x, x0), b = std::min(x + 12, x1);
    if (b > a) d.fill(Path().rect(a, y0, b - a, y1 - y0), band);
  }
  for (double y = kTrayTop + 14; y < y1; y += 28) {
    const double a = std::max(y, y0), b = std::min(y + 12, y1);
    if (b > a) d.fill(Path().rect(x0, a, x1 - x0, b - a), band);
  }
}

void paintTrayBack(eng::Drawing* d) {
  d->ghost(true);
  d->fill(Path().roundRect(-30, kTrayTop - 6, 860, 40, 20), Paint::solid(withAlpha(pal::shadow, 0.8)));
  d->ghost(false);
  d->fill(Path().roundRect(-30, kTrayTop, 860, kTrayBottom, 30), trayPaint(), {pal::ink, pal::outline});
  checks(*d, -26, 826);
  d->fill(Path().roundRect(kWindowL, kWinTop, kWindowR - kWindowL, kWinBottom - kWinTop, kWinR),
          Paint::linear({0, kWinTop}, {0, kWinBottom}, {{0, Color::hex(0xf6e4d6)}, {0.3, kWindow}, {1, Color::hex(0xffeede)}}),
          {pal::ink, pal::outline});
  // a soft inner shadow along the window's top
  d->stroke(Path().moveTo(kWindowL + 30, kWinTop + 6).lineTo(kWindowR - 30, kWinTop + 6), {withAlpha(pal::inkSoft, 0.18), 6});
}

// One end of the tray, laid over the strip: the tray up to the middle of the window's
// round end, with that half-round cut out of it.
void paintTrayEnd(eng::Drawing* d, bool left) {
  const double h = kWinBottom - kWinTop, r = kWinR;
  const double edge = left ? kWindowL + r : kWindowR - r;  // where the cover meets the window
  const double x0 = left ? -30 : edge, x1 = left ? edge : 830;
  Path rim;  // the window's round end, from the top of the meeting line round to its bottom
  if (left) {
    rim.moveTo(edge, kWinTop).lineTo(kWindowL + r, kWinTop).arc(kWindowL + r, kWinTop + r, r, 1.5 * M_PI, M_PI)
        .lineTo(kWindowL, kWinBottom - r).arc(kWindowL + r, kWinBottom - r, r, M_PI, 0.5 * M_PI);
  } else {
    rim.moveTo(edge, kWinTop).arc(kWindowR - r, kWinTop + r, r, 1.5 * M_PI, 2 * M_PI)
        .lineTo(kWindowR, kWinBottom - r).arc(kWindowR - r, kWinBottom - r, r, 0, 0.5 * M_PI);
  }
  Path hole = rim;
  hole.lineTo(edge, kWinBottom).close();
  Path cover = Path().rect(x0, kTrayTop, x1 - x0, kTrayBottom - kTrayTop);
  for (const eng::PathCmd& c : hole.cmds()) {
    switch (c.op) {
      case eng::PathCmd::Op::Move: cover.moveTo(c.p[0].x, c.p[0].y); break;
      case eng::PathCmd::Op::Line: cover.lineTo(c.p[0].x, c.p[0].y); break;
      case eng::PathCmd::Op::Cubic: cover.cubicTo(c.p[0].x, c.p[0].y, c.p[1].x, c.p[1].y, c.p[2].x, c.p[2].y); break;
      case eng::PathCmd::Op::Close: cover.close(); break;
    }
  }
  d->fillEvenOdd(cover, trayPaint());
  const double solidL = left ? x0 : kWindowR, solidR = left ? kWindowL : x1;
  checks(*d, solidL, solidR);
  checks(*d, left ? kWindowL : edge, left ? edge : kWindowR, kTrayTop + 4, kWinTop);
  checks(*d, left ? kWindowL : edge, left ? edge : kWindowR, kWinBottom, kTrayBottom - 4);
  d->stroke(Path().moveTo(x0, kTrayTop).lineTo(x1, kTrayTop), {pal::ink, pal::outline});
  d->stroke(rim, {pal::ink, pal::outline});
}

eng::SymbolPtr trayCover(bool left) {
  auto s = eng::Symbol::make(left ? "TrayEndLeft" : "TrayEndRight");
  paintFrames(*s, [left](const Pen& p, int) { paintTrayEnd(&p.drawing(), left); });
  s->pointer(true, false);  // takes the presses meant for a hidden treat
  return s;
}

// A strip arrow: frame 1 gold and active, frame 2 grey and inactive.
eng::SymbolPtr arrowButton(bool forward) {
  auto make = [](bool fwd) {
    auto s = eng::Symbol::make(fwd ? "TrayArrowForward" : "TrayArrowBack", 2);
    paintFrames(*s, [fwd](const Pen& p, int f) {
      const bool active = f == 1;
      eng::Drawing* d = &p.drawing();
      ui::roundBase(*d, 42, active ? ui::tone::gold : ui::tone::grey);
      const double k = fwd ? 1 : -1;
      ui::Icon()
          .tube(Path().moveTo(-10 * k, -22).lineTo(12 * k, 0).lineTo(-10 * k, 22), 16,
                active ? pal::white : ui::lighten(pal::locked, 0.5))
          .drawInto(*d, 2 * k, -2, 60, active ? pal::goldDeep : pal::lockedDeep);
    });
    s->stopAt(1);
    s->pointer(true, false);
    return eng::SymbolPtr(s);
  };
  static const eng::SymbolPtr fwd = make(true), back = make(false);
  return forward ? fwd : back;
}

// What item k shows on frame f: how many treats are left on its plate (the carrots: 1
// whole, 2, 4 and 5 cut, 3 none).
void paintItem(const Pen& p, int k, int f) {
  drawPlate(p.at(0, 22), kPlateR);
  if (k == kCarrots) {
    if (f == 1) {
      drawCarrot(p.at(6, -14).scaled(0.52), 2, 0);
      drawCarrot(p.at(-2, 6).scaled(0.52), 1, 0);
    } else if (f != 3) {
      drawTreat(p.at(0, -6).scaled(0.86), kCarrots);
    }
  } else {
    const int left = servings(k) - (f - 1);
    if (left >= 2) drawTreat(p.at(18, -16).scaled(0.66), k);
    if (left >= 1) drawTreat(p.at(left >= 2 ? -10 : 0, left >= 2 ? -2 : -8).scaled(left >= 2 ? 0.74 : 0.86), k);
  }
  if (f > 1 && (k == kCarrots ? f == 3 : servings(k) - (f - 1) <= 0))  // all eaten: a heart on the plate
    level1::ui::glossyHeart(p, 0, 18, 16, pal::maneA);
}

eng::SymbolPtr strip() {
  auto s = eng::Symbol::make("TreatStrip");
  for (int k = 1; k <= kTreats; ++k)
    s->place("itemMc" + std::to_string(k), treatItem(k), eng::at(kItemX[k - 1], kItemY));
  return s;
}

}  // namespace

int itemFrames(int k) { return k == kCarrots ? 5 : servings(k) + 1; }

eng::SymbolPtr treatItem(int k) {
  static std::vector<eng::SymbolPtr> made(kTreats + 1);
  auto& s = made[size_t(k)];
  if (!s) {
    auto item = eng::Symbol::make("TreatItem" + std::to_string(k), itemFrames(k));
    paintFrames(*item, [k](const Pen& p, int f) { paintItem(p, k, f); });
    item->stopAt(1);
    s = item;
  }
  return s;
}

eng::SymbolPtr thingsPanel() {
  static const eng::SymbolPtr s = [] {
    auto panel = eng::Symbol::make("ThingsPanel");
    paintFrames(*panel, [](const Pen& p, int) { paintTrayBack(&p.drawing()); });
    panel->place("Mjj", strip(), eng::at(kStops[0], 0));
    panel->place("coverL", trayCover(true));
    panel->place("coverR", trayCover(false));
    panel->place("bss1", arrowButton(false), eng::at(kArrowBackX, kItemY));
    panel->place("Nss1", arrowButton(true), eng::at(kArrowForwardX, kItemY));
    panel->script(1, [](eng::Clip& c) {
      if (eng::Clip* back = c.child("bss1")) {
        back->gotoAndStop(2);
        back->setButtonMode(false);
        back->setMouseChildren(false);
      }
      if (eng::Clip* fwd = c.child("Nss1")) fwd->call("liveButton");
    });
    return eng::SymbolPtr(panel);
  }();
  return s;
}

}  // namespace art::level3
