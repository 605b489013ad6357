// The scene-entry reveal: a heart-shaped window opens in the pastel curtain, slowly at
// first and then all at once, with sparkles riding its rim.
//
// The cloth is cut into pieces along lines between its little hearts. Pieces the window has
// not yet reached are pictures that never change; only the box of pieces around the window
// is painted anew on each frame.
#include <algorithm>
#include <cmath>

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

// The pieces the window touches on frame f (its rim, its sparkles, the hearts it thins out),
// as index ranges [c0, c1) x [r0, r1) of the cloth's columns and rows; empty before it opens.
struct Span {
  int c0 = 0, c1 = 0, r0 = 0, r1 = 0;
  bool holds(int c, int r) const { return c >= c0 && c < c1 && r >= r0 && r < r1; }
};

template <size_t N>
std::pair<int, int> cover(const std::array<double, N>& lines, double lo, double hi) {
  int a = 0, b = int(N) - 1;
  while (a + 1 < int(N) - 1 && lines[size_t(a + 1)] <= lo) ++a;
  while (b - 1 > 0 && lines[size_t(b - 1)] >= hi) --b;
  return {a, b};
}

Span touched(int f) {
  const double hole = holeAt(f);
  if (!shown(f) || hole <= 0) return {};
  const double reach = 1.265 * hole + 24;  // the thinned hearts' circle, the rim and its sparkles
  const auto [c0, c1] = cover(kCurtainCols, kHx - reach, kHx + reach);
  const auto [r0, r1] = cover(kCurtainRows, kHy - reach, kHy + reach);
  return {c0, c1, r0, r1};
}

DrawingPtr revealFrame(int f) {
  const Span s = touched(f);
  if (s.c0 == s.c1) return nullptr;
  const double hole = holeAt(f);
  auto d = Drawing::make();
  curtainPiece(*d, {kCurtainCols[size_t(s.c0)], kCurtainRows[size_t(s.r0)], kCurtainCols[size_t(s.c1)],
                    kCurtainRows[size_t(s.r1)]},
               kBleed, hole, kHx, kHy);
  if (hole < 420) {
    // Sparkles on the rim: at the lobes, the dip and the sides.
    const Point rim[] = {{-0.62, -0.86}, {0.62, -0.86}, {-1.0, -0.3}, {1.0, -0.3}, {0, 0.88}, {-0.55, 0.45}, {0.55, 0.45}};
    const double r = 8 + 10 * std::sin(M_PI * std::min(1.0, hole / 420));
    for (const Point& p : rim) sparkle(*d, kHx + p.x * hole, kHy - 0.07 * hole + p.y * hole, r, palette::maneD);
  }
  return d;
}

// Each piece of cloth shows from the curtain's first frame until the window reaches it. The
// cloth's colour runs down it, and the pieces between a row's end pieces are alike, each with
// its little heart in the same place: one picture for them all, moved along the row.
void placePieces(eng::Symbol& m) {
  constexpr size_t kCols = kCurtainCols.size() - 1;
  const auto piece = [](size_t c, size_t r) {
    auto d = Drawing::make();
    curtainPiece(*d, {kCurtainCols[c], kCurtainRows[r], kCurtainCols[c + 1], kCurtainRows[r + 1]}, kBleed);
    return picture("MaskCloth", d);
  };
  for (size_t r = 0; r + 1 < kCurtainRows.size(); ++r) {
    const eng::SymbolPtr ends[] = {piece(0, r), piece(kCols - 1, r)}, middle = piece(1, r);
    for (size_t c = 0; c < kCols; ++c) {
      int last = kOpenFrom - 1;
      while (last < kOpenTo && shown(last + 1) && !touched(last + 1).holds(int(c), int(r))) ++last;
      if (last < kOpenFrom) continue;
      const bool end = c == 0 || c == kCols - 1;
      const double along = end ? 0 : kCurtainCols[c] - kCurtainCols[1];
      m.place("cloth", end ? ends[c ? 1 : 0] : middle, eng::at(along, 0).frames(kOpenFrom, last));
    }
  }
}

}  // namespace

double revealWindow(int frame) { return shown(frame) ? holeAt(frame) : 0; }

eng::SymbolPtr maskAnim() {
  static const eng::SymbolPtr s = [] {
    auto m = animated("MaskAnim", kMaskFrames, revealFrame);
    placePieces(*m);
    m->stopAt(1);
    m->stopAt(kMaskFrames);
    m->pointer(false, false);
    return eng::SymbolPtr(m);
  }();
  return s;
}

}  // namespace art::scenes
