// The title's land: a rainbow over rolling hills, clouds, the fairy castle on the far hill
// and flowers in the grass where the unicorn stands.
#include "art/scenes/Outdoors.h"
#include "art/scenes/Scenes.h"

namespace art::scenes {

using namespace outdoors;

eng::SymbolPtr titleBackdrop() {
  static const eng::SymbolPtr s = [] {
    auto d = Drawing::make();
    sky(*d, 470);
    sun(*d, 92, 96, 42);
    rainbow(*d, 400, 590, 440, 19, 180, 360, 0.9);
    cloud(*d, 180, 220, 150, farInk());
    cloud(*d, 700, 186, 150, farInk());
    cloud(*d, 528, 92, 110, farInk());
    // The far hills with the castle, then the near meadow.
    hill(*d, {{-10, 420}, {140, 380}, {330, 410}, {520, 372}, {690, 352}, {810, 380}},
         Color::hex(0xc4efc6), Color::hex(0x9fdcae), farInk());
    castle(*d, 640, 372, 0.82);
    bush(*d, 470, 392, 70, Color::hex(0x8fd6a0));
    hill(*d, {{-10, 470}, {180, 448}, {400, 478}, {600, 462}, {810, 488}},
         lighten(palette::grass, 0.15), palette::grassDeep, nearInk());
    tree(*d, 40, 470, 52);
    bush(*d, 770, 500, 90);
    for (Point p : {Point{120, 520}, {330, 560}, {470, 505}, {700, 578}, {40, 575}, {580, 548}})
      tuft(*d, p.x, p.y, 1.2);
    flowers(*d, {{70, 548}, {400, 532}, {445, 578}, {745, 540}, {20, 505}, {520, 590}}, 9);
    auto sym = picture("TitleBackdrop", d);
    return eng::SymbolPtr(sym);
  }();
  return s;
}

}  // namespace art::scenes
