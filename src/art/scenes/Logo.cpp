// The studio logo: a rainbow draws itself, clouds puff up at its feet, a heart pops beneath
// it and "Sparkle Studio" bounces in among twinkles; then it all fades into the pastel curtain
// that the title's reveal opens. At frame 88 it holds and moves the main timeline on.
#include <cmath>

#include "art/scenes/BubbleText.h"
#include "engine/display/Stage.h"
#include "art/scenes/Curtain.h"
#include "art/scenes/Scenes.h"

namespace art::scenes {

namespace {

constexpr int kLogoN = kLogoFrames;
constexpr double kBowX = 400, kBowY = 330, kBowR = 200, kBand = 17;

DrawingPtr background() {
  auto d = Drawing::make();
  // The stage and no more: the letterbox shows nothing past it, and the first frame paints it.
  d->fill(Path().rect(0, 0, kW, kH),
          Paint::radial({400, 280}, 560, {{0, Color::hex(0xfffafd)}, {0.55, Color::hex(0xfde8f4)},
                                          {1, Color::hex(0xf3d6f0)}}));
  // A few soft dots, like confetti far away.
  const Point dots[] = {{90, 90}, {700, 120}, {140, 470}, {660, 500}, {250, 60}, {560, 560}, {740, 320}, {60, 300}};
  const Color tones[] = {palette::maneA, palette::maneC, palette::maneB, palette::maneD};
  int i = 0;
  for (const Point& p : dots) d->fill(Path().circle(p.x, p.y, 10 + (i % 3) * 4), solid(fade(tones[i % 4], 0.28))), ++i;
  return d;
}

DrawingPtr bow(int f) {
  const double t = easeOut(span(f, 4, 32));
  if (t <= 0) return nullptr;
  auto d = Drawing::make();
  rainbow(*d, kBowX, kBowY, kBowR, kBand, 180, 180 + 180 * t);
  return d;
}

DrawingPtr clouds(int f) {
  const double l = backOut(span(f, 24, 34)), r = backOut(span(f, 28, 38));
  if (l <= 0 && r <= 0) return nullptr;
  auto d = Drawing::make();
  const Stroke o = {fade(palette::ink, 0.6), 3.5};
  if (l > 0) cloud(*d, kBowX - kBowR + 44, kBowY + 38, 170 * l, o);
  if (r > 0) cloud(*d, kBowX + kBowR - 44, kBowY + 38, 170 * r, o);
  return d;
}

DrawingPtr heart(int f) {
  double k = backOut(span(f, 34, 46), 2.4);
  if (k <= 0) return nullptr;
  if (f > 56) k *= 1 + 0.08 * std::max(0.0, std::sin(2 * M_PI * (f - 56) / 16.0));
  auto d = Drawing::make();
  const double cx = kBowX, cy = kBowY - 36, s = 66 * k;
  d->ghost(true);
  d->fill(Path().heart(cx, cy + 6, s), solid(palette::shadow));
  d->ghost(false);
  d->fill(Path().heart(cx, cy, s), glow(cx, cy, s, palette::maneA), ink(4.5));
  d->stroke(Path().arc(cx - s * 0.5, cy - s * 0.38, s * 0.26, rad(190), rad(280)), {fade(palette::white, 0.85), s * 0.12});
  return d;
}

DrawingPtr name(int f) {
  const double a = backOut(span(f, 44, 56), 2.2), b = backOut(span(f, 50, 62), 2.2);
  if (a <= 0) return nullptr;
  auto d = Drawing::make();
  const auto& rb = rainbowBands();
  BubbleText big;
  big.size = 88 * a;
  big.bob = 3 * a;
  big.fills = {palette::maneA, rb[1], palette::gold, palette::go, palette::maneC, palette::maneB, palette::maneA};
  big.rings = {{palette::ink, 30 * a}, {palette::white, 22 * a}, {palette::ink, 8 * a}};
  big.shadow = 5 * a;
  drawBubbleText(*d, "Sparkle", 400, 476 + 26 * (1 - a), big);
  if (b > 0) {
    BubbleText small;
    small.size = 54 * b;
    small.fills = {palette::white};
    small.rings = {{palette::ink, 23 * b}, {palette::maneB, 16 * b}, {palette::ink, 6 * b}};
    small.shadow = 4 * b;
    drawBubbleText(*d, "Studio", 400, 542 + 16 * (1 - b), small);
  }
  return d;
}

DrawingPtr twinkles(int f) {
  if (f < 46) return nullptr;
  struct Spot { double x, y, r; int phase; Color c; };
  const Spot spots[] = {{192, 190, 16, 0, palette::maneD}, {610, 176, 18, 7, palette::white},
                        {300, 110, 12, 12, palette::maneC}, {520, 100, 14, 4, palette::maneA},
                        {140, 400, 13, 16, palette::white}, {668, 396, 15, 10, palette::maneD},
                        {400, 84, 11, 19, palette::white}, {560, 240, 10, 2, palette::maneB}};
  auto d = Drawing::make();
  for (const Spot& s : spots) {
    const int local = (f - 46 + s.phase) % 24;
    const double k = std::sin(M_PI * local / 24.0);
    if (k > 0.05) sparkle(*d, s.x, s.y, s.r * k, s.c);
  }
  return d;
}

// The curtain the logo fades into, as the closed reveal shows it: the plain cloth, which the
// window fills without a picture, and its little hearts over it, one small picture placed at
// each; all faded by the alpha of their placements, so the fade repaints nothing.
void placeVeil(eng::Symbol& logo) {
  auto cloth = Drawing::make();
  curtainPiece(*cloth, clothBox(), 0, 0, 400, 320, true);
  const eng::SymbolPtr veil = picture("LogoVeil", cloth);
  auto heartDrawing = Drawing::make();
  clothHeartAt(*heartDrawing, 0, 0);
  const eng::SymbolPtr heart = picture("LogoVeilHeart", heartDrawing);
  const std::vector<Point> hearts = clothHeartCentres();
  for (int f = 76; f < kLogoAdvanceFrame; ++f) {
    const double a = smoothstep(span(f, 76, kLogoAdvanceFrame));
    if (a <= 0) continue;
    logo.place("veil", veil, eng::at(0, 0).only(f).fade(a));
    for (const Point& h : hearts) logo.place("veilHeart", heart, eng::at(h.x, h.y).only(f).fade(a));
  }
  logo.place("veil", veil, eng::at(0, 0).frames(kLogoAdvanceFrame, 0));
  for (const Point& h : hearts) logo.place("veilHeart", heart, eng::at(h.x, h.y).frames(kLogoAdvanceFrame, 0));
}

}  // namespace

eng::SymbolPtr studioLogo() {
  static const eng::SymbolPtr s = [] {
    auto logo = eng::Symbol::make("StudioLogo", kLogoN);
    logo->draw(background());
    logo->place("bow", animated("LogoRainbow", kLogoN, bow, 32));
    logo->place("clouds", animated("LogoClouds", kLogoN, clouds, 38));
    logo->place("heart", animated("LogoHeart", kLogoN, heart));
    logo->place("name", animated("LogoName", kLogoN, name, 62));
    logo->place("twinkles", animated("LogoTwinkles", kLogoN, twinkles));
    placeVeil(*logo);
    logo->pointer(false, false);
    logo->script(kLogoAdvanceFrame, [](eng::Clip& c) {
      c.stop();
      c.stage().root().nextFrame();
    });
    return eng::SymbolPtr(logo);
  }();
  return s;
}

}  // namespace art::scenes
