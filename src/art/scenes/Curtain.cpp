#include "art/scenes/Curtain.h"

#include <cmath>

namespace art::scenes {

namespace {

constexpr Color kTop = Color::hex(0xfbd3ea), kBottom = Color::hex(0xdcc6f5);
constexpr double kMargin = 60;  // beyond the stage, for flies and letterboxes

}  // namespace

void clothHeartAt(Drawing& d, double x, double y, double alpha) {
  d.fill(Path().heart(x, y, 12), solid(fade(palette::white, 0.35 * alpha)));
}

namespace {

template <typename F>
void eachHeart(F f) {
  for (int row = 0; row < 7; ++row)
    for (int col = 0; col < 9; ++col) f(50 + col * 90 + (row % 2) * 45, 40 + row * 90);
}

bool holds(const Area& a, double x, double y) { return x >= a.x0 && x < a.x1 && y >= a.y0 && y < a.y1; }

// The polygon cut to the box (Sutherland-Hodgman, one side of the box at a time).
std::vector<Point> cutTo(std::vector<Point> poly, const Area& b) {
  const auto side = [&poly](auto in, auto cross) {
    std::vector<Point> out;
    for (size_t i = 0; i < poly.size(); ++i) {
      const Point a = poly[(i + poly.size() - 1) % poly.size()], c = poly[i];
      if (in(c)) {
        if (!in(a)) out.push_back(cross(a, c));
        out.push_back(c);
      } else if (in(a)) {
        out.push_back(cross(a, c));
      }
    }
    poly = std::move(out);
  };
  const auto atX = [](double x) {
    return [x](Point a, Point c) { return Point{x, a.y + (c.y - a.y) * (x - a.x) / (c.x - a.x)}; };
  };
  const auto atY = [](double y) {
    return [y](Point a, Point c) { return Point{a.x + (c.x - a.x) * (y - a.y) / (c.y - a.y), y}; };
  };
  side([&](Point q) { return q.x >= b.x0; }, atX(b.x0));
  side([&](Point q) { return q.x <= b.x1; }, atX(b.x1));
  side([&](Point q) { return q.y >= b.y0; }, atY(b.y0));
  side([&](Point q) { return q.y <= b.y1; }, atY(b.y1));
  return poly;
}

// The parts of a closed outline inside the box, as open runs of points.
Path runsIn(const std::vector<Point>& outline, const Area& b) {
  Path p;
  bool open = false, whole = true;
  for (size_t i = 0; i < outline.size(); ++i) {
    const Point a = outline[i], c = outline[(i + 1) % outline.size()];
    const bool ain = holds(b, a.x, a.y), cin = holds(b, c.x, c.y);
    if (ain && !open) {
      p.moveTo(a.x, a.y);
      open = true;
    }
    if (ain && cin) {
      p.lineTo(c.x, c.y);
    } else if (ain || cin) {
      whole = false;
      // Where the segment crosses the box's edge, found by halving.
      Point lo = ain ? a : c, hi = ain ? c : a;
      for (int k = 0; k < 24; ++k) {
        const Point m{(lo.x + hi.x) / 2, (lo.y + hi.y) / 2};
        (holds(b, m.x, m.y) ? lo : hi) = m;
      }
      if (ain) {
        p.lineTo(lo.x, lo.y);
        open = false;
      } else {
        p.moveTo(lo.x, lo.y).lineTo(c.x, c.y);
        open = true;
      }
    } else {
      whole = false;
    }
  }
  if (whole) p.close();  // joined all round, as the uncut rim
  return p;
}

// The cloth over `cover` (its boxes), its little hearts within `hearts`, and the window.
// With `within`, the window and its rim are cut to that box.
void cloth(Drawing& d, const std::vector<Area>& hearts, const std::vector<Area>& cover, double alpha, double hole,
           double hx, double hy, const Area* within = nullptr) {
  Path p;
  for (const Area& c : cover) p.rect(c.x0, c.y0, c.x1 - c.x0, c.y1 - c.y0);
  const bool window = hole > 0;
  std::vector<Point> outline;
  if (window && within) {
    outline = Path().heart(hx, hy, hole).flatten(0.05).front();  // fine enough to match the curve
    const std::vector<Point> cut = cutTo(outline, *within);
    if (cut.size() >= 3) {
      p.moveTo(cut[0].x, cut[0].y);
      for (size_t i = 1; i < cut.size(); ++i) p.lineTo(cut[i].x, cut[i].y);
      p.close();
    }
  } else if (window) {
    p.heart(hx, hy, hole);
  }
  const Paint paint = vertical(0, kH, fade(kTop, alpha), fade(kBottom, alpha));
  window ? d.fillEvenOdd(p, paint) : d.fill(p, paint);
  // Soft little hearts on the cloth, thinning out near the window.
  eachHeart([&](double x, double y) {
    bool in = false;
    for (const Area& a : hearts) in = in || holds(a, x, y);
    if (!in) return;
    if (window) {
      const double dx = (x - hx) / hole, dy = (y - hy) / hole;
      if (dx * dx + dy * dy < 1.6) return;
    }
    clothHeartAt(d, x, y, alpha);
  });
  if (window) {
    // Cut a rim's stroke (round caps) beyond its half-width outside the box, where it is
    // out of sight.
    const Path rim = within ? runsIn(outline, {within->x0 - 10, within->y0 - 10, within->x1 + 10, within->y1 + 10})
                            : Path().heart(hx, hy, hole);
    d.stroke(rim, {fade(palette::ink, 0.5 * alpha), 16});
    d.stroke(rim, {fade(palette::white, alpha), 10});
  }
}

}  // namespace

void curtain(Drawing& d, double alpha, double hole, double hx, double hy) {
  if (alpha <= 0) return;
  const std::vector<Area> all{{-kMargin, -kMargin, kW + kMargin, kH + kMargin}};
  cloth(d, all, all, alpha, hole, hx, hy);
}

void curtainPiece(Drawing& d, Area area, double bleed, double hole, double hx, double hy, bool plain) {
  // Grown only inwards: the cloth's outer edge stays where the whole curtain has it.
  const auto grow = [bleed](double v, double edge, double dir) { return v == edge ? v : v + dir * bleed; };
  const Area cover{grow(area.x0, -kMargin, -1), grow(area.y0, -kMargin, -1), grow(area.x1, kW + kMargin, 1),
                   grow(area.y1, kH + kMargin, 1)};
  cloth(d, plain ? std::vector<Area>{} : std::vector<Area>{area}, {cover}, 1, hole, hx, hy);
}

void curtainCell(Drawing& d, Area cell, Area piece, double hole, bool heart, double hx, double hy) {
  // Painted a little past the cell, so the cut falls inside the paint and leaves no soft edge.
  const Area over{cell.x0 - 1, cell.y0 - 1, cell.x1 + 1, cell.y1 + 1};
  cloth(d, heart ? std::vector<Area>{piece} : std::vector<Area>{}, {over}, 1, hole, hx, hy, &over);
  d.clipTo({cell.x0, cell.y0, cell.x1, cell.y1});
}

Area clothBox() { return {-kMargin, -kMargin, kW + kMargin, kH + kMargin}; }

std::vector<Point> clothHeartCentres() {
  std::vector<Point> out;
  eachHeart([&out](double x, double y) { out.push_back({x, y}); });
  return out;
}

bool clothHeart(Area area, double& x, double& y) {
  bool found = false;
  eachHeart([&](double hx, double hy) {
    if (!found && holds(area, hx, hy)) {
      x = hx;
      y = hy;
      found = true;
    }
  });
  return found;
}

}  // namespace art::scenes
