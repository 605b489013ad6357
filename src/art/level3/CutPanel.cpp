// The cut panel: a card with the plate of carrots on the left, the chopping board on the
// right and the knife lying below the board.
#include <cmath>

#include "art/level1/ui/UiKit.h"
#include "art/level3/Kitchen.h"
#include "art/level3/Layout.h"
#include "art/level3/Kit.h"
#include "art/level3/Pieces.h"
#include "art/level3/Treats.h"
#include "art/ui/PanelKit.h"

namespace art::level3 {

namespace {

using namespace layout;

constexpr Color kWood = Color::hex(0xf3c98b), kWoodDeep = Color::hex(0xd9a15c), kSteel = Color::hex(0xdfe9f5);

// The card is centred on the origin, so its corners are at half its width and height. The plate is
// painted around kPlateLocal, the same point where cutPanel() places the carrots; both must keep
// using it or the carrots slide off the plate.
void paintCard(const Pen& p) {
  eng::Drawing& d = p.drawing();
  ui::card(d, -kCutW / 2, -kCutH / 2, kCutW, kCutH, 40);
  // the plate, seen from above
  const Pen plate = p.at(kPlateLocal.x, kPlateLocal.y);
  plate.ghost(true);
  plate.fill(Path().circle(5, 8, kCutPlateR), Paint::solid(withAlpha(pal::shadow, 0.9)));
  plate.ghost(false);
  Sketch(plate).shape(Path().circle(0, 0, kCutPlateR), Paint::radial({-20, -24}, kCutPlateR * 1.2, {{0, pal::white}, {1, pal::coatShade}})).draw();
  plate.stroke(Path().circle(0, 0, kCutPlateR - 16), {withAlpha(pal::maneA, 0.5), 4});
  for (int i = 0; i < 12; ++i) {  // little dots round the rim
    const double a = i * M_PI / 6;
    // Twelve dots, 30 degrees apart, run midway between the plate's edge and the ring drawn 16
    // inside it. For i = 3 the angle is 90 degrees, which puts the dot straight below the centre.
    plate.fill(Path().circle(std::cos(a) * (kCutPlateR - 8), std::sin(a) * (kCutPlateR - 8), 2.6), Paint::solid(withAlpha(pal::maneB, 0.6)));
  }
  level1::ui::twinkle(p, -kCutW / 2 + 36, -kCutH / 2 + 36, 10, pal::gold, true);
  level1::ui::twinkle(p, kCutW / 2 - 36, kCutH / 2 - 36, 9, pal::gold, true);
  level1::ui::glossyHeart(p, kCutW / 2 - 38, -kCutH / 2 + 38, 10, pal::maneA);
}

void paintBoard(const Pen& p) {
  const double w = kBoardW, h = kBoardH;
  p.ghost(true);
  p.fill(Path().roundRect(-w / 2 + 4, -h / 2 + 10, w, h, 30), Paint::solid(withAlpha(pal::shadow, 0.9)));
  p.ghost(false);
  Path board = Path().roundRect(-w / 2, -h / 2, w, h, 30);
  // The grip starts 6 inside the board's right edge, so no gap shows between them, and ends 28
  // beyond it. The hole, 12 beyond the edge with radius 7, therefore stays wholly on the grip.
  Sketch(p)
      .shape(board, Paint::linear({0, -h / 2}, {0, h / 2}, {{0, eng::Color::hex(0xfbe0b0)}, {0.6, kWood}, {1, kWoodDeep}}))
      .shape(Path().roundRect(w / 2 - 6, -18, 34, 36, 18), Paint::solid(kWoodDeep))
      .draw();
  p.fill(Path().circle(w / 2 + 12, 0, 7), Paint::solid(pal::white), {pal::ink, 3});
  for (int i = 0; i < 4; ++i) {  // the grain
    // The lines fall 30, 68, 106 and 144 below the top edge. The step doesn't follow kBoardH, so a
    // board less than 144 high would have grain painted off it.
    const double y = -h / 2 + 30 + i * 38;
    p.stroke(Path().moveTo(-w / 2 + 26, y).cubicTo(-40, y - 8, 40, y + 8, w / 2 - 26, y - 2), {withAlpha(kWoodDeep, 0.55), 3});
  }
  p.stroke(Path().moveTo(-w / 2 + 24, -h / 2 + 12).lineTo(w / 2 - 40, -h / 2 + 12), {withAlpha(pal::white, 0.6), 5});
}

// A piece on the board: a carrot with the cuts made, or nothing once lifted off.
eng::SymbolPtr boardPiece(int piece) {
  auto s = eng::Symbol::make(piece == 1 ? "BoardCarrot1" : "BoardCarrot2", 5);
  paintFrames(*s, [piece](const Pen& p, int f) {
    // Frame f shows f - 1 cuts: frame 1 is the whole carrot and frame 4 has three cuts. Frame 5
    // draws nothing, which is the lifted-off state.
    if (f <= 4) drawCarrot(p, piece, f - 1);
  });
  s->stopAt(1);
  s->pointer(false, false);
  return s;
}

// The wood is the same on all three frames; the frame chooses what lies on it: nothing on 1, the
// first carrot on 2, the second on 3. Each carrot is a clip with its own frames, so its cuts
// advance separately from the board's frame.
eng::SymbolPtr board() {
  auto s = eng::Symbol::make("CuttingBoard", 3);
  paintFrames(*s, [](const Pen& p, int) { paintBoard(p); });
  s->place("cab", boardPiece(1), eng::at(0, 0).only(2));
  s->place("cab1", boardPiece(2), eng::at(0, 0).only(3));
  s->stopAt(1);
  s->pointer(false, false);
  return s;
}

// What lies on the plate: 1 both carrots, 2 the second only, 3 the first cut and the second
// whole, 4 the first cut only, 5 both cut.
eng::SymbolPtr plateCarrots() {
  auto s = eng::Symbol::make("PlateCarrots", 5);
  paintFrames(*s, [](const Pen& p, int f) {
    // A carrot that is neither whole nor cut is away from the plate: the first on frame 2, the
    // second on frame 4. On frame 3 firstCut and secondWhole hold, so coins lie beside a whole
    // carrot.
    const bool firstWhole = f == 1, firstCut = f >= 3;
    const bool secondWhole = f <= 3, secondCut = f == 5;
    const Pen top = p.at(kOnPlate[0].x, kOnPlate[0].y), bottom = p.at(kOnPlate[1].x, kOnPlate[1].y);
    // The second carrot is painted before the first, so where they overlap the first lies on top.
    if (secondWhole) drawCarrot(bottom.scaled(kPlateCarrotScale), 2, 0);
    if (secondCut) drawCarrotCoins(bottom.at(-10, 4).scaled(0.8), 2);
    if (firstWhole) drawCarrot(top.scaled(kPlateCarrotScale), 1, 0);
    if (firstCut) drawCarrotCoins(top.at(10, -2).scaled(0.8), 1);
  });
  s->stopAt(1);
  s->pointer(false, false);
  return s;
}

eng::SymbolPtr lyingKnife() {
  auto s = eng::Symbol::make("LyingKnife");
  paintFrames(*s, [](const Pen& p, int) {
    p.ghost(true);
    // The shadow spans the knife's length, -100 to 100, and reaches down to y = 26, past the
    // knife's lower edge, so a strip of it shows beneath.
    p.fill(Path().roundRect(-100, 4, 200, 22, 11), Paint::solid(withAlpha(pal::shadow, 0.8)));
    p.ghost(false);
    drawKnife(p);
  });
  s->pointer(false, false);
  return s;
}

}  // namespace

// The knife lies along the x axis, handle to the left and tip near x = 100. The held cursor
// picture turns this same drawing and shifts it by kKnifeTip to put the tip on the pointer, so a
// change to the blade's length needs that constant changed too.
void drawKnife(const Pen& p) {
  const Path blade = Path().svg("M -16 -13 L 70 -13 C 92 -13 102 -4 100 4 C 98 12 90 14 70 14 L -16 14 Z");
  const Path handle = Path().roundRect(-100, -15, 86, 30, 15);
  // The blade begins at x = -16 and the handle ends at -14; the gold collar, from -20 to -10,
  // comes last to cover that join.
  Sketch(p)
      .shape(blade, Paint::linear({0, -13}, {0, 14}, {{0, pal::white}, {0.45, kSteel}, {1, eng::Color::hex(0xa9bdd6)}}))
      .shape(handle, Paint::linear({0, -15}, {0, 15}, {{0, eng::Color::hex(0xffc4e4)}, {0.5, pal::action}, {1, pal::actionDeep}}))
      .shape(Path().roundRect(-20, -17, 10, 34, 4), Paint::solid(pal::gold))
      .draw();
  p.stroke(Path().moveTo(-6, -6).lineTo(78, -6), {withAlpha(pal::white, 0.9), 4});
  p.stroke(Path().moveTo(0, 10).lineTo(80, 10), {withAlpha(eng::Color::hex(0x8aa2c2), 0.7), 2});
  level1::ui::glossyHeart(p, -58, 0, 8, pal::white);
  p.stroke(Path().moveTo(-90, -8).lineTo(-30, -8), {withAlpha(pal::white, 0.6), 3.5});
}

// Made once and shared by later calls. The card is the panel's own drawing, and the board, knife
// and carrots are separate named clips, so each can change without repainting the card.
eng::SymbolPtr cutPanel() {
  static const eng::SymbolPtr s = [] {
    auto panel = eng::Symbol::make("CutPanel");
    paintFrames(*panel, [](const Pen& p, int) { paintCard(p); });
    panel->place("cutS", board(), eng::at(kBoardLocal.x, kBoardLocal.y));
    panel->place("knife", lyingKnife(), eng::at(kKnifeLocal.x, kKnifeLocal.y));
    panel->place("itemMc6", plateCarrots(), eng::at(kPlateLocal.x, kPlateLocal.y));
    return eng::SymbolPtr(panel);
  }();
  return s;
}

}  // namespace art::level3
