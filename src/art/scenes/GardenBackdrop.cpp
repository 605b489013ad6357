// The treats garden: a sunny lawn behind a white picket fence and a hedge, with a gingham
// picnic blanket where the unicorn stands and a basket at its corner.
#include "art/scenes/Outdoors.h"
#include "art/scenes/Scenes.h"

namespace art::scenes {

using namespace outdoors;

namespace {

// Gives a at t = 0 and b at t = 1; t is not clamped.
Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

// A gingham blanket on the ground: corners far-left, far-right, near-right, near-left.
void blanket(Drawing& d, Point fl, Point fr, Point nr, Point nl) {
  // Maps blanket coordinates to the ground: u runs left to right, v from the far edge to the near
  // one. The corners must come in the order given, or the checks twist. Columns widen towards the
  // viewer with the edges, while all rows keep an equal share of the depth.
  auto at = [&](double u, double v) { return lerp(lerp(fl, fr, u), lerp(nl, nr, u), v); };
  Path edge;
  edge.moveTo(fl.x, fl.y).lineTo(fr.x, fr.y).lineTo(nr.x, nr.y).lineTo(nl.x, nl.y).close();
  d.fill(edge, solid(palette::white), ink());
  const int nu = 12, nv = 6;
  const Color mid = Color::hex(0xffb3d6), deep = Color::hex(0xff8cc2);
  for (int i = 0; i < nu; ++i)
    for (int j = 0; j < nv; ++j) {
      // Counts the coloured stripes crossing at this check: none leaves the white cloth, one gives
      // the mid pink, two the deep pink. So (0, 0) is white, (1, 0) mid and (1, 1) deep.
      const int k = (i % 2) + (j % 2);
      if (k == 0) continue;
      const Point a = at(double(i) / nu, double(j) / nv), b = at(double(i + 1) / nu, double(j) / nv);
      const Point c = at(double(i + 1) / nu, double(j + 1) / nv), e = at(double(i) / nu, double(j + 1) / nv);
      d.fill(Path().moveTo(a.x, a.y).lineTo(b.x, b.y).lineTo(c.x, c.y).lineTo(e.x, e.y).close(), solid(k == 2 ? deep : mid));
    }
  // The checks have covered the inner half of the first outline, so it is drawn again.
  d.stroke(edge, ink());
}

// (x, y) is the middle of the basket's foot. The handle and fruit go first, so that the body and
// rim hide their lower parts.
void basket(Drawing& d, double x, double y) {
  groundShadow(d, x, y + 4, 60, 10);
  const Color straw = Color::hex(0xf2c27f);
  d.stroke(Path().arc(x, y - 40, 40, rad(180), rad(360)), {palette::ink, 14});
  d.stroke(Path().arc(x, y - 40, 40, rad(180), rad(360)), {straw, 7});
  d.fill(Path().circle(x - 22, y - 44, 14), glow(x - 22, y - 44, 14, Color::hex(0xff6f86)), ink(3));
  d.fill(Path().circle(x + 4, y - 48, 13), glow(x + 4, y - 48, 13, palette::go), ink(3));
  Path body;
  body.moveTo(x - 54, y - 40).lineTo(x + 54, y - 40).lineTo(x + 44, y).lineTo(x - 44, y).close();
  d.fill(body, vertical(y - 40, y, lighten(straw, 0.3), straw), ink());
  // The sides slope in by 10 over a height of 40, so each weave line, 10 further down, is drawn in
  // by 2.5 at both ends and stays 2 inside the edge.
  for (int i = 1; i < 4; ++i) d.stroke(Path().moveTo(x - 52 + i * 2.5, y - 40 + i * 10).lineTo(x + 52 - i * 2.5, y - 40 + i * 10),
                                       {deepen(straw, 0.2), 2.5});
  d.fill(Path().roundRect(x - 58, y - 46, 116, 12, 6), vertical(y - 46, y - 34, lighten(straw, 0.4), straw), ink(3));
  // A little gingham cloth over the edge.
  d.fill(Path().moveTo(x + 10, y - 40).lineTo(x + 40, y - 40).lineTo(x + 30, y - 16).close(), solid(Color::hex(0xffb3d6)), ink(3));
}

void fence(Drawing& d, double y) {
  const Stroke o = nearInk();
  d.fill(Path().roundRect(-10, y - 58, kW + 20, 12, 6), solid(palette::white), o);
  d.fill(Path().roundRect(-10, y - 26, kW + 20, 12, 6), solid(palette::white), o);
  // y is the pickets' foot. They are 24 wide at steps of 44, which leaves gaps of 20, and they
  // follow the rails so as to stand in front of them.
  for (double x = 10; x < kW; x += 44) {
    Path picket;
    picket.moveTo(x, y).lineTo(x, y - 70).lineTo(x + 12, y - 84).lineTo(x + 24, y - 70).lineTo(x + 24, y).close();
    d.fill(picket, vertical(y - 84, y, palette::white, Color::hex(0xf0e6fa)), o);
  }
}

}  // namespace

eng::SymbolPtr gardenBackdrop() {
  static const eng::SymbolPtr s = [] {
    auto d = Drawing::make();
    sky(*d, 380);
    sun(*d, 690, 88, 44);
    cloud(*d, 230, 110, 150, farInk());
    cloud(*d, 500, 70, 110, farInk());
    tree(*d, 110, 360, 64);
    tree(*d, 560, 352, 44, Color::hex(0x8fdc9c));
    // Ten bushes from -20 to 790 carry the hedge past both sides of the stage. The lawn is painted
    // next, over their feet, and the fence then stands on the lawn.
    for (double x = -20; x < kW + 40; x += 90) bush(*d, x, 372, 110, Color::hex(0x86d39a));
    hill(*d, {{-10, 372}, {400, 366}, {810, 372}}, lighten(palette::grass, 0.2), palette::grassDeep, nearInk());
    fence(*d, 392);
    for (Point p : {Point{40, 420}, {250, 560}, {700, 430}, {620, 580}, {90, 560}}) tuft(*d, p.x, p.y, 1.2);
    flowers(*d, {{30, 440}, {160, 426}, {660, 420}, {760, 446}, {560, 432}}, 10);
    blanket(*d, {220, 420}, {600, 420}, {680, 520}, {150, 520});
    // After the blanket, because the basket's foot spans 76 to 164 and overlaps the near left
    // corner at 150.
    basket(*d, 120, 520);
    auto sym = picture("GardenBackdrop", d);
    return eng::SymbolPtr(sym);
  }();
  return s;
}

}  // namespace art::scenes
