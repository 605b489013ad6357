// Her eating: the clips of ldS and the treat at her mouth, foodMc. Each eating clip lines up
// with Model1 and opens her mouth wide before each bite, snapping it shut on the bite, her
// cheek glowing as she chews, crumbs at every bite and hearts rising once the treat is gone.
// The treat in foodMc goes into her mouth, a bite at a time, on the same frames.
#include <cmath>
#include <string>
#include <vector>

#include "art/level1/ui/UiKit.h"
#include "art/level3/Layout.h"
#include "art/level3/Kit.h"
#include "art/level3/Pieces.h"
#include "art/level3/Treats.h"
#include "art/unicorn/Parts.h"
#include "engine/display/Clip.h"

namespace art::level3 {

namespace {

using namespace layout;

constexpr const char* kSceneName = "level3";

// The crumbs of each treat: two colours.
struct Crumbs {
  Color a, b;
};
Crumbs crumbsOf(int treat) {
  switch (treat) {
    case 1: return {Color::hex(0xff5a6e), Color::hex(0xfff1d6)};
    case 2: return {Color::hex(0xff9fd0), pal::maneC};
    case 3: return {Color::hex(0xff4f6d), Color::hex(0xffe08a)};
    case 4: return {Color::hex(0xf2c27a), Color::hex(0xff8fc7)};
    case 5: return {pal::maneA, pal::maneC};
    case kCarrots: return {Color::hex(0xff9a3c), Color::hex(0xffc98a)};
    default: return {Color::hex(0x9ff0cf), Color::hex(0xff9fd0)};
  }
}

// How far frame f is into the chomp of the nearest bite: the mouth opens over the two
// frames before a bite and snaps shut on it.
bool mouthOpen(const EatingClip& e, int f) {
  for (int b : e.bites)
    if (f >= b - 2 && f < b) return true;
  return false;
}

// Her mouth wide open for a bite, over her smile: round, with a little tongue.
void openMouth(const Pen& her) {
  const Path mouth = Path().ellipse(157, -183, 13.5, 10.5);
  her.fill(mouth, Paint::linear({0, -193}, {0, -172}, {{0, Color::hex(0xb23a6a)}, {1, Color::hex(0xe0609f)}}), {pal::ink, 3.5});
  her.fill(Path().ellipse(158, -177, 8, 4.5), Paint::solid(Color::hex(0xff9ac0)));
}

// Once the last bite is down she licks her lips: the tongue peeps out at the corner of
// her smile, sweeps along and goes back.
void licks(const Pen& her, int k) {
  const double t = k / 6.0, out = std::sin(M_PI * t);
  const Pen tip = her.at(160 + 8 * t, -182 + 2 * out).rotated(-20 + 40 * t);
  tip.fill(Path().ellipse(0, 4 * out, 6, 3 + 5 * out), Paint::solid(Color::hex(0xff8fb8)), {pal::ink, 2.5});
  tip.stroke(Path().moveTo(0, 1).lineTo(0, 2 + 5 * out), {withAlpha(Color::hex(0xe0609f), 0.8), 1.6});
}

// Crumbs thrown from her mouth by a bite, `age` frames after it.
void crumbs(const Pen& her, const Crumbs& c, int bite, int age) {
  if (age < 0 || age > 7) return;
  const double t = age / 7.0;
  her.ghost(true);
  for (int i = 0; i < 6; ++i) {
    const double a = -0.9 + 0.42 * i + 0.3 * bite, v = 30 + 6 * ((i * 7 + bite) % 4);
    const double x = kHeldModel.x + std::cos(a) * v * t, y = kHeldModel.y + 6 + std::sin(a) * v * t + 40 * t * t;
    const double r = (5 - 2 * t) * (i % 2 ? 1 : 1.3);
    her.fill(Path().roundRect(x - r, y - r, 2 * r, 2 * r, r * 0.6), Paint::solid(withAlpha(i % 2 ? c.b : c.a, 1 - t * t)),
             {withAlpha(pal::ink, 0.7 * (1 - t)), 1.4});
  }
  her.ghost(false);
}

// Her cheek glows while she chews: strongest just after each bite.
void cheek(const Pen& her, const EatingClip& e, int f) {
  double glow = 0;
  for (int b : e.bites)
    if (f >= b) glow = std::max(glow, 1.0 - (f - b) / 8.0);
  if (glow <= 0) return;
  her.ghost(true);
  her.fill(Path().ellipse(104, -199, 18 + 4 * glow, 10 + 3 * glow),
           Paint::radial({104, -199}, 22, {{0, withAlpha(Color::hex(0xff7fb0), 0.55 * glow)}, {1, withAlpha(pal::blush, 0)}}));
  her.ghost(false);
}

// Once the treat is gone: hearts and twinkles rise from her head.
void delight(const Pen& her, int f, int last) {
  const double t = (f - last) / double(kEatFrames - last);
  if (t <= 0 || t >= 1) return;
  const Color colours[] = {pal::maneA, Color::hex(0xff6fae), pal::maneB};
  for (int i = 0; i < 3; ++i) {
    const double k = std::clamp(t * 1.3 - i * 0.15, 0.0, 1.0);
    if (k <= 0 || k >= 1) continue;
    const double x = 150 + i * 26 + 8 * std::sin(k * 6 + i), y = -250 - 90 * k;
    const Pen q = her.at(x, y).scaled(0.6 + 0.5 * std::sin(M_PI * std::min(1.0, k * 1.6)));
    level1::ui::glossyHeart(q, 0, 0, 12, colours[i]);
  }
  level1::ui::twinkle(her, 208, -236 - 30 * t, 9 * std::sin(M_PI * t), pal::gold, true);
  level1::ui::twinkle(her, 128, -268 - 20 * t, 7 * std::sin(M_PI * t), pal::white, true);
}

void paintEating(const Pen& p, const EatingClip& e, int f) {
  if (f >= kEatFrames) return;  // done: she is herself again
  const Pen her = p.at(kModel.x - kEatX, kModel.y).scaled(kModelScale);
  cheek(her, e, f);
  if (mouthOpen(e, f)) openMouth(her);
  const int lick = f - e.bites[3];
  if (lick >= 2 && lick <= 8) licks(her, lick - 2);
  const Crumbs c = crumbsOf(e.treat);
  for (int i = 0; i < 4; ++i) crumbs(her, c, i, f - e.bites[i]);
  delight(her, f, e.bites[3] + 1);
}

// The served treat, held at her mouth: whole, then smaller after every bite as it goes in,
// gone after the fourth.
void paintServed(const Pen& her, const EatingClip& e, int f) {
  int eaten = 0;
  for (int b : e.bites) eaten += f >= b;
  if (eaten >= 4) return;
  const double size = 0.62 * (1 - 0.2 * eaten);
  // it comes to her mouth over the first frames, and dips as she bites
  const double arrive = std::min(1.0, f / 4.0), dip = mouthOpen(e, f + 1) ? -2 : 0;
  const double x = kHeldModel.x + 10 * (1 - arrive) - 9 * eaten, y = kHeldModel.y + 4 + dip;
  const Pen held = her.at(x, y).scaled(size).rotated(-8);
  if (e.treat == kCarrots)
    drawCarrotCoins(held, 1);  // the coins from the bowl, a mouthful
  else
    drawTreat(held, e.treat);
}

eng::SymbolPtr eatingClip(const EatingClip& e) {
  auto s = eng::Symbol::make(std::string("EatingClip_") + e.label, kEatFrames);
  paintFrames(*s, [e](const Pen& p, int f) { paintEating(p, e, f); });
  for (int b : e.bites) s->alsoScript(b, [](eng::Clip& c) { c.callInScene(kSceneName, "eatsound"); });
  const std::string step = e.step;
  s->alsoScript(kEatFrames, [step](eng::Clip& c) {
    c.stop();
    c.callInScene(kSceneName, step);
  });
  s->pointer(false, false);
  return s;
}

eng::SymbolPtr servedTreat(const EatingClip& e) {
  auto s = eng::Symbol::make(std::string("ServedTreat") + std::to_string(e.foodFrame), kEatFrames);
  paintFrames(*s, [e](const Pen& p, int f) { paintServed(p, e, f); });
  s->stopAt(kEatFrames);
  s->pointer(false, false);
  return s;
}

}  // namespace

const std::vector<EatingClip>& eatingTable() {
  static const std::vector<EatingClip> t = {
      {"a1", {5, 11, 19, 27}, "funUU5", 3, 7},         {"a2", {5, 11, 19, 27}, "funUU6", 5, 4},
      {"a3", {4, 10, 17, 25}, "funUU9", 2, 2},         {"a5", {5, 11, 19, 27}, "funUU10", 4, 6},
      {"a6", {5, 11, 19, 27}, "funUU24", kCarrots, 8}, {"a7", {5, 11, 19, 27}, "funUU27", 1, 3},
      {"a8", {5, 11, 19, 27}, "funUU28", 7, 5},        {"a9", {5, 11, 19, 27}, "funUU31", 4, 9},
      {"a10", {5, 11, 19, 27}, "funUU32", 1, 10},      {"a11", {5, 11, 19, 27}, "funUU35", 5, 11},
  };
  return t;
}

}  // namespace art::level3

namespace art::level3 {

eng::SymbolPtr eatingClips() {
  static const eng::SymbolPtr s = [] {
    const auto& table = eatingTable();
    auto l = eng::Symbol::make("EatingClips", int(table.size()) + 1);
    for (size_t i = 0; i < table.size(); ++i) {
      const int f = int(i) + 2;
      l->label(f, table[i].label);
      l->place("eat", eatingClip(table[i]), eng::at(0, 0).only(f));
      l->stopAt(f);
    }
    l->stopAt(1);
    l->pointer(false, false);
    return eng::SymbolPtr(l);
  }();
  return s;
}

eng::SymbolPtr foodAtMouth() {
  static const eng::SymbolPtr s = [] {
    auto food = eng::Symbol::make("FoodAtMouth", 11);
    for (const EatingClip& e : eatingTable()) food->place("bite", servedTreat(e), eng::at(0, 0).only(e.foodFrame));
    food->stopAt(1);
    food->pointer(false, false);
    return eng::SymbolPtr(food);
  }();
  return s;
}

}  // namespace art::level3
