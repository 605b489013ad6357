// The unicorn's pastel meadow: sky, rainbow, clouds, rolling hills, flowers and bunting,
// with the five background layers on top.
#include <cmath>
#include <string>

#include "art/style/Palette.h"
#include "art/unicorn/DecoItems.h"
#include "art/unicorn/Hair.h"
#include "art/unicorn/Layers.h"
#include "art/unicorn/Shapes.h"
#include "art/unicorn/Styles.h"
#include "art/unicorn/Unicorn.h"

namespace art::unicorn {

namespace {

namespace pal = palette;
using eng::Paint;
using eng::Path;

void sky(const Pen& p) {
  p.fill(Path().rect(0, 0, 800, 600), Paint::linear({0, 0}, {0, 420}, {{0, pal::skyTop}, {1, pal::skyBottom}}));
  p.ghost(true);  // the sun's glow may spill past the view
  p.fill(Path().circle(690, 90, 150),
         Paint::radial({690, 90}, 150, {{0, withAlpha(pal::white, 0.8)}, {0.35, withAlpha(pal::maneD, 0.35)}, {1, withAlpha(pal::maneD, 0)}}));
  p.ghost(false);
}

void rainbow(const Pen& p) {
  const Color bands[] = {pal::maneA, pal::maneD, pal::grass, pal::maneC, pal::maneB};
  for (int i = 0; i < 5; ++i) {
    const double r = 330 - i * 22;
    p.stroke(Path().arc(400, 470, r, M_PI * 1.04, M_PI * 1.96), {withAlpha(bands[i], 0.55), 22});
  }
}

void cloud(const Pen& p, double x, double y, double s) {
  const Pen c = p.at(x, y).scaled(s);
  const Path puff = Path().circle(-40, 6, 26).circle(-12, -12, 34).circle(26, -4, 30).circle(50, 10, 20)
                        .roundRect(-62, 0, 130, 34, 17);
  c.fill(puff, Paint::solid(withAlpha(pal::inkSoft, 0.45)), {withAlpha(pal::inkSoft, 0.45), 6 / s});
  c.fill(puff, Paint::linear({0, -46}, {0, 34}, {{0, pal::white}, {1, mix(pal::white, pal::skyTop, 0.45)}}));
  c.stroke(Path().arc(-12, -12, 24, M_PI * 1.15, M_PI * 1.55), shine(5 / s, 0.9));
}

void hills(const Pen& p) {
  const Color far = mix(pal::grass, pal::skyTop, 0.45);
  p.fill(Path().svg("M 0,380 C 120,300 240,310 340,360 C 440,300 600,290 800,350 L 800,600 L 0,600 Z"),
         Paint::linear({0, 300}, {0, 460}, {{0, lighter(far, 0.3)}, {1, far}}), {withAlpha(pal::grassDeep, 0.6), 3});
  p.fill(Path().svg("M 0,430 C 160,380 300,400 420,430 C 560,390 700,390 800,420 L 800,600 L 0,600 Z"),
         Paint::linear({0, 390}, {0, 600}, {{0, lighter(pal::grass, 0.35)}, {0.6, pal::grass}, {1, pal::grassDeep}}),
         {pal::grassDeep, 3});
  // soft mown stripes, running off both edges
  p.ghost(true);
  for (int i = 0; i < 3; ++i) {
    const double y = 480 + i * 42;
    p.stroke(Path().moveTo(-10, y + 10).quadTo(400, y - 18, 810, y + 10), {withAlpha(pal::white, 0.18), 14});
  }
  p.ghost(false);
}

void flower(const Pen& p, double x, double y, double s, Color petals) {
  const Pen f = p.at(x, y).scaled(s);
  f.stroke(Path().moveTo(0, 4).quadTo(2, 16, 0, 26), {pal::grassDeep, 3 / s});
  for (int k = 0; k < 5; ++k) {
    const Point c = polar(-90 + k * 72, 8);
    f.fill(Path().circle(c.x, c.y, 6.5), glossy(petals, {c.x - 2, c.y - 2}, 8, 0.5, 0.15), ink(2 / s));
  }
  f.fill(Path().circle(0, 0, 4.5), Paint::solid(pal::maneD), ink(2 / s));
}

void tuft(const Pen& p, double x, double y) {
  p.stroke(Path().moveTo(x - 8, y).quadTo(x - 8, y - 10, x - 12, y - 16), {pal::grassDeep, 3});
  p.stroke(Path().moveTo(x, y).quadTo(x, y - 14, x + 2, y - 20), {pal::grassDeep, 3});
  p.stroke(Path().moveTo(x + 8, y).quadTo(x + 8, y - 10, x + 13, y - 15), {pal::grassDeep, 3});
}

void bunting(const Pen& p) {
  const Spine string = Spine({0, 30}).to({200, 96}, {600, 96}, {800, 30});
  p.stroke(Path().moveTo(0, 30).cubicTo(200, 96, 600, 96, 800, 30), {pal::inkSoft, 3});
  const Color flags[] = {pal::maneA, pal::maneD, pal::maneC, pal::maneB};
  for (int i = 0; i < 13; ++i) {
    const double t = 0.04 + i * 0.077;
    const Point a = string.at(t - 0.02), b = string.at(t + 0.02), tip = string.at(t) + Point{0, 34};
    const Color c = flags[i % 4];
    p.fill(Path().moveTo(a.x, a.y).lineTo(b.x, b.y).lineTo(tip.x, tip.y).close(),
           Paint::linear(a, tip, {{0, lighter(c, 0.35)}, {1, c}}), ink(2.5));
  }
}

eng::DrawingPtr meadow() {
  return drawn([](const Pen& p) {
    sky(p);
    rainbow(p);
    cloud(p, 150, 150, 1.0);
    cloud(p, 560, 190, 0.8);
    cloud(p, 380, 110, 0.55);
    hills(p);
    const Color petals[] = {pal::maneA, pal::white, pal::maneB, pal::maneC, pal::maneD};
    const double spots[][3] = {{60, 470, 1.1},  {140, 540, 1.3}, {250, 500, 0.9}, {520, 520, 1.0}, {640, 470, 1.0},
                               {720, 545, 1.35}, {40, 560, 1.2}, {330, 562, 1.0}, {460, 470, 0.8}, {752, 480, 0.9}};
    int i = 0;
    for (const auto& s : spots) {
      tuft(p, s[0] + 22, s[1] + 26 * s[2]);
      flower(p, s[0], s[1], s[2], petals[i++ % 5]);
    }
    bunting(p);
  });
}

}  // namespace

eng::SymbolPtr unicornBackground() {
  const DecoItems& items = decoItems();
  auto s = eng::Symbol::make("UnicornBackground");
  s->draw(meadow());
  for (int i = 0; i < 5; ++i) {
    const std::string name = "deco" + std::to_string(10 + i);
    s->place(name, decoLayer("UnicornBg_" + name, items.background[size_t(i)]));
  }
  return s;
}

}  // namespace art::unicorn
