// The tools in the hand: cursor frames 2..22, each tool big and tilted with its working tip
// on the cursor's origin, where the hot spot `hitMc` sits.
#include <array>
#include <cmath>
#include <map>

#include "art/level1/ui/Level1Ui.h"
#include "art/level1/ui/ToolIcons.h"
#include "art/level1/ui/UiKit.h"

namespace art::level1::ui {

namespace pal = art::palette;

namespace {

constexpr int kFirst = 2, kLast = 22;
constexpr int kStrokeFrame = 15, kBrushFrame = 4, kScissorFrame = 7;
constexpr int kCombFrames[] = {6, 14, 22};
constexpr double kHeld = 1.3;  // a held tool is 130 units across its box

struct Pose {
  int frame;
  Tool tool;
  double deg;
};
// The tool of every cursor frame, the order of the uses; 4 and 7 are drawn by their clips.
constexpr Pose kPoses[] = {
    {2, Tool::Magnifier, -8}, {3, Tool::Tweezers, 28}, {5, Tool::Spray, -4},  {6, Tool::Comb, 14},
    {8, Tool::Shower, 0},     {9, Tool::Shampoo, 150}, {10, Tool::Sponge, -10}, {11, Tool::Shower, 0},
    {12, Tool::Towel, -10},   {13, Tool::Dryer, -4},  {14, Tool::Comb, 14},   {16, Tool::Shower, 0},
    {17, Tool::Shampoo, 150}, {18, Tool::Sponge, -10}, {19, Tool::Shower, 0},  {20, Tool::Towel, -10},
    {21, Tool::Dryer, -4},    {22, Tool::Comb, 14},
};
constexpr double kBrushDeg = 32;
constexpr double kScissorDeg = -32;

eng::DrawingPtr heldTool(const Pose& pose) {
  auto d = eng::Drawing::make();
  const Pen p = heldPen(Pen(*d), pose.tool, kHeld, pose.deg);
  drawTool(p, pose.tool);
  switch (pose.tool) {
    case Tool::Spray: drawMist(p.at(-38, -27)); break;
    case Tool::Dryer: drawAirPuffs(p.at(-56, -20)); break;
    case Tool::Shampoo:
      Sketch(p).shape(Path().circle(0, -56, 4.5), glossy({0, -56}, 4.5, pal::action)).draw();
      break;
    default: break;
  }
  return d;
}

// The stroke cursor: a small golden twinkle on the fingertip (the pointer stays shown).
eng::DrawingPtr strokeSparkle() {
  auto d = eng::Drawing::make();
  d->ghost(true);
  d->fill(Path().circle(0, 0, 16), Paint::radial({0, 0}, 16, {{0, withAlpha(pal::gold, 0.55)}, {1, withAlpha(pal::gold, 0)}}));
  Pen p(*d);
  twinkle(p, 0, 0, 11, pal::gold, true);
  twinkle(p, 13, -11, 4.5, pal::white, true);
  return d;
}

const std::array<eng::DrawingPtr, kLast + 1>& pictures() {
  static const auto all = [] {
    std::array<eng::DrawingPtr, kLast + 1> a{};
    std::map<std::pair<Tool, double>, eng::DrawingPtr> made;  // one picture per tool pose
    for (const Pose& pose : kPoses) {
      auto& d = made[{pose.tool, pose.deg}];
      if (!d) d = heldTool(pose);
      a[pose.frame] = d;
    }
    a[kStrokeFrame] = strokeSparkle();
    return a;
  }();
  return all;
}

eng::SymbolPtr cursorStill(const char* name, eng::DrawingPtr d) {
  auto s = eng::Symbol::make(name);
  s->draw(std::move(d));
  s->pointer(false, false);
  return s;
}

// `kk`: frame 1 the comb at rest (nothing added), frame 2 sparkles dancing on its teeth.
eng::SymbolPtr combSparkles() {
  static const eng::SymbolPtr s = [] {
    auto k = eng::Symbol::make("CombSparkles", 2);
    auto d = eng::Drawing::make();
    d->ghost(true);
    Pen p(*d);
    twinkle(p, -22, 8, 9, pal::white, true);
    twinkle(p, 20, -2, 7, pal::gold, true);
    twinkle(p, 4, 18, 6, pal::white, true);
    twinkle(p, -6, -8, 4, pal::gold, false);
    glossyHeart(p, 30, 16, 5, pal::maneA);
    glossyHeart(p, -34, -6, 4, pal::maneB);
    k->drawFrames({nullptr, d});
    k->stopAt(1);
    k->stopAt(2);
    k->pointer(false, false);
    return k;
  }();
  return s;
}

// `dragani3`: the dust brush; played from frame 2 it swishes and puffs, back to rest on 1.
// Brush and puffs are one drawing a frame, so the swish builds no clips while it plays.
eng::SymbolPtr brushSwish() {
  static const eng::SymbolPtr s = [] {
    constexpr int kFrames = 10;
    const auto brushAt = [](eng::Drawing& d, double swing) {
      drawTool(heldPen(Pen(d).rotated(swing), Tool::DustBrush, kHeld, kBrushDeg), Tool::DustBrush);
    };
    auto a = eng::Symbol::make("DustBrushSwish", kFrames);
    auto rest = eng::Drawing::make();
    brushAt(*rest, 0);
    std::vector<eng::DrawingPtr> frames{rest};
    for (int f = 2; f <= kFrames; ++f) {
      const double t = double(f - 2) / (kFrames - 2);
      auto d = eng::Drawing::make();
      d->ghost(true);
      const double r = 8 + 18 * t, fade = 0.85 * (1 - t);
      const Color dust = withAlpha(Color::hex(0xd8cbe4), fade);
      for (int i = 0; i < 3; ++i) {
        const double ang = -2.4 + i * 0.9, dist = 10 + 22 * t;
        d->fill(Path().circle(dist * std::cos(ang), 6 + dist * std::sin(ang) * 0.5, r * (0.6 + 0.2 * i)), Paint::solid(dust),
                {withAlpha(pal::inkSoft, fade * 0.6), 2});
      }
      twinkle(Pen(*d), -24 * t, -6 - 10 * t, 6 * (1 - t) + 2, withAlpha(pal::white, 1 - t));
      d->ghost(false);
      brushAt(*d, 16 * std::sin(M_PI * 2 * (f - 1) / (kFrames - 1)));
      frames.push_back(d);
    }
    a->drawFrames(frames);
    a->stopAt(1);
    a->pointer(false, false);
    return a;
  }();
  return s;
}

// `sciM`: the scissors; played from frame 2 the blades close with a snip and open again.
eng::SymbolPtr scissorSnip() {
  static const eng::SymbolPtr s = [] {
    constexpr double kOpen[] = {kScissorOpenDeg, 8, 3, 0.5, 0.5, 4, 8, 11, kScissorOpenDeg};
    constexpr int kFrames = 9;
    auto half = [](bool first, const char* name) {
      auto d = eng::Drawing::make();
      drawScissorHalf(Pen(*d).scaled(kHeld), first);
      return cursorStill(name, d);
    };
    auto first = half(true, "ScissorHalfA"), second = half(false, "ScissorHalfB");
    auto pivotPic = eng::Drawing::make();
    drawScissorPivot(Pen(*pivotPic).scaled(kHeld));
    auto pivot = cursorStill("ScissorPivot", pivotPic);
    auto burstPic = eng::Drawing::make();
    burstPic->ghost(true);
    twinkle(Pen(*burstPic), 0, 0, 13, pal::white, true);
    twinkle(Pen(*burstPic), -14, -10, 6, pal::gold, true);
    twinkle(Pen(*burstPic), 12, -12, 5, pal::gold, true);
    auto burst = cursorStill("SnipBurst", burstPic);

    // the pivot sits behind the cutting point along the scissors' axis
    const Point tip = toolTip(Tool::Scissors);
    const double back = (kScissorPivotY - tip.y) * kHeld, rad = kScissorDeg * M_PI / 180;
    const double px = -back * std::sin(rad), py = back * std::cos(rad);
    auto a = eng::Symbol::make("ScissorSnip", kFrames);
    for (int f = 1; f <= kFrames; ++f) {
      const double open = kOpen[f - 1];
      a->place("bladeB", second, eng::at(px, py).only(f).rot(kScissorDeg + open));
      a->place("bladeA", first, eng::at(px, py).only(f).rot(kScissorDeg - open));
      a->place("pivot", pivot, eng::at(px, py).only(f));
      if (f >= 4 && f <= 6) a->place("snip", burst, eng::at(0, 0).only(f).scale(f == 5 ? 1.2 : 0.8));
    }
    a->stopAt(1);
    a->pointer(false, false);
    return a;
  }();
  return s;
}

}  // namespace

void addLevel1CursorFrames(eng::Symbol& cursor) {
  if (cursor.frames < kLast) cursor.frames = kLast;
  auto before = cursor.drawing;
  cursor.drawing = [before](int f) -> eng::DrawingPtr {
    if (f >= kFirst && f <= kLast) return pictures()[f];
    return before ? before(f) : nullptr;
  };
  for (int f : kCombFrames) cursor.place("kk", combSparkles(), eng::at(0, 0).only(f));
  cursor.place("dragani3", brushSwish(), eng::at(0, 0).only(kBrushFrame));
  cursor.place("sciM", scissorSnip(), eng::at(0, 0).only(kScissorFrame));
}

}  // namespace art::level1::ui
