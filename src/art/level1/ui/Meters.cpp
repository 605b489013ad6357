// The progress meters ldM1..ldM14 in `loaderClip`: a rainbow that rises in a rounded tube,
// one frame per counted rub, up to the gold star at its top. Each frame's picture is built
// the first time it is shown and kept.
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "art/level1/ui/Pieces.h"
#include "art/level1/ui/UiKit.h"
#include "engine/display/Clip.h"
#include "engine/display/FrameStore.h"

namespace art::level1::ui {

namespace pal = art::palette;

namespace {

// The sparkle sounds while a meter fills, and the extra ones of the 200-frame meters.
constexpr int kSoundFrames[] = {5, 15, 25, 35, 45, 55, 65, 75, 85, 94, 103, 114, 125, 135, 147, 156, 166, 174};
constexpr int kLongSoundFrames[] = {180, 186, 193};
constexpr int kSilentMeter = 13;  // the tail dryer's meter: no sounds, it ends the use itself

constexpr double kW = 46, kTop = -96, kBottom = 100, kTubeR = kW / 2;
constexpr double kStarY = kTop - 16, kStarR = 30;
constexpr double kFillTop = kTop + 8, kFillBottom = kBottom - 5;

Path tube() { return Path().roundRect(-kTubeR, kTop, kW, kBottom - kTop, kTubeR); }

Paint rainbow() {
  return Paint::linear({0, kFillBottom}, {0, kFillTop},
                       {{0, pal::maneA}, {0.22, Color::hex(0xffb38a)}, {0.42, pal::maneD}, {0.6, Color::hex(0x9be3a5)},
                        {0.8, pal::maneC}, {1, pal::maneB}});
}

// What changes from frame to frame: the trough and the rainbow at its level.
eng::DrawingPtr fillPicture(int frame, int frames) {
  const double t = frames > 1 ? double(frame - 1) / (frames - 1) : 1;
  auto d = eng::Drawing::make();
  d->fill(tube(), vertical(kTop, kBottom, Color::hex(0xe6d8f2), Color::hex(0xf7f0fc)));
  d->fill(Path().roundRect(-kTubeR + 5, kTop + 5, kW - 10, 20, 10), Paint::solid(withAlpha(pal::ink, 0.08)));
  if (t > 0) {
    const double inner = kTubeR - 6;
    const double h = std::max((kFillBottom - kFillTop) * t, 2 * inner * std::min(1.0, t * 8));
    const double y = kFillBottom - h;
    d->fill(Path().roundRect(-inner, y, 2 * inner, h, std::min(inner, h / 2)), rainbow());
    d->fill(Path().roundRect(-inner + 5, y + 4, 7, std::max(0.0, h - 14), 3.5), Paint::solid(withAlpha(pal::white, 0.45)));
    if (t < 1) twinkle(Pen(*d), inner * 0.35, y + 6, 6, pal::white);
  }
  if (frame == frames) {
    // full: the star bursts with light
    d->ghost(true);
    for (int i = 0; i < 10; ++i) {
      const double a = i * M_PI / 5;
      if (std::sin(a) > 0.2) continue;  // none down into the tube
      const double x0 = std::cos(a) * (kStarR + 4), y0 = kStarY + std::sin(a) * (kStarR + 4);
      const double x1 = std::cos(a) * (kStarR + 18), y1 = kStarY + std::sin(a) * (kStarR + 18);
      d->stroke(Path().moveTo(x0, y0).lineTo(x1, y1), {withAlpha(pal::gold, 0.9), 5});
    }
    d->fill(Path().circle(0, kStarY, kStarR + 10), Paint::radial({0, kStarY}, kStarR + 10, {{0, withAlpha(pal::gold, 0.6)}, {1, withAlpha(pal::gold, 0)}}));
    d->ghost(false);
  }
  return d;
}

// What never changes, over the fill: the tube's rim and gloss, the heart and the star.
eng::SymbolPtr meterFront() {
  static const eng::SymbolPtr s = [] {
    auto d = eng::Drawing::make();
    d->stroke(tube(), {pal::white, 9});
    d->stroke(tube(), {pal::ink, pal::outline});
    d->stroke(Path().moveTo(-kTubeR + 8, kTop + 40).lineTo(-kTubeR + 8, kBottom - 26), {withAlpha(pal::white, 0.7), 4});
    for (int i = 1; i < 4; ++i) {
      const double y = kFillBottom - (kFillBottom - kFillTop) * i / 4;
      d->stroke(Path().moveTo(kTubeR - 12, y).lineTo(kTubeR - 5, y), {withAlpha(pal::ink, 0.35), 3});
    }
    Pen p(*d);
    glossyHeart(p, 0, kBottom + 6, 15, pal::maneA);
    goldStar(p, 0, kStarY, kStarR);
    auto f = eng::Symbol::make("MeterFront");
    f->draw(d);
    f->pointer(false, false);
    return f;
  }();
  return s;
}

// The fill's pictures, painted when shown under the shared frame budget and shared by
// every meter of that length.
std::function<eng::DrawingPtr(int)> paintedFill(int frames) {
  static std::map<int, std::shared_ptr<eng::PaintedFrames>> byLength;
  auto& painted = byLength[frames];
  if (!painted)
    painted = std::make_shared<eng::PaintedFrames>(frames, [frames](eng::Drawing& d, int f) { d.add(*fillPicture(f, frames)); });
  return [painted](int f) { return painted->at(f); };
}

eng::SymbolPtr buildMeter(int k) {
  const int frames = meterFrames(k);
  auto m = eng::Symbol::make("Meter" + std::to_string(k), frames);
  m->drawBy(paintedFill(frames));
  m->place("front", meterFront());
  m->stopAt(1);
  if (k == kSilentMeter) {
    m->script(frames, [](eng::Clip& c) {
      c.stop();
      c.callInScene("level1", "funAA84");
    });
  } else {
    auto spray = [](eng::Clip& c) { c.callInScene("level1", "spraysound"); };
    for (int f : kSoundFrames) m->alsoScript(f, spray);
    if (frames >= 200)
      for (int f : kLongSoundFrames) m->alsoScript(f, spray);
    m->stopAt(frames);
  }
  m->pointer(false, false);
  return m;
}

}  // namespace

int meterFrames(int k) { return k == 1 ? 180 : 200; }

eng::SymbolPtr meter(int k) {
  static const auto all = [] {
    std::vector<eng::SymbolPtr> v;
    for (int i = 1; i <= kMeters; ++i) v.push_back(buildMeter(i));
    return v;
  }();
  return all[(k >= 1 && k <= kMeters) ? k - 1 : 0];
}

eng::SymbolPtr meterHolder() {
  static const eng::SymbolPtr s = [] {
    auto h = eng::Symbol::make("MeterHolder", kMeters + 1);
    for (int k = 1; k <= kMeters; ++k) h->place("ldM" + std::to_string(k), meter(k), eng::at(0, 0).only(k + 1));
    h->stopAt(1);
    h->pointer(false, false);
    return h;
  }();
  return s;
}

}  // namespace art::level1::ui
