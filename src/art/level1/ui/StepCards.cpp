// The step cards `stepPanel`: before each phase, three round pictures joined by arrows show
// what comes next, with four hearts for how far along the makeover is, and a next button.
#include <cmath>
#include <functional>
#include <string>

#include "art/level1/ui/Pieces.h"
#include "art/level1/ui/ToolIcons.h"
#include "art/level1/ui/UiKit.h"
#include "art/ui/PanelKit.h"
#include "art/ui/Ui.h"
#include "art/unicorn/Hair.h"
#include "engine/display/Clip.h"

namespace art::level1::ui {

namespace pal = art::palette;
namespace uni = art::unicorn;

namespace {

// The card is centred on the panel's origin, so its edges lie at x ±305 and y ±160.
constexpr double kStepCardW = 610, kStepCardH = 320;
constexpr double kSceneR = 80;
// Medals of radius 80 at these centres reach x ±276, inside the card's edges, and leave gaps of 36
// between neighbours for the arrows.
constexpr double kSceneX[3] = {-196, 0, 196};
constexpr double kSceneY = -8;
constexpr int kCards = 4;
// Card n sits on frame kCardFrame[n - 1]; the jump from 1 to 3 leaves frame 2 blank.
constexpr int kCardFrame[kCards] = {1, 3, 4, 5};

using Scene = std::function<void(const Pen&)>;

// Three strands 12 apart, centred on x, hang from y to y + len. The wavy form swings its control
// points 14 to either side, the straight one only 2. Dividing by 2.0 gives mixes of 0, 0.5 and 1;
// an integer division would lose the middle colour.
void lock(const Pen& p, double x, double y, double len, bool wavy) {
  for (int i = 0; i < 3; ++i) {
    const double dx = x - 12 + 12 * i;
    const Color c = mix(pal::maneA, pal::maneC, i / 2.0);
    Path s = wavy ? Path().moveTo(dx, y).cubicTo(dx + 14, y + len * 0.3, dx - 14, y + len * 0.6, dx + 4, y + len)
                  : Path().moveTo(dx, y).cubicTo(dx + 2, y + len * 0.3, dx - 2, y + len * 0.6, dx, y + len);
    Sketch(p).tube(s, 11, c).draw();
    p.stroke(Path().moveTo(dx - 2, y + 6).lineTo(dx - 2, y + len * 0.3), {withAlpha(pal::white, 0.7), 2.5});
  }
}

void dust(const Pen& p, double x, double y) {
  Sketch(p).shape(puff(x, y, 70, 40, 4), Paint::solid(Color::hex(0xd9cde3))).draw();
  for (int i = 0; i < 4; ++i) p.fill(Path().circle(x - 24 + 16 * i, y + 2 + (i % 2) * 6, 3), Paint::solid(Color::hex(0xb3a3c4)));
}

// (n - 1) * 9 is half the distance between the outer centres, so the row stays centred on x: n = 4
// at x = 0 gives -27, -9, 9, 27. Radii cycle through 9, 12, 15.
void bubbles(const Pen& p, double x, double y, int n) {
  Sketch s(p);
  for (int i = 0; i < n; ++i) {
    const double bx = x - (n - 1) * 9 + 18 * i, by = y + (i % 2) * 8, r = 9 + (i % 3) * 3;
    s.shape(Path().circle(bx, by, r), Paint::radial({bx - r * 0.3, by - r * 0.4}, 0, {bx, by}, r, {{0, pal::white}, {1, Color::hex(0xe4e0ff)}}));
  }
  s.draw();
}

// (x, y) is where the icon's own origin lands, not its working tip.
void tool(const Pen& p, Tool t, double x, double y, double s, double deg = 0) {
  drawTool(p.at(x, y).rotated(deg).scaled(s), t);
}

// Card 1: find the germs, take them away, all clean.
const Scene kCard1[3] = {
    [](const Pen& p) {
      germ(p, -26, 30, 12);
      germ(p, 24, 38, 9);
      tool(p, Tool::Magnifier, 4, -4, 1.1);
      // Drawn after the magnifier so that it shows on the lens, whose centre (-8, -10), scaled by
      // 1.1 and moved by (4, -4), comes to about (-5, -15).
      germ(p, -4, -15, 10);
    },
    [](const Pen& p) {
      tool(p, Tool::Tweezers, 8, -14, 0.95, 24);
      germ(p, -12, 34, 12);
    },
    [](const Pen& p) {
      glossyHeart(p, 0, 4, 30, pal::maneA);
      twinkle(p, -36, -30, 12, pal::gold, true);
      twinkle(p, 38, -22, 9, pal::white, true);
      twinkle(p, 30, 36, 8, pal::gold, true);
    },
};
// Card 2: brush off the dust, comb the mane, trim the messy bits.
const Scene kCard2[3] = {
    [](const Pen& p) {
      dust(p, -4, 34);
      tool(p, Tool::DustBrush, 10, -16, 0.95, 30);
    },
    [](const Pen& p) {
      lock(p, -2, -20, 76, true);
      tool(p, Tool::Comb, 0, -8, 0.8, -12);
    },
    [](const Pen& p) {
      lock(p, -18, -44, 84, false);
      tool(p, Tool::Scissors, 22, 10, 0.85, -40);
    },
};
// Card 3: shower, shampoo, lather.
const Scene kCard3[3] = {
    [](const Pen& p) { tool(p, Tool::Shower, 4, -2, 1.15); },
    [](const Pen& p) {
      tool(p, Tool::Shampoo, -6, -6, 1.0, -14);
      Sketch(p).shape(Path().ellipse(24, 44, 18, 8), glossy({24, 44}, 18, pal::action)).draw();
    },
    [](const Pen& p) {
      bubbles(p, 0, 40, 4);
      tool(p, Tool::Sponge, 0, -8, 1.0, -8);
    },
};
// Card 4: towel, dryer, then the braid.
const Scene kCard4[3] = {
    [](const Pen& p) { tool(p, Tool::Towel, 0, 0, 1.05, -6); },
    [](const Pen& p) {
      tool(p, Tool::Dryer, 14, 0, 0.95);
      // The nozzle's left edge lands at 14 - 48 * 0.95, about -32, and the puffs' near end at -46
      // + 12 * 0.95, about -35, so the air begins just outside it. If the dryer moves, the puffs
      // have to follow.
      drawAirPuffs(p.at(-46, -17).scaled(0.95));
    },
    [](const Pen& p) {
      // The shift comes after the scale, so it counts in scaled units: -4 moves the braid by -4.6.
      const Pen q = p.scaled(1.15).at(0, -4);
      const uni::Braid b{uni::Spine({-6, -44}).to({14, -22}, {-14, 4}, {4, 36}), 7, 28, 22, 0};
      // The tuft starts where the spine ends, (4, 36), and the bow sits just above the spine's
      // start. Painting tuft, braid, bow lays each later piece over the join.
      uni::drawTuft(q, {4, 36}, 80, 20, 22, 3);
      uni::drawBraid(q, b);
      uni::drawBow(q, {-6, -46}, 24, pal::maneA);
      twinkle(p, 40, -30, 9, pal::gold, true);
    },
};
const Scene* const kScenes[kCards] = {kCard1, kCard2, kCard3, kCard4};

const Color kSceneBack[3] = {Color::hex(0xd6f0ff), Color::hex(0xffe3f1), Color::hex(0xfff4c9)};

// The scene draws with its origin at the medal's centre. Nothing here cuts it to the disc, so a
// scene has to keep its shapes within the radius by itself.
void sceneMedal(eng::Drawing& d, double x, double y, Color back, const Scene& scene) {
  const Pen p(d);
  d.ghost(true);
  d.fill(Path().circle(x, y + 5, kSceneR + 2), Paint::solid(pal::shadow));
  d.ghost(false);
  d.fill(Path().circle(x, y, kSceneR), Paint::radial({x - 20, y - 26}, kSceneR * 1.2, {{0, pal::white}, {1, back}}),
         {pal::ink, pal::outline});
  d.stroke(Path().circle(x, y, kSceneR - 8), {withAlpha(pal::white, 0.9), 4});
  scene(p.at(x, y));
}

// From the first dot's edge at -17 to the tip at 16 the arrow is 33 long, which just fits the gap
// of 36 between medals.
void arrowBetween(eng::Drawing& d, double x, double y) {
  const Pen p = Pen(d).at(x, y);
  for (int i = 0; i < 2; ++i) p.fill(Path().circle(-14 + 8 * i, 0, 3), Paint::solid(pal::actionDeep));
  Sketch(p).shape(Path().moveTo(2, -11).lineTo(16, 0).lineTo(2, 11).quadTo(5, 0, 2, -11).close(), Paint::solid(pal::action)).draw();
}

// Four hearts in a pill at the top: the first n filled.
void progress(eng::Drawing& d, int n) {
  // The pill's middle lies on the card's top edge, so it covers y from -185 to -135 and half of it
  // stands above the card.
  const double y = -kStepCardH / 2, w = 190, h = 50;
  d.ghost(true);
  d.fill(Path().roundRect(-w / 2, y - h / 2 + 5, w, h, h / 2), Paint::solid(pal::shadow));
  d.ghost(false);
  d.fill(Path().roundRect(-w / 2, y - h / 2, w, h, h / 2), vertical(y - h / 2, y + h / 2, pal::white, pal::salonWallDeep),
         {pal::ink, pal::outline});
  const Pen p(d);
  for (int i = 0; i < kCards; ++i) {
    const double x = -63 + 42 * i;
    if (i < n) glossyHeart(p, x, y + 1, 15, pal::maneA);
    else Sketch(p).shape(Path().heart(x, y + 1, 13), Paint::solid(Color::hex(0xeadcf3))).draw();
  }
}

// n must be 1 to kCards: it indexes kScenes unchecked. The pill is painted last so that it lies
// over the card's top edge.
eng::SymbolPtr cardArt(int n) {
  auto s = eng::Symbol::make("StepCard" + std::to_string(n));
  auto d = eng::Drawing::make();
  art::ui::card(*d, -kStepCardW / 2, -kStepCardH / 2, kStepCardW, kStepCardH, 44);
  for (int i = 0; i < 3; ++i) sceneMedal(*d, kSceneX[i], kSceneY, kSceneBack[i], kScenes[n - 1][i]);
  arrowBetween(*d, (kSceneX[0] + kSceneX[1]) / 2, kSceneY);
  arrowBetween(*d, (kSceneX[1] + kSceneX[2]) / 2, kSceneY);
  progress(*d, n);
  s->draw(d);
  s->pointer(false, false);
  return s;
}

}  // namespace

eng::SymbolPtr stepPanel() {
  static const eng::SymbolPtr s = [] {
    auto panel = eng::Symbol::make("StepPanel", 5);
    for (int n = 1; n <= kCards; ++n) {
      const int f = kCardFrame[n - 1];
      panel->place("card", cardArt(n), eng::at(0, 0).only(f));
      panel->place("nextBut" + std::to_string(n), art::ui::nextButton(), eng::at(0, kStepCardH / 2 - 6).only(f));
    }
    // The returned script keeps the bare pointer, so name must outlive the panel, as the string
    // literals passed below do. A missing child is passed over.
    auto liven = [](const char* name) {
      return [name](eng::Clip& c) {
        if (auto* b = c.child(name)) b->call("liveButton");
      };
    };
    panel->stopAt(1);
    // Frame 1 adds this to the stop set above. The scripts of frames 3 to 5 only wake their button
    // and do not stop the panel themselves.
    panel->alsoScript(1, liven("nextBut1"));
    panel->script(3, liven("nextBut2"));
    panel->script(4, liven("nextBut3"));
    panel->script(5, liven("nextBut4"));
    return panel;
  }();
  return s;
}

}  // namespace art::level1::ui
