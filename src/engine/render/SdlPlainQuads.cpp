#include "engine/render/SdlPlainQuads.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// A stretch of pixels along one axis and the share of each it covers, in 256ths.
struct Span {
  double a = 0, b = 0;
  int cover = 256;
  bool edge = false;  // one pixel its edge crosses: one colour across it
};
constexpr int kMostSpans = 5;

// The stretches of the pixels it touches [t0, t1) and covers whole [w0, w1), along an axis.
template <typename Cover>
int spansOf(int t0, int w0, int w1, int t1, Cover cover, Span* out) {
  int n = 0;
  if (w1 > w0) {
    if (t0 < w0) out[n++] = {double(t0), double(w0), cover(t0), true};
    out[n++] = {double(w0), double(w1), 256, false};
    if (w1 < t1) out[n++] = {double(w1), double(t1), cover(w1), true};
  } else {
    for (int i = t0; i < t1 && n < 2; ++i) out[n++] = {double(i), double(i + 1), cover(i), true};
  }
  return n;
}

// Cuts the stretches covered whole where the colour starts and stops changing.
int cutAt(const Span* in, int n, double from, double to, Span* out) {
  int m = 0;
  for (int i = 0; i < n; ++i) {
    const Span& s = in[i];
    double cuts[4] = {s.a, s.b, s.b, s.b};
    int k = 1;
    if (!s.edge) {
      if (from > s.a && from < s.b) cuts[k++] = from;
      if (to > cuts[k - 1] && to < s.b) cuts[k++] = to;
    }
    cuts[k] = s.b;
    for (int j = 0; j < k && m < kMostSpans; ++j) out[m++] = {cuts[j], cuts[j + 1], s.cover, s.edge};
  }
  return m;
}

uint8_t offsetChannel(uint8_t c, int off) { return uint8_t(std::clamp(int(c) + off, 0, 255)); }

// As rectangles: one for each stretch of one colour, one a pixel row (or column) where the
// colour changes.
void drawInRows(SDL_Renderer* r, const PlainFill& f, const blend::Tint& tint, const Span* along, int na,
                const Span* across, int nc) {
  // Rows one at a time only where the clip (or else the output) lets them through.
  SDL_Rect clip;
  SDL_RenderGetClipRect(r, &clip);
  if (SDL_RectEmpty(&clip)) {
    clip = {0, 0, 0, 0};
    SDL_GetRendererOutputSize(r, &clip.w, &clip.h);
  }
  const int clipLo = f.alongX() ? clip.x : clip.y, clipHi = clipLo + (f.alongX() ? clip.w : clip.h);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  auto fill = [&](int i0, int i1, int share) {
    const Color c = f.straightAt((i0 + i1) / 2.0);
    for (int k = 0; k < nc; ++k) {
      const unsigned a = unsigned(c.a) * unsigned(tint.alpha) * coverage(share, across[k].cover);
      if (a == 0) continue;
      SDL_SetRenderDrawColor(r, offsetChannel(c.r, tint.r), offsetChannel(c.g, tint.g), offsetChannel(c.b, tint.b),
                             uint8_t((a + 255 * 255 / 2) / (255 * 255)));
      const int a0 = int(across[k].a), a1 = int(across[k].b);
      const SDL_Rect box = f.alongX() ? SDL_Rect{i0, a0, i1 - i0, a1 - a0} : SDL_Rect{a0, i0, a1 - a0, i1 - i0};
      SDL_RenderFillRect(r, &box);
    }
  };
  for (int j = 0; j < na; ++j) {
    const Span& s = along[j];
    const int i0 = int(std::floor(s.a)), i1 = int(std::ceil(s.b));
    if (s.edge) {
      fill(i0, i1, f.alongX() ? f.coverX(i0) : f.coverY(i0));
    } else if (f.solid()) {
      fill(i0, i1, 256);
    } else {
      // The pixels whose centres lie before the first stop, and from the last one on: one colour each.
      const int before = std::clamp(int(std::floor(f.from() - 0.5)) + 1, i0, i1);
      const int after = std::clamp(int(std::ceil(f.to() - 0.5)), before, i1);
      if (before > i0) fill(i0, before, 256);
      if (i1 > after) fill(after, i1, 256);
      for (int i = std::max(before, clipLo), e = std::min(after, clipHi); i < e; ++i) fill(i, i + 1, 256);
    }
  }
}

}  // namespace

void drawPlainQuads(SDL_Renderer* r, const PlainFill& f, const blend::Tint& tint, bool inRows) {
  const PlainFill::Pixels t = f.touches(), w = f.whole();
  Span xs[kMostSpans], ys[kMostSpans], cut[kMostSpans];
  int nx = spansOf(t.x0, w.x0, w.x1, t.x1, [&f](int i) { return f.coverX(i); }, xs);
  int ny = spansOf(t.y0, w.y0, w.y1, t.y1, [&f](int i) { return f.coverY(i); }, ys);
  Span* along = f.alongX() ? xs : ys;
  int& n = f.alongX() ? nx : ny;
  if (inRows) return drawInRows(r, f, tint, along, n, f.alongX() ? ys : xs, f.alongX() ? ny : nx);
  n = cutAt(along, n, f.from(), f.to(), cut);
  std::copy(cut, cut + n, along);

  SDL_Vertex v[4 * kMostSpans * 3];
  int idx[6 * kMostSpans * 3];
  int quads = 0;
  // The colour where a vertex lies along the axis: at the pixel's centre across an edge strip.
  auto colour = [&](const Span& s, double at, unsigned cover) {
    const Color c = f.straightAt(s.edge ? (s.a + s.b) / 2 : at);
    const unsigned a = unsigned(c.a) * unsigned(tint.alpha) * cover;
    return SDL_Color{offsetChannel(c.r, tint.r), offsetChannel(c.g, tint.g), offsetChannel(c.b, tint.b),
                     uint8_t((a + 255 * 255 / 2) / (255 * 255))};
  };
  for (int j = 0; j < ny; ++j)
    for (int i = 0; i < nx; ++i) {
      const Span &sx = xs[i], &sy = ys[j];
      const unsigned cover = coverage(sx.cover, sy.cover);
      if (cover == 0) continue;
      const double px[4] = {sx.a, sx.b, sx.b, sx.a}, py[4] = {sy.a, sy.a, sy.b, sy.b};
      SDL_Vertex* q = v + 4 * quads;
      for (int k = 0; k < 4; ++k) {
        q[k].position = {float(px[k]), float(py[k])};
        q[k].color = f.alongX() ? colour(sx, px[k], cover) : colour(sy, py[k], cover);
        q[k].tex_coord = {0, 0};
      }
      constexpr int kQuad[6] = {0, 1, 2, 0, 2, 3};
      for (int k = 0; k < 6; ++k) idx[6 * quads + k] = 4 * quads + kQuad[k];
      ++quads;
    }
  if (quads == 0) return;
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  SDL_RenderGeometry(r, nullptr, v, 4 * quads, idx, 6 * quads);
}

}  // namespace eng
