// The overlay between activities: a pastel cloud curtain drops over the stage with a rainbow,
// a bouncing heart and a rainbow bar that fills up; then it asks for the interstitial and
// ends itself.
//
// Built for cheap redraws: the curtain, the heart and the little hearts and sparkles are
// fixed pictures moved by their placements frame by frame; only the rainbow while it sweeps
// in and the small bar while it fills differ from frame to frame. Every picture is built
// once, with the symbol. The curtain's sheet is opaque, so once down it hides all beneath it
// and is copied rather than blended; it is two bands, and its cloud puffs a picture of their own.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "art/ui/ButtonKit.h"
#include "art/ui/Icon.h"
#include "art/ui/PanelKit.h"
#include "art/ui/Ui.h"
#include "engine/display/Clip.h"

namespace art::ui {

using eng::Paint;
using eng::Path;

namespace {

constexpr int kFrames = 60;
constexpr int kAskAd = 43;
constexpr int kEnd = 53;
constexpr int kDropFrames = 10;              // frames 2..11 bring the curtain down
constexpr int kFillFrom = 10, kFillTo = 50;  // the bar fills over these frames
constexpr double kHeartX = 400, kFloor = 330, kBarY = 505;

const eng::Color kRainbow[] = {palette::maneA, palette::gold, palette::go, palette::maneC, palette::maneB};

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
double overlayRad(double deg) { return deg * M_PI / 180.0; }

double easeOutBack(double t) {
  const double c = 1.6, u = t - 1;
  return 1 + (c + 1) * u * u * u + c * u * u;
}

// How far above its resting place the curtain (and all on it) hangs at frame f.
double dropAt(int f) { return -(1 - easeOutBack(clamp01((f - 1) / double(kDropFrames)))) * 680; }

eng::SymbolPtr still(const std::string& name, eng::DrawingPtr d) {
  auto s = eng::Symbol::make(name);
  s->draw(std::move(d));
  return s;
}

// The curtain at rest: a sheet over the stage whose lower edge, below the stage, is a row of
// cloud puffs that shows while it drops; soft round lights on it.
constexpr double kCurtainEdge = 640;   // the sheet's lower edge, under the puffs
constexpr double kPuffsFrom = 590;     // where the picture of the puffs starts, on the sheet

Paint curtainFront() {
  return Paint::linear({0, kCurtainEdge - 640}, {0, kCurtainEdge},
                       {{0, palette::skyTop}, {0.45, palette::skyBottom}, {1, lighten(palette::maneA, 0.45)}});
}

// The sheet in two bands, each no larger than the output, so each is painted whole the first
// time it shows rather than made again, larger, on every frame of the drop; both are opaque, so
// once down they hide the scene beneath. The lower band overlaps the upper a little and is
// placed above it, so no seam shows between them; the split runs between the lights.
constexpr double kSheetTop = kCurtainEdge - 820, kSheetBottom = kCurtainEdge - 10;
constexpr double kSplit = 260, kOverlap = 2;

eng::SymbolPtr curtainBand(const std::string& name, double top, double bottom) {
  auto d = eng::Drawing::make();
  d->fill(Path().rect(-20, top, 840, bottom - top), curtainFront());
  const double spots[][3] = {{90, 90, 46}, {700, 130, 60}, {160, 420, 34}, {650, 450, 40}, {420, 60, 28}};
  for (auto& s : spots)
    if (s[1] - s[2] >= top && s[1] + s[2] <= bottom)
      d->fill(Path().circle(s[0], s[1], s[2]), Paint::solid(withAlpha(palette::white, 0.28)));
  return still(name, d);
}

// The puffs along the sheet's lower edge, over a strip of the sheet painted alike.
eng::SymbolPtr curtainPuffs() {
  const double edge = kCurtainEdge;
  auto d = eng::Drawing::make();
  Path back = Path().rect(-20, kPuffsFrom, 840, edge - kPuffsFrom);
  for (int i = 0; i <= 12; ++i) back.circle(-35 + i * 70, edge + 12, 44);
  d->fill(back, Paint::solid(lighten(palette::maneB, 0.35)));
  Path front = Path().rect(-20, kPuffsFrom, 840, edge - 10 - kPuffsFrom);
  for (int i = 0; i <= 11; ++i) front.circle(i * 72, edge - 10, 42);
  d->fill(front, curtainFront());
  return still("LoadingCurtainPuffs", d);
}

// The rainbow, swept in from the left by `grow`, with a cloud at each foot, and the bar.
void rainbow(eng::Drawing& d, double cx, double cy, double grow) {
  if (grow <= 0) return;
  const double sweep = 180 * grow;
  const double r0 = 158, band = 15, a0 = overlayRad(180), a1 = overlayRad(180 + sweep);
  auto sector = [&](double ro, double ri) { return Path().arc(cx, cy, ro, a0, a1).arc(cx, cy, ri, a1, a0).close(); };
  for (int i = 0; i < 5; ++i) {
    const double ro = r0 + band / 2 - i * band;
    d.fill(sector(ro, ro - band), Paint::solid(kRainbow[i]));
  }
  d.stroke(sector(r0 + band / 2, r0 + band / 2 - 5 * band), {palette::ink, palette::outline});
  if (sweep > 12)
    d.stroke(Path().arc(cx, cy, r0 - 1, overlayRad(188), overlayRad(180 + std::min(sweep, 60.0))), {withAlpha(palette::white, 0.6), 4});
  auto cloud = [&d](double x, double y) {
    Path p = Path().circle(x - 26, y + 4, 22).circle(x, y - 8, 28).circle(x + 28, y + 4, 21).roundRect(x - 48, y, 96, 26, 13);
    d.fill(p, Paint::solid(palette::ink), {palette::ink, 8});
    d.fill(p, Paint::linear({0, y - 36}, {0, y + 26}, {{0, palette::white}, {1, palette::coatShade}}));
  };
  cloud(cx - (r0 - 2 * band), cy + 6);
  if (grow >= 1) cloud(cx + (r0 - 2 * band), cy + 6);
}

void progressBar(eng::Drawing& d, double cy, double fill) {
  const double w = 380, h = 40, x0 = 400 - w / 2, y0 = cy - h / 2;
  d.ghost(true);
  d.fill(Path().roundRect(x0, y0 + 5, w, h, h / 2), Paint::solid(palette::shadow));
  d.ghost(false);
  d.fill(Path().roundRect(x0, y0, w, h, h / 2), Paint::solid(palette::white), {palette::ink, palette::outline});
  const double in = 7, ih = h - 2 * in, fw = ih + (w - 2 * in - ih) * fill;
  std::vector<eng::GradientStop> stops;
  for (int i = 0; i < 5; ++i) stops.push_back({i / 4.0, kRainbow[i]});
  d.fill(Path().roundRect(x0 + in, y0 + in, fw, ih, ih / 2), Paint::linear({x0, 0}, {x0 + w, 0}, stops));
  d.stroke(Path().moveTo(x0 + in + ih / 2, y0 + in + 6).lineTo(x0 + in + std::max(ih / 2, fw - ih / 2), y0 + in + 6),
           {withAlpha(palette::white, 0.6), 5});
}

// The parts that change from frame to frame, at the curtain's resting place: the rainbow as
// it sweeps in (null before it starts) and the bar.
constexpr int kSweepFrom = 8, kSweepFrames = 16;

eng::SymbolPtr rainbowAt(int f) {
  if (f <= kSweepFrom) return nullptr;
  f = std::min(f, kSweepFrom + kSweepFrames);
  static std::vector<eng::SymbolPtr> made(kSweepFrames + 1);
  eng::SymbolPtr& s = made[size_t(f - kSweepFrom)];
  if (!s) {
    auto d = eng::Drawing::make();
    rainbow(*d, kHeartX, kFloor, clamp01(double(f - kSweepFrom) / kSweepFrames));
    s = still("LoadingRainbow" + std::to_string(f), d);
  }
  return s;
}

eng::SymbolPtr barAt(int f) {
  f = std::clamp(f, kFillFrom, kFillTo);
  static std::vector<eng::SymbolPtr> made(kFillTo - kFillFrom + 1);
  eng::SymbolPtr& s = made[size_t(f - kFillFrom)];
  if (!s) {
    auto d = eng::Drawing::make();
    progressBar(*d, kBarY, double(f - kFillFrom) / (kFillTo - kFillFrom));
    s = still("LoadingMeter" + std::to_string(f), d);
  }
  return s;
}

// The big heart, its tip on its origin so it squashes on the ground.
eng::SymbolPtr heart() {
  const double size = 50, cy = -0.88 * size;
  auto d = eng::Drawing::make();
  d->fill(Path().heart(0, cy, size),
          Paint::radial({-16, cy - 18}, size * 1.3, {{0, lighten(palette::maneA, 0.55)}, {0.5, palette::maneA}, {1, palette::actionDeep}}),
          {palette::ink, palette::outline});
  d->stroke(Path().arc(-20, cy - 14, 14, overlayRad(200), overlayRad(265)), {withAlpha(palette::white, 0.85), 6});
  return still("LoadingHeart", d);
}

eng::SymbolPtr heartShadow() {
  auto d = eng::Drawing::make();
  d->fill(Path().ellipse(0, 0, 48, 9), Paint::solid(eng::Color::hex(0x3a1848, 0.18)));
  return still("LoadingHeartShadow", d);
}

eng::SymbolPtr smallHeart(int i) {
  auto d = eng::Drawing::make();
  d->fill(Path().heart(0, 0, 9 + (i % 3) * 3), Paint::solid(withAlpha(kRainbow[i % 5], 0.75)),
          {withAlpha(palette::white, 0.8), 2});
  return still("LoadingSmallHeart" + std::to_string(i), d);
}

eng::SymbolPtr twinkle() {
  auto d = eng::Drawing::make();
  d->fill(sparkle(0, 0, 10), Paint::solid(palette::gold), {palette::ink, 2.5});
  return still("LoadingTwinkle", d);
}

eng::SymbolPtr burstStar(int i) {
  auto d = eng::Drawing::make();
  d->fill(Path().star(0, 0, 10, 4.5), Paint::solid(kRainbow[i % 5]), {palette::ink, 2});
  return still("LoadingBurst" + std::to_string(i), d);
}

// Everything placed on frame f (the last frame's placements hold to the end).
void placeFrame(eng::Symbol& s, int f) {
  const int last = f == kEnd ? 0 : f;
  auto on = [f, last](double x, double y) { return eng::at(x, y).frames(f, last); };
  const double dy = dropAt(f);
  static const eng::SymbolPtr sheet = curtainBand("LoadingCurtain", kSheetTop, kSplit + kOverlap),
                              sheetLow = curtainBand("LoadingCurtainLow", kSplit, kSheetBottom), puffs = curtainPuffs(),
                              big = heart(), shade = heartShadow(), tw = twinkle();

  s.place("curtain", sheet, on(0, dy));
  s.place("curtainLow", sheetLow, on(0, dy));
  s.place("curtainPuffs", puffs, on(0, dy));
  for (int i = 0; i < 8; ++i) {
    static const double xs[] = {60, 150, 250, 560, 660, 740, 330, 480};
    static const std::vector<eng::SymbolPtr> hearts = [] {
      std::vector<eng::SymbolPtr> v;
      for (int k = 0; k < 8; ++k) v.push_back(smallHeart(k));
      return v;
    }();
    const double y = 640 - std::fmod(f * (5 + i % 3) + i * 83, 700) + dy;
    s.place("float" + std::to_string(i), hearts[i], on(xs[i] + 10 * std::sin(f * 0.25 + i), y));
  }
  if (eng::SymbolPtr arc = rainbowAt(f)) s.place("rainbow", arc, on(0, dy));
  s.place("meter", barAt(f), on(0, dy));

  // The heart bounces on the spot, squashing as it lands.
  const double period = 14, t = std::fmod(f, period) / period;
  const double lift = 70 * std::sin(M_PI * t);
  const double squash = std::max(0.0, 1 - lift / 14);
  const double sh = 1 - lift / 140;
  s.place("heartShadow", shade, on(kHeartX, kFloor + 4 + dy).scale(sh));
  s.place("heart", big, on(kHeartX, kFloor - lift + dy).scale(1 + 0.16 * squash, 1 - 0.18 * squash));

  // Sparkles twinkle around the picture; at the end stars burst out of the full bar.
  const double spots[][2] = {{200, 150}, {610, 120}, {150, 330}, {660, 320}, {260, 470}, {550, 500}, {400, 120}};
  for (int i = 0; i < 7; ++i) {
    const double r = 9 + 6 * std::sin(f * 0.55 + i * 1.7);
    if (r > 3) s.place("twinkle" + std::to_string(i), tw, on(spots[i][0], spots[i][1] + dy).scale(r / 10));
  }
  if (f >= kFillTo) {
    static const std::vector<eng::SymbolPtr> bursts = [] {
      std::vector<eng::SymbolPtr> v;
      for (int k = 0; k < 8; ++k) v.push_back(burstStar(k));
      return v;
    }();
    const double k = clamp01((f - kFillTo) / 4.0);
    for (int i = 0; i < 8; ++i) {
      const double a = overlayRad(i * 45 + 22.5), dist = 30 + 60 * k;
      s.place("burst" + std::to_string(i), bursts[i],
              on(590 + dist * std::cos(a), kBarY + dy + dist * std::sin(a)).scale(1.2 - k * 0.5));
    }
  }
}

}  // namespace

eng::SymbolPtr loadingOverlay() {
  static const eng::SymbolPtr s = [] {
    auto o = eng::Symbol::make("LoadingOverlay", kFrames);
    for (int f = 2; f <= kEnd; ++f) placeFrame(*o, f);
    o->pointer(true, false);
    o->stopAt(1);
    o->script(kAskAd, [](eng::Clip& c) { c.call("showInterstitialAd"); });
    o->script(kEnd, [](eng::Clip& c) {
      c.stop();
      c.setVisible(false);
      c.call("loadingDone");
    });
    return o;
  }();
  return s;
}

}  // namespace art::ui
