/*
 * Builds the button icons as lists of parts in icon units, with y growing downwards. Each icon
 * function returns a new Icon by value and draws nothing itself; colours, groups and the order of
 * parts are settled here, while size, place and drop colour come with drawInto. Parts that should
 * merge into one silhouette stay in one group, and over() starts a group whose outlines may cross
 * what lies below.
 */
#include "art/ui/Icons.h"

#include <cmath>
#include <string>

namespace art::ui::icons {

using eng::Path;

namespace {

// With y downwards, growing angles turn clockwise on screen: 90 degrees points down and 270 points
// up.
double rad(double deg) { return deg * M_PI / 180.0; }
eng::Color withBlush() { return eng::Color::hex(0xff8fc7, 0.7); }

}  // namespace

// Drawn as two half-turn arcs between the ends of the rx axis, because an SVG arc that ends where
// it starts draws nothing. With rx 13 and deg -20 the ends lie about (12.2, -4.4) either side of
// the centre.
Path tiltedEllipse(double cx, double cy, double rx, double ry, double deg) {
  const double a = rad(deg), ux = std::cos(a) * rx, uy = std::sin(a) * rx;
  const std::string r = std::to_string(rx) + " " + std::to_string(ry) + " " + std::to_string(deg);
  auto pt = [](double x, double y) { return std::to_string(x) + " " + std::to_string(y); };
  return Path().svg("M " + pt(cx + ux, cy + uy) + " A " + r + " 1 1 " + pt(cx - ux, cy - uy) + " A " + r +
                    " 1 1 " + pt(cx + ux, cy + uy) + " Z");
}

Icon play() { return Icon().shape(Path().svg("M -17 -34 L 36 0 L -17 34 Z")); }

Icon arrow(bool right) {
  // Mirrors the x coordinates only, so both directions share one list of points.
  const double k = right ? 1 : -1;
  Path p;
  const double xs[] = {-34, 2, 2, 36, 2, 2, -34}, ys[] = {-12, -12, -32, 0, 32, 12, 12};
  for (int i = 0; i < 7; ++i) i == 0 ? p.moveTo(k * xs[i], ys[i]) : p.lineTo(k * xs[i], ys[i]);
  return Icon().shape(p.close());
}

Icon replay() {
  // The ring runs clockwise from -28 to 262 degrees, leaving a 70 degree gap at the upper right
  // for the arrowhead. At the ring's end e, t points along the direction of travel and n outwards;
  // the tip lies 25 units ahead and the base 5 behind, 20 to each side. Changing the end angle
  // therefore moves and turns the head with it.
  const double cx = 0, cy = 4, r = 27, end = rad(262);
  const eng::Point e{cx + r * std::cos(end), cy + r * std::sin(end)};
  const eng::Point t{-std::sin(end), std::cos(end)}, n{std::cos(end), std::sin(end)};
  Path head;
  head.moveTo(e.x + t.x * 25, e.y + t.y * 25)
      .lineTo(e.x - t.x * 5 + n.x * 20, e.y - t.y * 5 + n.y * 20)
      .lineTo(e.x - t.x * 5 - n.x * 20, e.y - t.y * 5 - n.y * 20)
      .close();
  return Icon().tube(Path().arc(cx, cy, r, rad(-28), end), 14).shape(head);
}

// The chimney comes before the walls in the same group, so their fill hides its foot, which
// reaches below the roof line.
Icon house() {
  return Icon()
      .shape(Path().rect(14, -36, 13, 24))
      .shape(Path().svg("M 0 -38 L 42 -2 L 30 -2 L 30 34 L -30 34 L -30 -2 L -42 -2 Z"))
      .over()
      .shape(Path().roundRect(-10, 10, 20, 24, 8), palette::actionDeep)
      .detail(Path().heart(0, -10, 7), palette::action);
}

// Both bars share a group; in separate ones the second bar's outline would cut across the first.
Icon cross() {
  return Icon().tube(Path().moveTo(-21, -21).lineTo(21, 21), 17).tube(Path().moveTo(21, -21).lineTo(-21, 21), 17);
}

Icon check() { return Icon().tube(Path().moveTo(-27, 1).lineTo(-8, 20).lineTo(27, -21), 18); }

Icon power() {
  // The gap from 232 to 308 degrees is centred on the top, where the upright bar passes through.
  return Icon()
      .tube(Path().arc(0, 5, 26, rad(-52), rad(232)), 12)
      .tube(Path().moveTo(0, -34).lineTo(0, 0), 12);
}

Icon note() {
  return Icon()
      .shape(tiltedEllipse(-18, 25, 13, 10, -20))
      .shape(tiltedEllipse(23, 16, 13, 10, -20))
      .shape(Path().rect(-9, -22, 8, 46))
      .shape(Path().rect(28, -32, 8, 46))
      .shape(Path().svg("M -9 -23 L 36 -35 L 36 -21 L -9 -9 Z"));
}

Icon speaker(bool waves) {
  Icon i;
  i.shape(Path().svg("M -38 -13 L -20 -13 L 2 -32 L 2 32 L -20 13 L -38 13 Z"));
  if (waves) {
    i.tube(Path().arc(6, 0, 16, rad(-48), rad(48)), 8);
    i.tube(Path().arc(6, 0, 31, rad(-50), rad(50)), 8);
  }
  return i;
}

// The tiles stand 8 units apart, so up to size 87.5 their 3.5 unit outlines meet and fill the gaps
// with ink.
Icon tiles() {
  return Icon()
      .shape(Path().roundRect(-38, -38, 34, 34, 9), palette::action)
      .shape(Path().roundRect(4, -38, 34, 34, 9), palette::gold)
      .shape(Path().roundRect(-38, 4, 34, 34, 9), palette::maneB)
      .shape(Path().roundRect(4, 4, 34, 34, 9), palette::go)
      .over()
      .detail(Path().star(-21, -20, 11, 5), palette::white)
      .detail(Path().heart(21, -21, 9), palette::white)
      .detail(Path().circle(-21, 21, 8), palette::white)
      .detail(Path().svg("M 14 29 L 21 12 L 28 29 Z"), palette::white);
}

Icon gamepad() {
  return Icon()
      .shape(Path().svg("M -28 -20 L 28 -20 C 44 -20 50 -6 50 8 C 50 24 43 30 35 30 C 27 30 22 21 14 17 "
                        "L -14 17 C -22 21 -27 30 -35 30 C -43 30 -50 24 -50 8 C -50 -6 -44 -20 -28 -20 Z"))
      .over()
      .detailTube(Path().moveTo(-37, -1).lineTo(-19, -1), 8, palette::ink)
      .detailTube(Path().moveTo(-28, -10).lineTo(-28, 8), 8, palette::ink)
      .detail(Path().circle(22, -6, 6), palette::action)
      .detail(Path().circle(35, 3, 6), palette::maneC)
      .detail(Path().circle(22, 10, 6), palette::gold);
}

Icon question() {
  return Icon()
      .tube(Path().svg("M -15 -17 C -15 -37 17 -37 17 -17 C 17 -4 0 -4 0 11"), 13)
      .shape(Path().circle(0, 30, 8));
}

Icon star() {
  return Icon().shape(Path().star(0, 3, 46, 22), palette::gold).over()
      .detail(Path().circle(-9, -2, 4), palette::ink)
      .detail(Path().circle(9, -2, 4), palette::ink)
      .detailTube(Path().arc(0, 4, 9, rad(30), rad(150)), 3.5, palette::ink)
      .detail(Path().circle(-16, 8, 4), withBlush());
}

Icon camera() {
  return Icon()
      .shape(Path().roundRect(-14, -34, 26, 14, 5))
      .shape(Path().roundRect(-40, -24, 80, 56, 14))
      .over()
      .shape(Path().circle(0, 4, 19), palette::infoDeep)
      .detail(Path().circle(0, 4, 11), palette::ink)
      .detail(Path().circle(-5, -1, 4.5), palette::white)
      .detail(Path().circle(27, -13, 5), palette::gold);
}

Icon slash() {
  return Icon().tube(Path().moveTo(-33, -33).lineTo(33, 33), 11, palette::stop);
}

}  // namespace art::ui::icons
