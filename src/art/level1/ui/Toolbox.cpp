// The tool tray on the right of the salon and its eleven chunky tool buttons.
#include <cmath>
#include <string>

#include "art/level1/ui/Pieces.h"
#include "art/level1/ui/ToolIcons.h"
#include "art/level1/ui/UiKit.h"

namespace art::level1::ui {

namespace pal = art::palette;

namespace {

constexpr double kHalf = 31;     // a button is 62 across
constexpr double kCorner = 18;
// The icon's box of +-50 comes to +-23.5 here, which leaves 2.5 units free on the left and right
// of the 52-unit face.
constexpr double kIconScale = 0.47;
constexpr int kGlowFrames = 24;

struct TileLook {
  Color rimTop, rimBottom, faceTop, faceBottom;
};
constexpr TileLook kIdle{Color::hex(0xeee4f6), Color::hex(0xc9b7dd), Color::hex(0xfdfaff), Color::hex(0xeee5f6)};
constexpr TileLook kReady{Color::hex(0xffe99a), Color::hex(0xf4a93a), Color::hex(0xffffff), Color::hex(0xffe0ef)};
constexpr TileLook kSlot{Color::hex(0xb49dce), Color::hex(0xdccfea), Color::hex(0xc4b0db), Color::hex(0xdcd0ec)};

// Runs from -26 to 26 across and from -27 to 25 down, so the rim shows 5 units at the sides, 4
// above and 6 below. The idle and slot veils reuse this path to tint the face and leave the rim
// alone.
Path face() { return Path().roundRect(-kHalf + 5, -kHalf + 4, 2 * kHalf - 10, 2 * kHalf - 10, kCorner - 5); }

// Paints back to front: shadow, rim, face, then shine or shade. The shadow reaches 7 units below
// the rim and 1 past its sides. Ghosting has to be switched off again before the rim, or the
// button's body would be ghosted along with its shadow.
void tile(eng::Drawing& d, const TileLook& look, bool raised) {
  d.ghost(true);
  if (raised) d.fill(Path().roundRect(-kHalf - 1, -kHalf + 5, 2 * kHalf + 2, 2 * kHalf + 2, kCorner + 1), Paint::solid(pal::shadow));
  d.ghost(false);
  d.fill(Path().roundRect(-kHalf, -kHalf, 2 * kHalf, 2 * kHalf, kCorner), vertical(-kHalf, kHalf, look.rimTop, look.rimBottom),
         {pal::ink, pal::outline});
  d.fill(face(), vertical(-kHalf + 4, kHalf - 6, look.faceTop, look.faceBottom));
  if (raised) {
    d.stroke(Path().moveTo(-kHalf + 11, -kHalf + 9).lineTo(-kHalf + 24, -kHalf + 9), {withAlpha(pal::white, 0.9), 3.5});
    d.fill(Path().circle(-kHalf + 30, -kHalf + 9, 1.8), Paint::solid(withAlpha(pal::white, 0.9)));
  } else {
    // a sunken slot: the shade falls from its top edge
    d.stroke(Path().moveTo(-kHalf + 10, -kHalf + 7).lineTo(kHalf - 10, -kHalf + 7), {withAlpha(pal::ink, 0.22), 5});
  }
}

void icon(eng::Drawing& d, Tool t) { drawTool(Pen(d, eng::Affine::scale(kIconScale, kIconScale)), t); }

// The veil goes on after the icon, so at 0.42 it pales tool and face together.
eng::DrawingPtr idlePicture(Tool t) {
  auto d = eng::Drawing::make();
  tile(*d, kIdle, true);
  icon(*d, t);
  d->fill(face(), Paint::solid(withAlpha(Color::hex(0xf6f0fb), 0.42)));
  return d;
}

// The twinkle is drawn before the icon, so a tool that reaches this corner covers it.
eng::DrawingPtr readyPicture(Tool t) {
  auto d = eng::Drawing::make();
  tile(*d, kReady, true);
  Pen p(*d);
  twinkle(p, kHalf - 10, -kHalf + 10, 5, withAlpha(pal::gold, 0.95));
  icon(*d, t);
  return d;
}

// At 0.86 the veil lets only 14% of the tool's own colour through, a faint trace in the slot.
eng::DrawingPtr slotPicture(Tool t) {
  auto d = eng::Drawing::make();
  tile(*d, kSlot, false);
  icon(*d, t);
  d->fill(face(), Paint::solid(withAlpha(Color::hex(0xcdbde2), 0.86)));
  return d;
}

// The pulsing gold ring round a ready button: it never takes the pointer or adds to bounds.
eng::SymbolPtr glowRing() {
  static const eng::SymbolPtr s = [] {
    auto ring = eng::Symbol::make("ToolGlowRing");
    auto d = eng::Drawing::make();
    d->ghost(true);
    const double r = kHalf + 6;
    // Three strokes on one path, widest first: a soft halo, the gold band, a white core. In
    // another order the wide ones would cover the narrow. The corner of 24 is the tile's 18 plus
    // the 6 units the ring stands off, so both curves share a centre.
    d->stroke(Path().roundRect(-r, -r, 2 * r, 2 * r, kCorner + 6), {withAlpha(pal::gold, 0.35), 12});
    d->stroke(Path().roundRect(-r, -r, 2 * r, 2 * r, kCorner + 6), {pal::gold, 4.5});
    d->stroke(Path().roundRect(-r, -r, 2 * r, 2 * r, kCorner + 6), {withAlpha(pal::white, 0.8), 1.6});
    ring->draw(d);
    ring->pointer(false, false);

    auto star = eng::Symbol::make("ToolGlowTwinkle");
    auto sd = eng::Drawing::make();
    sd->ghost(true);
    twinkle(Pen(*sd), 0, 0, 7, pal::white, true);
    star->draw(sd);
    star->pointer(false, false);

    auto pulse = eng::Symbol::make("ToolGlow", kGlowFrames);
    for (int f = 1; f <= kGlowFrames; ++f) {
      // Frame 1 gives 0, frame 7 gives 0.5, frame 13 gives 1 and frame 24 about 0.02, so the loop
      // runs back into frame 1 without a jump. At frame 13 the ring is 1.1 times its size and
      // faded to 0.45.
      const double k = 0.5 - 0.5 * std::cos(2 * M_PI * (f - 1) / kGlowFrames);  // 0 -> 1 -> 0
      pulse->place("ring", ring, eng::at(0, 0).only(f).scale(1 + 0.1 * k).fade(1 - 0.55 * k));
      const double a = 2 * M_PI * (f - 1) / kGlowFrames;
      // The orbit swells with the ring, from 38 to 41.8 units, so the star stays near the band. It
      // starts at the upper left (-2.3 radians, y pointing down) and makes one turn per pulse.
      const double r = (kHalf + 7) * (1 + 0.1 * k);
      pulse->place("twinkle", star, eng::at(r * std::cos(a - 2.3), r * std::sin(a - 2.3)).only(f).scale(0.6 + 0.5 * k));
    }
    pulse->pointer(false, false);
    return pulse;
  }();
  return s;
}

}  // namespace

eng::SymbolPtr toolButton(int n) {
  static const auto buttons = [] {
    std::vector<eng::SymbolPtr> v;
    for (int i = 1; i <= kTools; ++i) {
      const Tool t = toolOfButton(i);
      auto b = eng::Symbol::make("ToolButton" + std::to_string(i), kToolButtonFrames);
      auto ready = readyPicture(t);
      // List position is frame number: 1 idle, 2 ready, 3 slot, 4 to 6 ready again, sharing one
      // drawing.
      b->drawFrames({idlePicture(t), ready, slotPicture(t), ready, ready, ready});
      // These are the frames that show the ready picture; change the two lists together.
      for (int f : {2, 4, 5, 6}) b->place("glow", glowRing(), eng::at(0, 0).only(f));
      b->stopAt(1);
      b->pointer(true, false);
      v.push_back(b);
    }
    return v;
  }();
  // An n outside 1..11 falls back to the first button, so 0 and 12 both give button 1.
  return buttons[(n >= 1 && n <= kTools) ? n - 1 : 0];
}

eng::SymbolPtr toolbox() {
  static const eng::SymbolPtr s = [] {
    auto box = eng::Symbol::make("Toolbox");
    constexpr double kTop = -228, kHeight = 456, kWidth = 180;
    auto d = eng::Drawing::make();
    d->ghost(true);
    d->fill(Path().roundRect(-3, kTop + 7, kWidth, kHeight, 30), Paint::solid(pal::shadow));
    d->ghost(false);
    d->fill(Path().roundRect(0, kTop, kWidth, kHeight, 30),
            Paint::linear({0, kTop}, {0, kTop + kHeight}, {{0, pal::white}, {0.4, pal::salonWall}, {1, pal::salonWallDeep}}),
            {pal::ink, pal::outline + 0.5});
    d->stroke(Path().moveTo(14, kTop + 12).lineTo(60, kTop + 12), {withAlpha(pal::white, 0.95), 5});
    box->draw(d);
    // chain order, two to a row; the last tool alone in the middle of the bottom row
    constexpr double kCols[2] = {38, 104}, kPitch = 72, kFirstRow = -180;
    for (int i = 1; i <= kTools; ++i) {
      // Button 3 lands in row 1, column 0, at (38, -108). Button 11 has row 5 to itself, at (71,
      // 180), midway between the columns.
      const int row = (i - 1) / 2, col = (i - 1) % 2;
      const double x = i == kTools ? (kCols[0] + kCols[1]) / 2 : kCols[col];
      box->place("toolsMc" + std::to_string(i), toolButton(i), eng::at(x, kFirstRow + row * kPitch));
    }
    return box;
  }();
  return s;
}

}  // namespace art::level1::ui
