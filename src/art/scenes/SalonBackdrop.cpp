// The wash-and-braid salon: a pink bathroom with tiles, a bubbly tub at the left, a round
// mirror and a shelf of shampoos, a bath mat where the unicorn stands. The middle stays clear
// for her and the right for the toolbox.
#include "art/scenes/Indoors.h"
#include "art/scenes/Props.h"
#include "art/scenes/Scenes.h"

namespace art::scenes {

using namespace indoors;

namespace {

// The floor meets the wall just above the unicorn's hooves (she stands at y 406 at home).
constexpr double kSalonFloorY = 398;
constexpr double kTubLift = 54;  // the tub is drawn standing on y 452

void tub(Drawing& d) {
  const Canvas c(d);
  // Foam heaped over the rim.
  cloud(d, 84, 376, 230, ink(3.5), palette::white, Color::hex(0xe8f4ff));
  Path body;
  body.moveTo(-20, 372).lineTo(190, 372).quadTo(196, 372, 194, 382).cubicTo(186, 430, 150, 448, 100, 448)
      .lineTo(-20, 448).close();
  d.fill(body, vertical(372, 448, palette::white, Color::hex(0xe4d3f2)), ink());
  d.fill(Path().roundRect(-20, 364, 218, 16, 8), vertical(364, 380, palette::white, Color::hex(0xeadcf5)), ink());
  d.stroke(Path().moveTo(0, 392).quadTo(90, 398, 170, 390), {fade(palette::white, 0.9), 6});
  // Golden feet.
  for (double x : {28.0, 140.0}) d.fill(Path().roundRect(x, 440, 22, 20, 9), glow(x + 11, 448, 12, palette::gold), ink(3));
  for (auto [x, y, r] : {std::tuple{30.0, 318.0, 16.0}, {96, 298, 13}, {150, 326, 11}, {186, 290, 9}, {132, 266, 7},
                         {60, 270, 8}})
    props::bubble(c.at(x, y), r);
  // The tap.
  d.fill(Path().roundRect(176, 330, 12, 40, 6), glow(182, 345, 16, palette::gold), ink(3));
  d.fill(Path().roundRect(176, 326, 36, 12, 6), glow(190, 330, 16, palette::gold), ink(3));
}

void floatingBubbles(Drawing& d) {
  const Canvas c(d);
  for (auto [x, y, r] : {std::tuple{300.0, 90.0, 12.0}, {470, 60, 9}, {520, 130, 14}, {248, 250, 10}, {590, 260, 8},
                         {420, 200, 7}, {215, 140, 8}})
    props::bubble(c.at(x, y), r);
}

}  // namespace

eng::SymbolPtr salonBackdrop() {
  static const eng::SymbolPtr s = [] {
    auto d = Drawing::make();
    // Wallpaper above, tiles below, then the floor.
    stripes(*d, 0, 250, palette::salonWall, lighten(palette::salonWallDeep, 0.3), 48);
    for (int i = 0; i < 9; ++i)
      d->fill(Path().heart(44 + i * 96, 36 + (i % 2) * 70, 9), solid(fade(palette::maneA, 0.22)));
    tiles(*d, 0, 250, kW, kSalonFloorY, 50, Color::hex(0xfcc8e2), Color::hex(0xffdcee));
    d->fill(Path().rect(-10, 240, kW + 20, 14), vertical(240, 254, palette::white, palette::salonWallDeep), softInk());
    floor(*d, kSalonFloorY, palette::floorTile, lighten(palette::floorTile, 0.5));
    skirting(*d, kSalonFloorY + 2, palette::white);
    roundMirror(*d, 264, 164, 70);
    shelf(*d, 560, 770, 196);
    const Canvas c(*d);
    props::bottle(c.at(598, 166, 0, 0.9), palette::maneC);
    props::bottle(c.at(642, 160, 0, 1.05), palette::maneA);
    props::bottle(c.at(688, 168, 0, 0.82), palette::maneB);
    props::bottle(c.at(730, 164, 0, 0.95), palette::go);
    floatingBubbles(*d);
    auto tubArt = Drawing::make();
    tub(*tubArt);
    d->add(*tubArt, 0, -kTubLift);
    rug(*d, 392, 424, 210, 40, palette::maneC, lighten(palette::maneC, 0.45));
    potPlant(*d, 760, 546, 1.0);  // wholly behind the tool tray until the tray leaves
    auto sym = picture("SalonBackdrop", d);
    return eng::SymbolPtr(sym);
  }();
  return s;
}

}  // namespace art::scenes
