// The scene-entry reveal: a heart-shaped window opens in the pastel curtain, slowly at
// first and then all at once, with sparkles riding its rim.
//
// The cloth is cut into pieces along lines between its little hearts. Pieces the window's
// outline has not reached are plain pictures that never change, under their little hearts
// until those thin out; pieces inside the window are not drawn, and only the pieces the
// outline crosses are painted anew on each frame, a row's side by side as one cell, each
// cell cut to its box on whole pixels so the rim joins across them.
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "art/scenes/Curtain.h"
#include "art/scenes/Scenes.h"

namespace art::scenes {

namespace {

constexpr int kOpenFrom = 2, kOpenTo = kMaskFrames - 1;  // the last frame is bare
constexpr double kFullHole = 900;                         // clears every corner
constexpr double kHx = 400, kHy = 320;
constexpr double kBleed = 1;  // pieces overlap by this much, so no seam shows between them

double holeAt(int f) { return kFullHole * std::pow(span(f, kOpenFrom, kOpenTo), 1.8); }
bool shown(int f) { return f >= kOpenFrom && f <= kOpenTo && holeAt(f) <= 700; }  // else wider than the stage

constexpr size_t kCols = kCurtainCols.size() - 1, kRows = kCurtainRows.size() - 1;
// How near the window's outline a piece is drawn with the frame: half the rim's stroke, the
// edge's antialiasing and the outline's flattening.
constexpr double kRimReach = 10;

Area cellOf(size_t c, size_t r) { return {kCurtainCols[c], kCurtainRows[r], kCurtainCols[c + 1], kCurtainRows[r + 1]}; }

// How a piece of cloth shows on a frame: whole (with its little heart), plain (its heart
// thinned out), drawn with the frame's window (its outline, rim or sparkles cross it), or
// open (all of it inside the window).
enum class Cell : char { Whole, Plain, Window, Open };
using Cells = std::array<std::array<Cell, kCols>, kRows>;

bool nearSegment(Point a, Point b, const Area& box) {
  // The segment clipped to the box (Liang-Barsky): whether anything of it is left.
  double t0 = 0, t1 = 1;
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy}, q[4] = {a.x - box.x0, box.x1 - a.x, a.y - box.y0, box.y1 - a.y};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return false;
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

bool inside(const std::vector<Point>& poly, Point p) {
  bool in = false;
  for (size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if ((poly[i].y > p.y) != (poly[j].y > p.y) &&
        p.x < poly[j].x + (p.y - poly[j].y) * (poly[i].x - poly[j].x) / (poly[i].y - poly[j].y))
      in = !in;
  return in;
}

// The rim's sparkles on frame f (none once the window is wide): centres and size.
struct Sparkles {
  std::vector<Point> at;
  double r = 0;
};
Sparkles sparklesAt(double hole) {
  Sparkles s;
  if (hole <= 0 || hole >= 420) return s;
  // At the lobes, the sides, the tip and the lower sides.
  const Point rim[] = {{-0.62, -0.86}, {0.62, -0.86}, {-1.0, -0.3}, {1.0, -0.3}, {0, 0.88}, {-0.55, 0.45}, {0.55, 0.45}};
  s.r = 8 + 10 * std::sin(M_PI * std::min(1.0, hole / 420));
  for (const Point& p : rim) s.at.push_back({kHx + p.x * hole, kHy - 0.07 * hole + p.y * hole});
  return s;
}

Cells cellsAt(int f) {
  Cells out;
  for (auto& row : out) row.fill(Cell::Whole);
  const double hole = holeAt(f);
  if (!shown(f) || hole <= 0) return out;
  const std::vector<Point> outline = Path().heart(kHx, kHy, hole).flatten().front();
  const Sparkles sp = sparklesAt(hole);
  for (size_t r = 0; r < kRows; ++r)
    for (size_t c = 0; c < kCols; ++c) {
      const Area a = cellOf(c, r);
      const Area near{a.x0 - kRimReach, a.y0 - kRimReach, a.x1 + kRimReach, a.y1 + kRimReach};
      bool crossed = false;
      for (size_t i = 0; i < outline.size() && !crossed; ++i)
        crossed = nearSegment(outline[i], outline[(i + 1) % outline.size()], near);
      for (const Point& p : sp.at) {
        const double e = 1.2 * sp.r + 2;  // the sparkle, its glint and antialiasing
        crossed = crossed || (p.x + e > a.x0 && p.x - e < a.x1 && p.y + e > a.y0 && p.y - e < a.y1);
      }
      if (crossed) {
        out[r][c] = Cell::Window;
      } else if (inside(outline, {(a.x0 + a.x1) / 2, (a.y0 + a.y1) / 2})) {
        out[r][c] = Cell::Open;
      } else if (double x, y; clothHeart(a, x, y)) {
        const double dx = (x - kHx) / hole, dy = (y - kHy) / hole;
        if (dx * dx + dy * dy < 1.6) out[r][c] = Cell::Plain;  // as the cloth thins its hearts
      }
    }
  return out;
}

// Every frame's cells, worked out once.
const Cells& cells(int f) {
  static const std::array<Cells, kMaskFrames + 1> all = [] {
    std::array<Cells, kMaskFrames + 1> a;
    for (int k = 0; k <= kMaskFrames; ++k) a[size_t(k)] = cellsAt(k);
    return a;
  }();
  return all[size_t(std::clamp(f, 0, kMaskFrames))];
}

bool outlineNear(const std::vector<Point>& outline, const Area& a) {
  const Area near{a.x0 - kRimReach, a.y0 - kRimReach, a.x1 + kRimReach, a.y1 + kRimReach};
  for (size_t i = 0; i < outline.size(); ++i)
    if (nearSegment(outline[i], outline[(i + 1) % outline.size()], near)) return true;
  return false;
}

// Whether the window on frame f has thinned out the little heart of the piece at (c, r).
bool heartThinned(size_t c, size_t r, double hole) {
  double x, y;
  if (!clothHeart(cellOf(c, r), x, y)) return true;
  const double dx = (x - kHx) / hole, dy = (y - kHy) / hole;
  return dx * dx + dy * dy < 1.6;
}

// A one-frame picture painted when it shows.
eng::SymbolPtr paintedOnce(const char* className, std::function<void(Drawing&)> paint) {
  auto s = eng::Symbol::make(className);
  s->drawBy([paint = std::move(paint)](Drawing& d, int) { paint(d); }, 1);
  s->pointer(false, false);
  return s;
}

// The pieces the window's outline crosses, above all the plain cloth, painted anew on each
// frame with its window and rim: a row's crossed pieces side by side as one cell, each cell
// cut to its box on whole pixels so the rim joins across cells. A piece only the rim's
// sparkles reach is the plain cloth there, one picture over the frames it shows alike. The
// sparkles ride above, each its own small picture.
void placeWindowCells(eng::Symbol& m) {
  struct Plain {
    eng::SymbolPtr picture;
    int first = 0, last = 0;
    bool heart = false;
  };
  std::vector<Plain> plain(kRows * kCols);
  const auto endPlain = [&m](Plain& p) {
    if (p.picture) m.place("cell", p.picture, eng::at(0, 0).frames(p.first, p.last));
    p.picture = nullptr;
  };
  for (int f = kOpenFrom; f <= kOpenTo; ++f) {
    const double hole = holeAt(f);
    const bool open = shown(f) && hole > 0;
    const std::vector<Point> outline = open ? Path().heart(kHx, kHy, hole).flatten().front() : std::vector<Point>{};
    for (size_t r = 0; r < kRows; ++r) {
      std::vector<Area> crossed;  // runs of crossed pieces along the row
      for (size_t c = 0; c < kCols; ++c) {
        Plain& p = plain[r * kCols + c];
        const Area piece = cellOf(c, r);
        const bool window = open && cells(f)[r][c] == Cell::Window;
        const bool near = window && outlineNear(outline, piece);
        const bool outside = window && !near;
        const bool heart = outside && !heartThinned(c, r, hole);
        if (p.picture && (!outside || heart != p.heart)) endPlain(p);
        if (near) {
          if (!crossed.empty() && crossed.back().x1 == piece.x0) crossed.back().x1 = piece.x1;
          else crossed.push_back(piece);
        } else if (outside && !p.picture) {
          p = {paintedOnce("MaskCell", [piece, heart](Drawing& d) { curtainCell(d, piece, piece, 0, heart); }), f, f, heart};
        } else if (outside) {
          p.last = f;
        }
      }
      for (const Area& run : crossed)
        m.place("cell", paintedOnce("MaskWindow", [run, hole](Drawing& d) { curtainCell(d, run, run, hole); }),
                eng::at(0, 0).only(f));
    }
  }
  for (Plain& p : plain) endPlain(p);
  for (int f = kOpenFrom; f <= kOpenTo; ++f) {
    if (!shown(f)) continue;
    const Sparkles sp = sparklesAt(holeAt(f));
    for (const Point& at : sp.at)
      m.place("sparkle", paintedOnce("MaskSparkle", [at, r = sp.r](Drawing& d) { sparkle(d, at.x, at.y, r, palette::maneD); }),
              eng::at(0, 0).only(f));
  }
}

// Each piece of plain cloth shows until the window's outline reaches it, and its little
// heart above it until that thins out. The cloth's colour runs down it, and the pieces between
// a row's end pieces are alike: one picture for them all, moved along the row; one picture,
// moved, for every little heart.
void placePieces(eng::Symbol& m) {
  const auto piece = [](size_t c, size_t r) {
    auto d = Drawing::make();
    curtainPiece(*d, cellOf(c, r), kBleed, 0, kHx, kHy, true);
    return picture("MaskCloth", d);
  };
  constexpr double kFirstX = 50, kFirstY = 40;  // the cloth's first little heart
  auto heartPicture = Drawing::make();
  clothHeartAt(*heartPicture, kFirstX, kFirstY);
  const eng::SymbolPtr heart = picture("MaskHeart", heartPicture);
  // The frames from the curtain's first on over which `keep` holds for the piece at (c, r).
  const auto span = [](size_t c, size_t r, auto keep) {
    int last = kOpenFrom - 1;
    while (last < kOpenTo && shown(last + 1) && keep(cells(last + 1)[r][c])) ++last;
    return last;
  };
  std::vector<std::pair<double, double>> hearts;  // placed after every piece, above the cloth
  std::vector<int> heartLast;
  for (size_t r = 0; r < kRows; ++r) {
    const eng::SymbolPtr pictures[3] = {piece(0, r), piece(1, r), piece(kCols - 1, r)};
    for (size_t c = 0; c < kCols; ++c) {
      const int last = span(c, r, [](Cell k) { return k == Cell::Whole || k == Cell::Plain; });
      if (last < kOpenFrom) continue;
      const size_t at = c == 0 ? 0 : c == kCols - 1 ? 2 : 1;
      const double along = at == 1 ? kCurtainCols[c] - kCurtainCols[1] : 0;
      m.place("cloth", pictures[at], eng::at(along, 0).frames(kOpenFrom, last));
      if (double x, y; clothHeart(cellOf(c, r), x, y)) {
        const int whole = span(c, r, [](Cell k) { return k == Cell::Whole; });
        if (whole < kOpenFrom) continue;
        hearts.emplace_back(x - kFirstX, y - kFirstY);
        heartLast.push_back(whole);
      }
    }
  }
  for (size_t i = 0; i < hearts.size(); ++i)
    m.place("heart", heart, eng::at(hearts[i].first, hearts[i].second).frames(kOpenFrom, heartLast[i]));
}

}  // namespace

double revealWindow(int frame) { return shown(frame) ? holeAt(frame) : 0; }

eng::SymbolPtr maskAnim() {
  static const eng::SymbolPtr s = [] {
    auto m = eng::Symbol::make("MaskAnim", kMaskFrames);
    placePieces(*m);
    placeWindowCells(*m);
    m->stopAt(1);
    m->stopAt(kMaskFrames);
    m->pointer(false, false);
    return eng::SymbolPtr(m);
  }();
  return s;
}

}  // namespace art::scenes
