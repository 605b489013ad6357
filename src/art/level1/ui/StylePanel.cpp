// The style choice `selectPanel`: a card with the four mane styles (page 1) or the four
// tail styles (page 2) on round portrait buttons, and the page's next button.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "art/level1/ui/Pieces.h"
#include "art/level1/ui/UiKit.h"
#include "art/ui/Icons.h"
#include "art/ui/PanelKit.h"
#include "art/ui/Ui.h"
#include "art/unicorn/Parts.h"
#include "art/unicorn/Styles.h"
#include "engine/display/Clip.h"

namespace art::level1::ui {

namespace pal = art::palette;
namespace uni = art::unicorn;

namespace {

constexpr double kButtonR = 64;   // a style button is 128 across
constexpr double kPortraitR = 56;
constexpr double kStyleCardW = 650, kStyleCardH = 330;
constexpr double kButtonsX[4] = {-231, -77, 77, 231};
constexpr double kStyleNextY = kStyleCardH / 2 - 8;

// Where each page's portrait looks, in the unicorn's model units.
struct View {
  Point centre;
  double radius;
};
constexpr View kManeView{{54, -226}, 140};
constexpr View kTailView{{-176, -122}, 112};

// The unicorn's head and neck wearing mane style n (0: the natural mane).
eng::DrawingPtr maneArt(int style) {
  auto d = eng::Drawing::make();
  const Pen p(*d);
  uni::drawTorso(p);
  uni::drawHead(p);
  uni::drawHornInPlace(p);
  if (style == 0) uni::drawNaturalMane(p);
  else d->add(*uni::maneStyle(style).whole());
  return d;
}

// Her back and tail wearing tail style n (0: the natural tail).
eng::DrawingPtr tailArt(int style) {
  auto d = eng::Drawing::make();
  const Pen p(*d);
  if (style == 0) uni::drawNaturalTail(p);
  else d->add(*uni::tailStyle(style).whole());
  for (int leg : {3, 1}) {
    const auto& spot = uni::anchor::legs[leg];
    uni::drawLeg(p.at(spot.x, spot.top), spot.length, spot.far);
  }
  uni::drawTorso(p);
  return d;
}

// A round portrait of radius r centred on (cx, cy): a pastel sky and the unicorn cut to it.
void portrait(eng::Drawing& d, bool tail, int style, double cx, double cy, double r) {
  const View v = tail ? kTailView : kManeView;
  d.fill(Path().circle(cx, cy, r), Paint::radial({cx, cy - r * 0.3}, r * 1.2,
                                                   {{0, pal::white}, {0.6, pal::skyTop}, {1, pal::skyBottom}}));
  auto art = clippedToDisc(*(tail ? tailArt(style) : maneArt(style)), v.centre, v.radius);
  const double s = r / v.radius;
  d.add(*art, cx - v.centre.x * s, cy - v.centre.y * s, s);
}

// The rim laid over a portrait's cut edge, gold when chosen.
void rim(eng::Drawing& d, double inner, double outer, bool gold) {
  const Color top = gold ? lighten(pal::gold, 0.4) : pal::white;
  const Color bottom = gold ? pal::goldDeep : Color::hex(0xdccbef);
  d.fill(ring(0, 0, outer, inner), vertical(-outer, outer, top, bottom), {pal::ink, pal::outline});
  gloss(Pen(d), 0, 0, (inner + outer) / 2, (outer - inner) * 0.45);
}

eng::DrawingPtr stylePicture(bool tail, int style, bool chosen) {
  auto d = eng::Drawing::make();
  d->ghost(true);
  d->fill(Path().circle(0, 5, kButtonR + 2), Paint::solid(pal::shadow));
  if (chosen) d->fill(Path().circle(0, 0, kButtonR + 12), Paint::radial({0, 0}, kButtonR + 12, {{0.75, withAlpha(pal::gold, 0.7)}, {1, withAlpha(pal::gold, 0)}}));
  d->ghost(false);
  portrait(*d, tail, style, 0, 0, kPortraitR + 1);
  rim(*d, kPortraitR, kButtonR, chosen);
  if (chosen) {
    const Pen p(*d);
    Sketch(p).shape(Path().circle(46, -44, 19), glossy({46, -44}, 19, pal::go)).draw();
    art::ui::icons::check().drawInto(*d, 46, -44, 26, pal::goDeep);
    twinkle(p, -50, -46, 9, pal::white, true);
    twinkle(p, -58, 30, 6, pal::gold, true);
  }
  return d;
}

// The page's badge over the top of the card: the natural mane or tail, on a gold medal.
eng::DrawingPtr pageBadge(bool tail) {
  auto d = eng::Drawing::make();
  constexpr double r = 40, y = -kStyleCardH / 2 - 6;
  d->ghost(true);
  d->fill(Path().circle(0, y + 5, r + 9), Paint::solid(pal::shadow));
  d->ghost(false);
  const Pen p(*d);
  for (int i = 0; i < 12; ++i) {  // a rosette of petals behind the medal
    const double a = i * M_PI / 6;
    Sketch(p).shape(Path().circle(std::cos(a) * (r + 2), y + std::sin(a) * (r + 2), 11), Paint::solid(i % 2 ? pal::maneA : pal::maneB)).draw();
  }
  eng::Drawing face;
  portrait(face, tail, 0, 0, 0, r - 6);
  d->add(face, 0, y);
  auto pin = eng::Drawing::make();
  rim(*pin, r - 6, r, true);
  d->add(*pin, 0, y);
  return d;
}

// Pictures painted when first drawn, hit-tested or measured, under the shared frame budget:
// the portraits cut to discs are most of the library's build, and the title never shows them.
eng::FramePainter whenNeeded(std::function<eng::DrawingPtr(int frame)> make) {
  return [make = std::move(make)](eng::Drawing& d, int f) { d.add(*make(f)); };
}

eng::DrawingPtr pagePicture(bool tail) {
  auto d = eng::Drawing::make();
  art::ui::card(*d, -kStyleCardW / 2, -kStyleCardH / 2, kStyleCardW, kStyleCardH, 44);
  const Pen p(*d);
  for (int i = 0; i < 4; ++i) {
    const double x = -kStyleCardW / 2 + 40 + (i % 2) * (kStyleCardW - 80), yy = i < 2 ? -kStyleCardH / 2 + 38 : kStyleCardH / 2 - 38;
    twinkle(p, x, yy, 10, i % 2 ? pal::gold : pal::maneA, true);
  }
  glossyHeart(p, -kStyleCardW / 2 + 82, -kStyleCardH / 2 + 34, 9, pal::maneA);
  glossyHeart(p, kStyleCardW / 2 - 82, -kStyleCardH / 2 + 34, 9, pal::maneB);
  d->add(*pageBadge(tail));
  return d;
}

eng::SymbolPtr pageArt(bool tail) {
  auto s = eng::Symbol::make(tail ? "TailPage" : "ManePage");
  s->drawBy(whenNeeded([tail](int) { return pagePicture(tail); }));
  return s;
}

void liven(eng::Clip& panel, const char* name) {
  if (auto* b = panel.child(name)) b->call("liveButton");
}

}  // namespace

eng::SymbolPtr styleButton(bool tail, int style) {
  static const auto all = [] {
    std::vector<eng::SymbolPtr> v;
    for (bool t : {false, true})
      for (int n = 1; n <= uni::kStyles; ++n) {
        auto b = eng::Symbol::make(std::string(t ? "TailStyleButton" : "ManeStyleButton") + std::to_string(n), 2);
        b->drawBy(whenNeeded([t, n](int f) { return stylePicture(t, n, f == 2); }));
        b->stopAt(1);
        b->pointer(true, false);
        v.push_back(b);
      }
    return v;
  }();
  style = std::clamp(style, 1, uni::kStyles);
  return all[(tail ? uni::kStyles : 0) + style - 1];
}

eng::SymbolPtr stylePanel() {
  static const eng::SymbolPtr s = [] {
    auto panel = eng::Symbol::make("StylePanel", 2);
    for (int page = 1; page <= 2; ++page) {
      const bool tail = page == 2;
      panel->place("page", pageArt(tail), eng::at(0, 0).only(page));
      for (int n = 1; n <= uni::kStyles; ++n)
        panel->place((tail ? "hairMs" : "hairMc") + std::to_string(n), styleButton(tail, n),
                     eng::at(kButtonsX[n - 1], 4).only(page));
      panel->place(tail ? "nextbutM1" : "nextbutM", art::ui::nextButton(), eng::at(0, kStyleNextY).only(page));
    }
    auto page = [](const char* next, const char* prefix) {
      return [next, prefix](eng::Clip& c) {
        c.stop();
        if (auto* b = c.child(next)) {
          b->setVisible(false);
          b->call("liveButton");
        }
        for (int n = 1; n <= uni::kStyles; ++n) liven(c, (prefix + std::to_string(n)).c_str());
      };
    };
    panel->script(1, page("nextbutM", "hairMc"));
    panel->script(2, page("nextbutM1", "hairMs"));
    return panel;
  }();
  return s;
}

}  // namespace art::level1::ui
