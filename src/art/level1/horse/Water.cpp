// The water clips, 800 frames in four stages of 200, one frame per rub:
//   1-200   the shower: drops patter on one after another and run down, trickles grow,
//           the coat turns glossy wet;
//   200-400 under the lather: the coat stays wet, the water slows and thins out;
//   400-600 the rinse: the water runs fast and full again;
//   600-800 the towel: drops and trickles dry up one by one, the gloss fades, the coat
//           twinkles clean.
// waterMc lies on the body; waterr (TailClips.cpp) on the tail.
#include <algorithm>
#include <cmath>
#include <vector>

#include "art/level1/horse/Clips.h"
#include "art/level1/horse/Kit.h"
#include "art/style/Palette.h"

namespace art::level1::horse {

namespace {

namespace pal = art::palette;
using eng::at;
using eng::Paint;
using eng::Path;

constexpr int kWaterFrames = 800, kStage = 200;

struct WaterLook {
  double glaze;    // wet gloss 0..1
  double drops;    // share of the drops that show
  double speed;    // how fast they run
  double trickle;  // length of the trickles 0..1
  double twinkle;  // clean sparkles 0..1
  double shower;   // water falling onto her from above 0..1
};

WaterLook lookAt(int f) {
  if (f <= kStage) {
    const double u = (f - 1) / double(kStage - 1);
    return {0.9 * u, u, 1.3, ramp(u, 0.1, 0.9), 0, 1 - ramp(u, 0.9, 1)};
  }
  if (f <= 2 * kStage) {
    const double v = (f - kStage) / double(kStage);
    return {0.9 - 0.2 * v, 1 - 0.65 * v, 1.3 - 0.9 * v, 1 - 0.6 * v, 0, 0};
  }
  if (f <= 3 * kStage) {
    const double w = (f - 2 * kStage) / double(kStage);
    return {0.7 + 0.3 * w, 0.35 + 0.65 * w, 2.0, 0.4 + 0.6 * ramp(w, 0, 0.5), 0, 1 - ramp(w, 0.9, 1)};
  }
  const double z = (f - 3 * kStage) / double(kStage);
  return {1 - z, 1 - z, 0.5, 1 - ramp(z, 0, 0.85), ramp(z, 0.55, 1), 0};
}

// The box of each glaze patch, for its gradient: the same on every frame.
std::vector<eng::Rect> glazeBoxes(const Washable& w) {
  std::vector<eng::Rect> out;
  for (const Path& g : w.glaze) out.push_back(eng::Drawing().fill(g, Paint::solid(pal::white)).bounds());
  return out;
}

void drawWater(const Washable& w, const std::vector<eng::Rect>& glazeBox, eng::Drawing& d, int f) {
  const Pen p(d);
  const WaterLook k = lookAt(f);
  if (k.glaze > 0.01) {
    for (size_t i = 0; i < w.glaze.size(); ++i) {
      const Path& g = w.glaze[i];
      const eng::Rect& b = glazeBox[i];
      p.fill(g, Paint::linear(
                    {b.x0, b.y0}, {b.x0, b.y1},
                    {{0, withAlpha(pal::maneC, 0.34 * k.glaze)}, {1, withAlpha(pal::infoDeep, 0.16 * k.glaze)}}));
    }
  }
  // trickles from the top, each with a bead of water running down it
  Path trickles, drops, glints;
  const int m = int(w.streams.size());
  // a drop is a move, four curves and a close, as is its glint; a trickle a move and three curves
  drops.reserve(6 * (w.spots.size() + size_t(m)));
  glints.reserve(6 * (w.spots.size() + size_t(m)));
  trickles.reserve(4 * size_t(m));
  for (int j = 0; j < m && w.trickles; ++j) {
    const double len = 52 * w.size * std::clamp(k.trickle * 1.6 - 0.6 * j / std::max(1, m - 1), 0.0, 1.0);
    if (len < 3) continue;
    addTrickle(trickles, w.streams[size_t(j)], len, w.seed + j);
    const double run = std::fmod(f * 3.1 * k.speed + 37 * j, len);
    addDrop(drops, glints, w.streams[size_t(j)] + Point{0, run}, 13 * w.size);
  }
  // drops pattering on and running down a little way before the next takes over
  const int n = int(w.spots.size());
  const int shown = std::clamp(int(std::ceil(k.drops * n)), 0, n);
  for (int i = 0; i < shown; ++i) {
    const double phase = 26 * noise(w.seed, i);
    const double t = std::fmod(f * k.speed + phase, 26.0) / 26.0;  // 0..1 along its run
    const double size = (13 + 6 * noise(w.seed, 40 + i)) * w.size * (t < 0.85 ? 1 : (1 - t) / 0.15 + 0.2);
    addDrop(drops, glints, w.spots[size_t(i)] + Point{0, -6 + 18 * t}, size);
  }
  if (k.shower > 0.02 && f > 1) {  // streaks of the shower falling onto the top
    Path rain;
    for (int j = 0; j < m; ++j) {
      for (int r = 0; r < 2; ++r) {
        const Point top = w.streams[size_t(j)];
        const double y = top.y - 74 + std::fmod(f * 7.0 + 29 * j + 37 * r, 64.0);
        const double x = top.x + 6 * (noise(w.seed + 3, j * 2 + r) - 0.5);
        rain.moveTo(x, y).lineTo(x - 2, y + 16 * w.size);
      }
    }
    p.stroke(rain, {withAlpha(pal::infoDeep, 0.5 * k.shower), 6});
    p.stroke(rain, {withAlpha(pal::maneC, 0.95 * k.shower), 4});
    p.stroke(rain, {withAlpha(pal::white, 0.9 * k.shower), 1.4});
  }
  drawTrickles(p, trickles, 1);
  drawDrops(p, drops, glints, 1);
  if (k.twinkle > 0.01) {
    for (int i = 0; i < std::min(n, 5); ++i) {
      const double grow = ramp(k.twinkle, i * 0.15, i * 0.15 + 0.4);
      drawSparkle(p, w.spots[size_t(n - 1 - i)], 12 * w.size * grow, grow, i % 2 ? pal::action : pal::gold);
    }
  }
}

}  // namespace

eng::SymbolPtr waterClip(std::string className, const Washable& w, std::array<const char*, 4> hooks) {
  auto s = eng::Symbol::make(className, kWaterFrames);
  s->drawBy([w, boxes = glazeBoxes(w)](eng::Drawing& d, int f) { drawWater(w, boxes, d, f); }, kWaterFrames);
  s->place("area", touchArea(className + "Area", w.area), at(0, 0).hidden());
  s->stopAt(1);
  for (int k = 0; k < 4; ++k) {
    if (hooks[size_t(k)])
      stopAndCall(*s, (k + 1) * kStage, hooks[size_t(k)]);
    else
      s->stopAt((k + 1) * kStage);
  }
  return s;
}

eng::SymbolPtr bodyWater() {
  static const eng::SymbolPtr made = waterClip("WashBodyWater", bodyWash(), {"funAA23", nullptr, "funAA28", "funAA32"});
  return made;
}

}  // namespace art::level1::horse
