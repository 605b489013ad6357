// The closing screen's stage: a spotlit show floor behind the finished unicorn (her own
// background covers most of it once it moves in), and the flower arch that frames her from the
// front, with soft spotlight beams from the top corners.
#include <cmath>

#include "art/scenes/Indoors.h"
#include "art/scenes/Scenes.h"

namespace art::scenes {

namespace {

// Where the treats scene leaves the unicorn (her feet), and so where the arch stands.
constexpr double kCx = 380, kFeet = 450;

DrawingPtr stage() {
  auto d = Drawing::make();
  d->fill(Path().rect(0, 0, kW, kH), Paint::radial({kCx, 260}, 520, {{0, Color::hex(0xfff4fb)}, {0.6, Color::hex(0xf7d2ec)},
                                                                     {1, Color::hex(0xd9b8ef)}}));
  indoors::boards(*d, kFeet - 20, Color::hex(0xf6d7c0));
  d->fill(Path().ellipse(kCx, kFeet, 240, 46), Paint::radial({kCx, kFeet}, 240, {{0, fade(palette::white, 0.8)},
                                                                                {1, fade(palette::white, 0)}}));
  indoors::drape(*d, true, 110, 560, Color::hex(0xff9fcd));
  indoors::drape(*d, false, 110, 560, Color::hex(0xff9fcd));
  return d;
}

// A point on the arch at angle a (180 = left foot, 270 = top, 360 = right foot).
Point onArch(double deg) {
  const double a = rad(deg);
  return {kCx + 300 * std::cos(a), kFeet + 20 + 400 * std::sin(a)};
}

DrawingPtr arch() {
  auto d = Drawing::make();
  // Spotlight beams from the top corners onto the unicorn.
  d->ghost(true);
  for (int side : {-1, 1}) {
    const double x = kCx + side * 420;
    Path beam;
    beam.moveTo(x, -30).lineTo(kCx - side * 40, kFeet + 30).lineTo(kCx + side * 170, kFeet + 30).close();
    d->fill(beam, Paint::linear({x, -30}, {kCx, kFeet}, {{0, fade(palette::white, 0.38)}, {1, fade(palette::white, 0.05)}}));
  }
  d->ghost(false);
  // The vine, then leaves and flowers along it.
  Path vine;
  for (int i = 0; i <= 36; ++i) {
    const Point p = onArch(180 + i * 5);
    i == 0 ? vine.moveTo(p.x, p.y) : vine.lineTo(p.x, p.y);
  }
  d->stroke(vine, {palette::ink, 16});
  d->stroke(vine, {palette::grassDeep, 9});
  for (int i = 0; i < 24; ++i) {
    const double deg = 184 + i * 7.6;
    const Point p = onArch(deg);
    const double out = deg + (i % 2 ? 40 : -40) - 90;
    const Path leaf = mapped(Path().ellipse(0, -14, 8, 15), eng::Affine::translate(p.x, p.y) * eng::Affine::rotateDeg(out + 90));
    d->fill(leaf, glow(p.x, p.y, 16, palette::grass), ink(2.5));
  }
  const Color petals[] = {palette::maneA, palette::white, palette::maneB, palette::maneD, palette::maneC};
  for (int i = 0; i < 13; ++i) {
    const Point p = onArch(186 + i * 14);
    flower(*d, p.x, p.y, i % 2 ? 17 : 22, petals[i % 5], 5, 3);
  }
  // Bouquets at the feet of the arch.
  for (double x : {kCx - 300, kCx + 300}) {
    d->fill(Path().ellipse(x, kFeet + 30, 46, 16), glow(x, kFeet + 26, 46, palette::grassDeep), ink(3));
    flower(*d, x - 22, kFeet + 12, 18, palette::maneA, 5, 3);
    flower(*d, x + 20, kFeet + 16, 16, palette::maneD, 5, 3);
    flower(*d, x, kFeet - 4, 20, palette::white, 6, 3);
  }
  return d;
}

}  // namespace

eng::SymbolPtr closingStage() {
  static const eng::SymbolPtr s = [] {
    auto sym = eng::Symbol::make("ClosingStage");
    sym->draw(stage());
    sym->pointer(false, false);
    return eng::SymbolPtr(sym);
  }();
  return s;
}

eng::SymbolPtr closingArch() {
  static const eng::SymbolPtr s = picture("ClosingArch", arch());
  return s;
}

}  // namespace art::scenes
