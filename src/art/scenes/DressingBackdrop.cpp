// The dressing room: lilac wallpaper with little stars, velvet drapes, a wardrobe at the
// left, a vanity mirror ringed with lights behind the unicorn, a wooden floor with a round rug.
// The right side stays calm for the item panels.
#include <cmath>

#include "art/scenes/Indoors.h"
#include "art/scenes/Scenes.h"

namespace art::scenes {

using namespace indoors;

namespace {

// Where the wall meets the floor. The wardrobe and hat box also carry literal heights fitted to
// 448, so moving this line means moving those too.
constexpr double kFloorY = 448;

void wallpaper(Drawing& d) {
  stripes(d, 0, kFloorY, Color::hex(0xf1e4ff), Color::hex(0xe9d8fc), 56);
  // Odd rows shift by 48, half the column step, to stagger the stars. The last row sits at 400,
  // above the floor line.
  for (int row = 0; row < 6; ++row)
    for (int col = 0; col < 9; ++col) {
      const double x = 28 + col * 96 + (row % 2) * 48, y = 40 + row * 72;
      d.fill(twinkle(x, y, 8), solid(fade(palette::white, 0.75)));
    }
}

// x0 is the left side of the 180-wide body. Everything across is measured from it, but the heights
// are fixed, so the wardrobe can slide sideways only.
void wardrobe(Drawing& d, double x0) {
  const Color wood = Color::hex(0xfff0f6), trim = Color::hex(0xf7bcd9);
  const double cx = x0 + 90;
  groundShadow(d, cx, kFloorY + 10, 110, 14);
  // The crown of the wardrobe, its body and two doors with heart windows.
  Path top;
  top.moveTo(x0 + 4, 168).quadTo(cx, 122, x0 + 176, 168).close();
  d.fill(top, vertical(130, 170, lighten(trim, 0.3), trim), ink());
  d.fill(Path().roundRect(x0, 166, 180, 292, 14), vertical(166, 458, wood, Color::hex(0xf6dbe9)), ink());
  // Two doors 74 wide leave a gap of 8 centred on cx, which puts the knobs, 12 to either side of
  // cx, on the doors' inner edges.
  for (double x : {x0 + 12, x0 + 94}) {
    d.fill(Path().roundRect(x, 180, 74, 250, 12), vertical(180, 430, palette::white, Color::hex(0xfbe3ef)), softInk());
    d.fill(Path().heart(x + 37, 240, 20), vertical(220, 260, lighten(palette::maneB, 0.3), palette::maneB), ink(3));
    d.stroke(Path().roundRect(x + 12, 290, 50, 120, 10), {fade(trim, 0.9), 4});
  }
  for (double x : {cx - 12, cx + 12}) d.fill(Path().circle(x, 320, 6), glow(x, 320, 6, palette::gold), ink(2.5));
  for (double x : {x0 + 20, x0 + 140}) d.fill(Path().roundRect(x, 452, 20, 14, 6), glow(x + 10, 458, 10, palette::gold), ink(3));
  d.fill(Path().heart(cx, 150, 11), glow(cx, 150, 11, palette::maneA), ink(3));
}

void vanity(Drawing& d) {
  const double cx = 420, cy = 168, w = 250, h = 190;
  d.ghost(true);
  d.fill(Path().roundRect(cx - w / 2 - 16, cy - h / 2 - 10, w + 32, h + 32, 46), solid(palette::shadow));
  d.ghost(false);
  // The frame reaches 16 beyond the glass on every side. The shadow before it is the same shape
  // set 6 lower, so only its bottom edge peeps out.
  d.fill(Path().roundRect(cx - w / 2 - 16, cy - h / 2 - 16, w + 32, h + 32, 46), glow(cx, cy, w, Color::hex(0xffc9e4)), ink());
  d.fill(Path().roundRect(cx - w / 2, cy - h / 2, w, h, 34),
         Paint::radial({cx - 60, cy - 50}, 0, {cx, cy}, w * 0.7,
                       {{0, palette::white}, {0.6, Color::hex(0xe4f4ff)}, {1, Color::hex(0xc9e6f8)}}),
         ink(3));
  for (double off : {-70.0, -20.0})
    d.stroke(Path().moveTo(cx + off - 40, cy + 60).lineTo(cx + off + 40, cy - 60), {fade(palette::white, 0.85), 12});
  // Bulbs round the frame.
  const int n = 14;
  // Spaces the bulbs evenly by walking clockwise round the glass from its top left corner, 8
  // outside it, which is the middle of the frame.
  for (int i = 0; i < n; ++i) {
    const double t = i / double(n), per = 2 * (w + h);
    double s = t * per, x, y;
    // Each failed test takes the finished side's length off s, so the next one measures from its
    // own corner; the order of the tests matters. The perimeter is 880, so bulb 4 has s = 251.4:
    // past the top's 250, it lands 1.4 down the right side, at (553, 74.4).
    if (s < w) { x = cx - w / 2 + s; y = cy - h / 2 - 8; }
    else if ((s -= w) < h) { x = cx + w / 2 + 8; y = cy - h / 2 + s; }
    else if ((s -= h) < w) { x = cx + w / 2 - s; y = cy + h / 2 + 8; }
    else { s -= w; x = cx - w / 2 - 8; y = cy + h / 2 - s; }
    d.ghost(true);
    d.fill(Path().circle(x, y, 16), Paint::radial({x, y}, 16, {{0, fade(palette::maneD, 0.7)}, {1, fade(palette::maneD, 0)}}));
    d.ghost(false);
    d.fill(Path().circle(x, y, 7.5), glow(x, y, 7.5, Color::hex(0xfff6c4)), ink(2.5));
  }
}

void hatStand(Drawing& d) {
  // A hat box by the wall, right of the unicorn and clear of the panels at the right edge.
  const Color box = palette::maneC;
  constexpr double x = 548, w = 92;
  // The box stands on the floor line at 448. The lid comes after it to cover its top edge, and the
  // ribbon after both, so that it crosses the lid's lower rim.
  d.fill(Path().roundRect(x, 400, w, 48, 10), vertical(400, 448, lighten(box, 0.3), box), ink());
  d.fill(Path().roundRect(x - 8, 388, w + 16, 18, 8), vertical(388, 406, lighten(box, 0.5), lighten(box, 0.1)), ink());
  d.fill(Path().rect(x + w / 2 - 9, 400, 18, 48), solid(fade(palette::white, 0.8)));
  d.fill(Path().heart(x + w / 2, 380, 12), glow(x + w / 2, 380, 12, palette::maneA), ink(3));
}

}  // namespace

eng::SymbolPtr dressingBackdrop() {
  static const eng::SymbolPtr s = [] {
    // Painted from back to front. The drapes follow the wardrobe because they hang across its left
    // side, and the pelmet comes last to cover the drapes' tops.
    auto d = Drawing::make();
    wallpaper(*d);
    boards(*d, kFloorY, Color::hex(0xf6d7c0));
    // Spans 434 to 452, so it hides the joint at 448 between wallpaper and boards.
    skirting(*d, kFloorY + 2, Color::hex(0xf7e6ff));
    vanity(*d);
    wardrobe(*d, 44);
    hatStand(*d);
    rug(*d, 400, 530, 210, 48, palette::maneA, lighten(palette::maneA, 0.45));
    drape(*d, true, 96, kFloorY - 4, Color::hex(0xff9fcd));
    drape(*d, false, 96, kFloorY - 4, Color::hex(0xff9fcd));
    // The pelmet across the top.
    Path pelmet;
    pelmet.moveTo(-10, -10).lineTo(kW + 10, -10).lineTo(kW + 10, 26);
    // Eight scallops, drawn from right to left because the pen is at the right edge. A control
    // point at 58 between ends at 26 brings each dip down to 42, halfway, and the gold beads at 44
    // hang there.
    for (int i = 8; i > 0; --i) pelmet.quadTo(i * 100 - 50, 58, (i - 1) * 100.0, 26);
    pelmet.lineTo(-10, 26).close();
    d->fill(pelmet, vertical(0, 60, Color::hex(0xffb6d9), Color::hex(0xf27fb8)), ink());
    for (int i = 0; i < 8; ++i) d->fill(Path().circle(i * 100 + 50, 44, 6), glow(i * 100 + 50, 44, 6, palette::gold), ink(2.5));
    auto sym = picture("DressingBackdrop", d);
    return eng::SymbolPtr(sym);
  }();
  return s;
}

}  // namespace art::scenes
