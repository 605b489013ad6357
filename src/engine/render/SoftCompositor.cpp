#include "engine/render/SoftCompositor.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>
#include <cstring>

#include "engine/core/PainterPool.h"

namespace eng::soft {

namespace {

constexpr double kExact = 1e-6;             // this close to 1:1, a texel is a pixel
constexpr int kBandRows = 32;               // rows a thread takes at a time
constexpr long kThreadedPixels = 160'000;   // smaller areas are drawn by this thread alone
constexpr uint32_t kBlack = 0xFF000000u;
constexpr double kOne = 65536.0;            // texel positions in 16.16 fixed point

bool straight(const Affine& m) {
  return std::abs(m.a - 1) < kExact && std::abs(m.d - 1) < kExact && std::abs(m.b) < kExact &&
         std::abs(m.c) < kExact;
}
bool upright(const Affine& m) { return std::abs(m.b) < kExact && std::abs(m.c) < kExact && m.a > 0 && m.d > 0; }

// Along an axis where pixel = t + s * texel (s > 0): the first pixel whose centre lies at or
// past texel position `bound`. Neighbouring tiles ask it of the same bound, so every pixel
// belongs to exactly one of them.
int firstPixel(double bound, double t, double s) { return int(std::ceil(t + s * bound - 0.5)); }

int64_t fixed(double v) { return std::llround(v * kOne); }
int whole(int64_t f) { return int(f >> 16); }                  // floor
unsigned part(int64_t f) { return unsigned(f >> 8) & 255; }    // the fraction in 256ths

// Texel for pixel, along the ink of each row: opaque runs copied when nothing tints them.
void drawStraight(const Canvas& c, const Piece& p, const PixelBox& box) {
  const int tx = int(std::lround(p.toPixels.tx)), ty = int(std::lround(p.toPixels.ty));
  const int x0 = std::max(box.x0, p.draws.x + tx), x1 = std::min(box.x1, p.draws.x1() + tx);
  const int y0 = std::max(box.y0, p.draws.y + ty), y1 = std::min(box.y1, p.draws.y1() + ty);
  if (x0 >= x1) return;
  const bool plain = p.tint.plain();
  const int shift = tx + p.holds.x;  // the pixel of the piece's first texel column
  for (int y = y0; y < y1; ++y) {
    const int j = y - ty - p.holds.y;
    const uint32_t* src = p.texels + size_t(j) * p.holds.w;
    uint32_t* dst = c.pixels + size_t(y) * c.stride;
    for (const InkRun& r : p.ink->row(j)) {
      const int a = std::max(x0, r.x0 + shift), b = std::min(x1, r.x1 + shift);
      if (b <= a) {
        if (r.x0 + shift >= x1) break;
        continue;
      }
      if (r.opaque && plain)
        std::memcpy(dst + a, src + (a - shift), size_t(b - a) * 4);
      else
        blend::overRow(dst + a, src + (a - shift), b - a, p.tint);
    }
  }
}

// Scaled, not turned: each pixel row samples between two texel rows, mixed once over the
// columns its ink needs, then across.
void drawUpright(const Canvas& c, const Piece& p, const PixelBox& box, Scratch& s) {
  const Affine& m = p.toPixels;
  const int x0 = std::max(box.x0, firstPixel(p.draws.x, m.tx, m.a));
  const int x1 = std::min(box.x1, firstPixel(p.draws.x1(), m.tx, m.a));
  const int y0 = std::max(box.y0, firstPixel(p.draws.y, m.ty, m.d));
  const int y1 = std::min(box.y1, firstPixel(p.draws.y1(), m.ty, m.d));
  if (x0 >= x1) return;
  const texels::Area& h = p.holds;
  const double du = 1 / m.a, dv = 1 / m.d;
  const int64_t dU = fixed(du);
  for (int y = y0; y < y1; ++y) {
    const int64_t V = fixed((y + 0.5 - m.ty) * dv - 0.5);
    const int ja = std::clamp(whole(V), h.y, h.y1() - 1) - h.y;
    const int jb = std::clamp(whole(V) + 1, h.y, h.y1() - 1) - h.y;
    int i0 = INT_MAX, i1 = INT_MIN;
    for (int j : {ja, jb})
      if (const auto runs = p.ink->row(j); !runs.empty()) {
        i0 = std::min(i0, h.x + runs.front().x0);
        i1 = std::max(i1, h.x + runs.back().x1);
      }
    if (i0 >= i1) continue;
    // The pixels whose samples reach that ink (one more each side is harmless: it reads none).
    const int xa = std::max(x0, int(std::floor(m.tx + m.a * (i0 - 0.5) - 0.5)));
    const int xb = std::min(x1, int(std::ceil(m.tx + m.a * (i1 + 0.5) - 0.5)) + 1);
    if (xa >= xb) continue;
    const int64_t U0 = fixed((xa + 0.5 - m.tx) * du - 0.5);
    const int ca = std::clamp(whole(U0), h.x, h.x1() - 1);
    const int cb = std::clamp(whole(U0 + dU * (xb - 1 - xa)) + 2, ca + 1, h.x1());
    s.mixed.resize(size_t(cb - ca));
    blend::mixRows(s.mixed.data(), p.texels + size_t(ja) * h.w + (ca - h.x), p.texels + size_t(jb) * h.w + (ca - h.x),
                   cb - ca, part(V));
    s.samples.resize(size_t(xb - xa));
    const int last = cb - ca - 1;
    int64_t U = U0;
    for (int k = 0; k < xb - xa; ++k, U += dU) {
      const int i = whole(U) - ca;
      s.samples[size_t(k)] = blend::mix(s.mixed[size_t(std::clamp(i, 0, last))],
                                        s.mixed[size_t(std::clamp(i + 1, 0, last))], part(U));
    }
    blend::overRow(c.pixels + size_t(y) * c.stride + xa, s.samples.data(), xb - xa, p.tint);
  }
}

// Turned or mirrored: four texels sampled for every pixel whose centre falls on the piece.
void drawTurned(const Canvas& c, const Piece& p, const PixelBox& box, Scratch& s) {
  const Affine inv = p.toPixels.inverse();
  const texels::Area& d = p.draws;
  const texels::Area& h = p.holds;
  const Rect onScreen = p.toPixels.apply(Rect{double(d.x), double(d.y), double(d.x1()), double(d.y1())});
  const int bx0 = std::max(box.x0, int(std::floor(onScreen.x0))), bx1 = std::min(box.x1, int(std::ceil(onScreen.x1)));
  const int y0 = std::max(box.y0, int(std::floor(onScreen.y0))), y1 = std::min(box.y1, int(std::ceil(onScreen.y1)));
  if (bx0 >= bx1) return;
  const int64_t dU = fixed(inv.a), dV = fixed(inv.b);
  for (int y = y0; y < y1; ++y) {
    // The texel position of pixel x's centre is (ua + x * inv.a, va + x * inv.b).
    const double ua = inv.a * 0.5 + inv.c * (y + 0.5) + inv.tx, va = inv.b * 0.5 + inv.d * (y + 0.5) + inv.ty;
    auto on = [&](int x) {
      const double u = ua + x * inv.a, v = va + x * inv.b;
      return u >= d.x && u < d.x1() && v >= d.y && v < d.y1();
    };
    // Where the row crosses the piece, a pixel wider each way, then trimmed by the test itself.
    double lo = bx0, hi = bx1;
    auto within = [&](double start, double step, double from, double to) {
      if (std::abs(step) < 1e-12) {
        if (start < from || start >= to) hi = lo;
        return;
      }
      double a = (from - start) / step, b = (to - start) / step;
      if (step < 0) std::swap(a, b);
      lo = std::max(lo, a);
      hi = std::min(hi, b);
    };
    within(ua, inv.a, d.x, d.x1());
    within(va, inv.b, d.y, d.y1());
    if (!(hi > lo)) continue;
    int xa = std::max(bx0, int(std::ceil(lo)) - 1), xb = std::min(bx1, int(std::ceil(hi)) + 1);
    while (xa < xb && !on(xa)) ++xa;
    while (xb > xa && !on(xb - 1)) --xb;
    if (xa >= xb) continue;
    s.samples.resize(size_t(xb - xa));
    int64_t U = fixed(ua + xa * inv.a - 0.5), V = fixed(va + xa * inv.b - 0.5);
    int first = xb - xa, last = -1;  // the samples that hold ink
    for (int k = 0; k < xb - xa; ++k, U += dU, V += dV) {
      const int i = whole(U), j = whole(V);
      const int i0 = std::clamp(i, h.x, h.x1() - 1) - h.x, i1 = std::clamp(i + 1, h.x, h.x1() - 1) - h.x;
      const uint32_t* r0 = p.texels + size_t(std::clamp(j, h.y, h.y1() - 1) - h.y) * h.w;
      const uint32_t* r1 = p.texels + size_t(std::clamp(j + 1, h.y, h.y1() - 1) - h.y) * h.w;
      const uint32_t t00 = r0[i0], t01 = r0[i1], t10 = r1[i0], t11 = r1[i1];
      if (!(t00 | t01 | t10 | t11)) {  // outside the shape: nothing to mix
        s.samples[size_t(k)] = 0;
        continue;
      }
      const unsigned wx = part(U);
      s.samples[size_t(k)] = blend::mix(blend::mix(t00, t01, wx), blend::mix(t10, t11, wx), part(V));
      first = std::min(first, k);
      last = k;
    }
    if (last >= first)
      blend::overRow(c.pixels + size_t(y) * c.stride + xa + first, s.samples.data() + first, last + 1 - first, p.tint);
  }
}

// A plain rectangle: each row of colour filled, or blended where it is not opaque; only the
// pixels its edges cross take their share of it.
void drawFill(const Canvas& c, const Piece& p, const PixelBox& box, Scratch& s) {
  const PlainFill& f = *p.fill;
  const PlainFill::Pixels t = f.touches(), w = f.whole();
  const int x0 = std::max(box.x0, t.x0), x1 = std::min(box.x1, t.x1);
  const int y0 = std::max(box.y0, t.y0), y1 = std::min(box.y1, t.y1);
  if (x0 >= x1 || y0 >= y1) return;
  const int n = x1 - x0;
  const int wx0 = std::clamp(w.x0, x0, x1), wx1 = std::clamp(w.x1, wx0, x1);  // whole columns
  const bool copy = p.tint.plain() && f.opaque();
  if (f.alongX()) {  // each column's colour, its share across taken, once for the band
    s.mixed.resize(size_t(n));
    for (int k = 0; k < n; ++k) s.mixed[size_t(k)] = covered(f.colourAt(x0 + k), coverage(f.coverX(x0 + k), 256));
  }
  s.samples.resize(size_t(n));
  for (int y = y0; y < y1; ++y) {
    const int cy = f.coverY(y);
    uint32_t* dst = c.pixels + size_t(y) * c.stride + x0;
    if (f.alongX()) {
      const uint32_t* src = s.mixed.data();
      if (cy < 256) {
        for (int k = 0; k < n; ++k) s.samples[size_t(k)] = covered(s.mixed[size_t(k)], coverage(256, cy));
        src = s.samples.data();
      }
      if (copy && cy == 256) {
        std::memcpy(dst + (wx0 - x0), src + (wx0 - x0), size_t(wx1 - wx0) * 4);
        blend::overRow(dst, src, wx0 - x0, p.tint);
        blend::overRow(dst + (wx1 - x0), src + (wx1 - x0), x1 - wx1, p.tint);
      } else {
        blend::overRow(dst, src, n, p.tint);
      }
      continue;
    }
    const uint32_t colour = f.colourAt(y);
    const uint32_t mid = blend::tinted(covered(colour, coverage(256, cy)), p.tint);
    if (mid >> 24 == 255) {
      blend::fillRow(dst + (wx0 - x0), wx1 - wx0, mid);
    } else if (wx1 > wx0) {
      std::fill(s.samples.begin(), s.samples.begin() + (wx1 - wx0), mid);
      blend::overRow(dst + (wx0 - x0), s.samples.data(), wx1 - wx0, blend::Tint{});
    }
    auto edge = [&](int x) {
      dst[x - x0] = blend::over(dst[x - x0], blend::tinted(covered(colour, coverage(f.coverX(x), cy)), p.tint));
    };
    for (int x = x0; x < wx0; ++x) edge(x);
    for (int x = wx1; x < x1; ++x) edge(x);
  }
}

}  // namespace

PixelBox PixelBox::meet(const PixelBox& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void fill(const Canvas& c, const PixelBox& box) {
  const PixelBox b = box.meet({0, 0, c.width, c.height});
  for (int y = b.y0; y < b.y1; ++y) blend::fillRow(c.pixels + size_t(y) * c.stride + b.x0, b.x1 - b.x0, kBlack);
}

void drawPiece(const Canvas& c, const Piece& p, const PixelBox& within, Scratch& s) {
  if (p.fill) {
    const PixelBox box = p.clip.meet(within).meet({0, 0, c.width, c.height});
    if (!box.empty()) drawFill(c, p, box, s);
    return;
  }
  if (!p.texels || !p.ink || p.holds.w <= 0 || p.holds.h <= 0 || p.ink->rows() != p.holds.h) return;
  const PixelBox box = p.clip.meet(within).meet({0, 0, c.width, c.height});
  if (box.empty()) return;
  const Affine& m = p.toPixels;
  if (straight(m))
    drawStraight(c, p, box);
  else if (upright(m))
    drawUpright(c, p, box, s);
  else if (m.invertible())
    drawTurned(c, p, box, s);
}

SoftCompositor::SoftCompositor(int threads) : threads_(threads) {}

void SoftCompositor::draw(const Canvas& canvas, const PixelBox& area, bool clear, const std::vector<Piece>& pieces) {
  const PixelBox all = area.meet({0, 0, canvas.width, canvas.height});
  if (all.empty() || !canvas.pixels) return;
  auto band = [&](int y0, int y1, Scratch& s) {
    const PixelBox rows{all.x0, y0, all.x1, y1};
    if (clear) fill(canvas, rows);
    for (const Piece& p : pieces) drawPiece(canvas, p, rows, s);
  };
  const int bands = (all.y1 - all.y0 + kBandRows - 1) / kBandRows;
  PainterPool* pool = threads_ == 1 || all.area() < kThreadedPixels ? nullptr : &PainterPool::shared();
  const int most = pool ? pool->threads() + 1 : 1;
  const int workers = std::min({threads_ > 0 ? threads_ : most, most, bands});
  if (scratch_.size() < size_t(workers)) scratch_.resize(size_t(workers));
  if (workers < 2) return band(all.y0, all.y1, scratch_[0]);
  // Bands are taken one at a time: a painter still busy with a picture when its task comes up
  // finds them all drawn, and the waiter runs what no painter has taken.
  std::atomic<int> next{0};
  auto work = [&](int id) {
    for (int b = next++; b < bands; b = next++)
      band(all.y0 + b * kBandRows, std::min(all.y1, all.y0 + (b + 1) * kBandRows), scratch_[size_t(id)]);
  };
  PainterPool::Group group(*pool);
  for (int t = 1; t < workers; ++t) group.post([&work, t] { work(t); });
  work(0);
  group.wait();
}

}  // namespace eng::soft
