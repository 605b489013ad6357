/*
 * Draws the side column shared by the panels: its back with a window, a cover that frames the
 * window, the two arrows, a charm and the clear button. Back and cover use the same fill and edge
 * measurements, so a strip placed between them shows only through the window. Symbols and the back
 * picture are built on first use and handed out again afterwards, so what a caller does to a
 * returned symbol would reach its other users.
 */
#include "art/level2/Column.h"

#include <cmath>

#include "art/level1/ui/UiKit.h"
#include "art/level2/Strips.h"
#include "art/style/Palette.h"
#include "art/ui/ButtonKit.h"
#include "art/ui/Icon.h"
#include "engine/display/Clip.h"

namespace art::level2 {

namespace pal = art::palette;
using eng::Color;
using eng::Paint;
using eng::Path;
using namespace column;

namespace {

constexpr double kTop = -30, kBottom = 630;
constexpr Color kFace = Color::hex(0xffd9ec), kFaceDeep = Color::hex(0xf7b3d6), kWindow = Color::hex(0xfff6fb);

// The gradient is fixed to the column's own left and right, not to the shape being filled, so the
// cover's pieces match the back without a seam.
Paint faceFill() {
  return Paint::linear({kLeft, 0}, {kRight, 0}, {{0, kFace}, {0.5, ui::lighten(kFace, 0.35)}, {1, kFaceDeep}});
}

constexpr double kRound = 26;
// The window's own edge: a finer line than the column's outline, so it reads as an inset.
constexpr eng::Stroke kWindowEdge{pal::ink, pal::outline * 0.75};

// Carries on 30 units past kRight, which puts the rounded right corners beyond the column's
// nominal edge; only the left ones shape the visible window.
Path windowShape() { return Path().roundRect(kWindowLeft, kWindowTop, kRight + 30 - kWindowLeft, kWindowBottom - kWindowTop, kRound); }

}  // namespace

eng::DrawingPtr columnBack() {
  static const eng::DrawingPtr back = [] {  // one picture for both panels
    auto d = eng::Drawing::make();
    d->ghost(true);
    // A soft shadow that grows from nothing to full over 14 units. The column is painted next and
    // hides the part right of kLeft.
    d->fill(Path().rect(kLeft - 10, kTop, 20, kBottom - kTop),
            Paint::linear({kLeft - 10, 0}, {kLeft + 4, 0}, {{0, ui::withAlpha(pal::shadow, 0)}, {1, pal::shadow}}));
    d->ghost(false);
    d->fill(Path().roundRect(kLeft, kTop, kRight - kLeft + 40, kBottom - kTop, 36), faceFill(), {pal::ink, pal::outline});
    d->fill(windowShape(), Paint::linear({0, kWindowTop}, {0, kWindowBottom},
                                         {{0, ui::mix(kWindow, kFaceDeep, 0.3)}, {0.12, kWindow}, {1, kWindow}}),
            kWindowEdge);
    return eng::DrawingPtr(d);
  }();
  return back;
}

eng::SymbolPtr columnCover() {
  static const eng::SymbolPtr s = [] {
    auto d = eng::Drawing::make();
    constexpr double r = kRound, x0 = kWindowLeft, xr = kRight + 40;
    // the column above and below the window, its edge following the window's rounded
    // corners; outlined only where the column's own outline and the window's edge run
    for (const double edge : {kWindowTop, kWindowBottom}) {
      // For the top piece far is -30 and inner lies 26 below the edge; for the bottom piece far is
      // 630 and inner lies 26 above it. The comparison is exact because edge is a copy of the
      // constant.
      const double far = edge == kWindowTop ? kTop : kBottom, inner = edge == kWindowTop ? edge + r : edge - r;
      const Path part = Path().moveTo(kLeft, far).lineTo(xr, far).lineTo(xr, edge).lineTo(x0 + r, edge)
                            .quadTo(x0, edge, x0, inner).lineTo(kLeft, inner).close();
      // Filled without a stroke, because the short side from the window back to kLeft has to stay
      // unlined where it meets the column behind. The two strokes below draw only the window's
      // edge and the column's left side.
      d->fill(part, faceFill());
      d->stroke(Path().moveTo(xr, edge).lineTo(x0 + r, edge).quadTo(x0, edge, x0, inner), kWindowEdge);
      d->stroke(Path().moveTo(kLeft, far).lineTo(kLeft, inner), {pal::ink, pal::outline});
    }
    auto c = eng::Symbol::make("PanelColumnCover");
    c->draw(d);
    // The cover takes the pointer itself, so buttons that have slid beneath it are not pressed
    // through it.
    c->pointer(true, false);
    return eng::SymbolPtr(c);
  }();
  return s;
}

eng::SymbolPtr arrowButton(bool forward) {
  auto make = [](bool fwd) {
    auto s = eng::Symbol::make(fwd ? "StripArrowForward" : "StripArrowBack", 2);
    std::vector<eng::DrawingPtr> looks;
    // The order gives the frames: 1 is the gold arrow, 2 the grey one that restBackArrow() turns
    // to.
    for (bool active : {true, false}) {
      auto d = eng::Drawing::make();
      ui::pillBase(*d, 92, 50, active ? ui::tone::gold : ui::tone::grey);
      // Flips the chevron. Forward has its point at (0, 12), downwards since y grows down; back
      // has it at (0, -12), upwards.
      const double k = fwd ? 1 : -1;
      ui::Icon().tube(Path().moveTo(-22, -10 * k).lineTo(0, 12 * k).lineTo(22, -10 * k), 16, active ? pal::white : ui::lighten(pal::locked, 0.5))
          .drawInto(*d, 0, -2, 60, active ? pal::goldDeep : pal::lockedDeep);
      looks.push_back(d);
    }
    s->drawFrames(std::move(looks));
    s->stopAt(1);
    s->pointer(true, false);
    return eng::SymbolPtr(s);
  };
  static const eng::SymbolPtr fwd = make(true), back = make(false);
  return forward ? fwd : back;
}

// Greys the arrow and takes away its button behaviour together; the frame alone would change only
// its look.
void restBackArrow(eng::Clip& arrow) {
  arrow.gotoAndStop(2);
  arrow.setButtonMode(false);
  arrow.setMouseChildren(false);
}

eng::SymbolPtr columnCharm() {
  static const eng::SymbolPtr s = [] {
    auto d = eng::Drawing::make();
    const unicorn::Pen p(*d);
    for (int i = 0; i < 10; ++i) {  // a rosette of petals round a gold medal
      const double a = i * M_PI / 5;
      // A new Sketch for each petal, so its outline falls over the petal before. In one shared
      // Sketch the outlines would all lie beneath the fills and the overlapping petals would
      // merge: their centres are about 16 apart and they are 22 across.
      level1::ui::Sketch(p).shape(Path().circle(std::cos(a) * 26, std::sin(a) * 26, 11), Paint::solid(i % 2 ? pal::maneA : pal::maneB)).draw();
    }
    // Comes after the petals and covers their inner parts, leaving about 12 units of each showing.
    level1::ui::Sketch(p).shape(Path().circle(0, 0, 25), level1::ui::glossy({0, 0}, 25, pal::gold)).draw();
    level1::ui::glossyHeart(p, 0, 1, 13, pal::maneA);
    level1::ui::twinkle(p, 36, -30, 8, pal::white, true);
    level1::ui::twinkle(p, -38, 28, 6, pal::gold, true);
    auto c = eng::Symbol::make("PanelCharm");
    c->draw(d);
    c->pointer(false, false);
    return eng::SymbolPtr(c);
  }();
  return s;
}

eng::SymbolPtr clearButton() {
  static const eng::SymbolPtr s = [] {
    auto d = eng::Drawing::make();
    ui::roundBase(*d, 30, ui::tone::blue);
    // Only the eraser is tilted. Its pink end is a rounded box plus a square one, which makes the
    // side at x = -2 straight, and the ink line there marks the join with the white.
    const unicorn::Pen p = unicorn::Pen(*d).rotatedAbout(2, -2, -35);
    // a chunky eraser rubbing out, half pink and half white
    level1::ui::Sketch(p, 3)
        .shape(Path().roundRect(-22, -11, 44, 22, 7), Paint::solid(pal::white))
        .detail(Path().roundRect(-22, -11, 20, 22, 7).rect(-10, -11, 8, 22), Paint::solid(pal::maneA))
        .detail(Path().roundRect(-19, -8, 14, 4, 2), Paint::solid(ui::withAlpha(pal::white, 0.8)))
        .inkLine(Path().moveTo(-2, -11).lineTo(-2, 11))
        .draw();
    // A fresh, unturned pen, so that the rubbed streak and the twinkles stay level.
    const unicorn::Pen q(*d);
    q.stroke(Path().moveTo(-18, 17).quadTo(0, 10, 18, 17), {ui::withAlpha(pal::white, 0.9), 4});
    level1::ui::twinkle(q, 17, -16, 7, pal::white, true);
    level1::ui::twinkle(q, -18, -15, 4.5, pal::white, true);
    return ui::buttonSymbol("ClearButton", d);
  }();
  return s;
}

}  // namespace art::level2
