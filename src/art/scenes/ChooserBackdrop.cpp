// The chooser's land: a rainbow road winds across the sky past the three activity cards,
// over soft hills where the unicorn waits.
#include <cmath>

#include "art/scenes/Outdoors.h"
#include "art/scenes/Scenes.h"

namespace art::scenes {

using namespace outdoors;

namespace {

// The band count comes from rainbowBands(), and the ink beneath is 6 wider than all the bands
// together, which leaves a rim of 3 on either side. The spine starts and ends beyond the stage, so
// the road's ends stay out of sight.
void rainbowRoad(Drawing& d) {
  const std::vector<Point> spine = {{-30, 318}, {170, 262}, {400, 292}, {630, 252}, {830, 300}};
  const auto& bands = rainbowBands();
  const double band = 11, n = double(bands.size());
  // Shifts the spine straight up or down, not square to the curve, so on slopes the bands crowd
  // slightly instead of parting.
  auto along = [&](double dy) {
    std::vector<Point> p = spine;
    for (Point& q : p) q.y += dy;
    return smooth(p, false);
  };
  d.stroke(along(0), {fade(palette::ink, 0.45), n * band + 6});
  // Subtracting (n - 1) / 2 centres the bands on the spine: six bands would sit from -27.5 to
  // 27.5, 11 apart. The extra 0.6 makes neighbours overlap, hiding the ink between them.
  for (size_t i = 0; i < bands.size(); ++i)
    d.stroke(along((double(i) - (n - 1) / 2) * band), {bands[i], band + 0.6});
  d.stroke(along(-(n / 2 - 0.5) * band), {fade(palette::white, 0.45), 3});
}

void sunbeams(Drawing& d) {
  d.ghost(true);
  for (int i = 0; i < 9; ++i) {
    // Beams 6 degrees wide start 17.5 degrees apart, from 20-26 to 160-166. They reach 900 out,
    // but the paint is already clear at 600, so their cut ends don't show.
    const double a = rad(20 + i * 17.5), b = rad(26 + i * 17.5);
    Path beam;
    beam.moveTo(400, -40).lineTo(400 + 900 * std::cos(a), -40 + 900 * std::sin(a))
        .lineTo(400 + 900 * std::cos(b), -40 + 900 * std::sin(b)).close();
    d.fill(beam, Paint::radial({400, -40}, 600, {{0, fade(palette::white, 0.35)}, {1, fade(palette::white, 0)}}));
  }
  d.ghost(false);
}

}  // namespace

eng::SymbolPtr chooserBackdrop() {
  static const eng::SymbolPtr s = [] {
    auto d = Drawing::make();
    sky(*d, 480);
    sunbeams(*d);
    cloud(*d, 110, 120, 150, farInk());
    cloud(*d, 700, 110, 170, farInk());
    cloud(*d, 300, 70, 90, farInk());
    hill(*d, {{-10, 430}, {200, 395}, {420, 420}, {620, 385}, {810, 410}}, Color::hex(0xc4efc6), Color::hex(0x9fdcae),
         farInk());
    tree(*d, 700, 420, 30, Color::hex(0x9fe0a8));
    tree(*d, 560, 408, 22, Color::hex(0xb0e6b6));
    rainbowRoad(*d);
    hill(*d, {{-10, 485}, {220, 462}, {440, 488}, {640, 470}, {810, 492}}, lighten(palette::grass, 0.15),
         palette::grassDeep, nearInk());
    bush(*d, 40, 520, 80);
    bush(*d, 600, 560, 70);
    for (Point p : {Point{300, 530}, {470, 575}, {560, 510}, {760, 585}, {380, 500}}) tuft(*d, p.x, p.y, 1.2);
    flowers(*d, {{260, 560}, {420, 540}, {520, 590}, {660, 520}, {340, 585}}, 9);
    auto sym = picture("ChooserBackdrop", d);
    return eng::SymbolPtr(sym);
  }();
  return s;
}

}  // namespace art::scenes
