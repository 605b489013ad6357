#include "engine/render/Texels.h"

#include <algorithm>

namespace eng::texels {

void unpremultiply(uint32_t* px, int stride, const Area& a) {
  for (int y = a.y; y < a.y1(); ++y) {
    uint32_t* row = px + size_t(y) * stride;
    for (int x = a.x; x < a.x1(); ++x) {
      const uint32_t p = row[x];
      const uint32_t al = p >> 24;
      if (al == 0 || al == 255) continue;
      auto un = [al](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + al / 2) / al); };
      row[x] = (al << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
    }
  }
}

// Most texels of a large picture are far from any ink: a mask of inked texels, widened by
// one texel each way along the row, finds the few worth averaging.
void bleedEdges(uint32_t* px, int w, int h, const Area& a) {
  // The mask covers `a` and one row above and below it.
  const int my0 = std::max(0, a.y - 1), my1 = std::min(h, a.y1() + 1);
  const int mw = a.w;
  thread_local std::vector<uint8_t> near;  // per texel: an inked texel in the row's 3-wide window
  near.assign(size_t(mw) * size_t(my1 - my0), 0);
  for (int y = my0; y < my1; ++y) {
    const uint32_t* row = px + size_t(y) * w;
    uint8_t* n = near.data() + size_t(y - my0) * mw;
    for (int x = std::max(0, a.x - 1); x < std::min(w, a.x1() + 1); ++x) {
      if (!(row[x] >> 24)) continue;
      for (int k = x - 1; k <= x + 1; ++k)
        if (k >= a.x && k < a.x1()) n[k - a.x] = 1;
    }
  }
  for (int y = a.y; y < a.y1(); ++y) {
    const uint8_t* up = y > my0 ? near.data() + size_t(y - 1 - my0) * mw : nullptr;
    const uint8_t* at = near.data() + size_t(y - my0) * mw;
    const uint8_t* down = y + 1 < my1 ? near.data() + size_t(y + 1 - my0) * mw : nullptr;
    for (int x = a.x; x < a.x1(); ++x) {
      uint32_t& p = px[size_t(y) * w + x];
      if (p >> 24) continue;
      const int i = x - a.x;
      if (!at[i] && !(up && up[i]) && !(down && down[i])) continue;
      uint32_t r = 0, g = 0, b = 0, n = 0;
      for (int yy = std::max(0, y - 1); yy <= std::min(h - 1, y + 1); ++yy)
        for (int xx = std::max(0, x - 1); xx <= std::min(w - 1, x + 1); ++xx) {
          const uint32_t q = px[size_t(yy) * w + xx];
          if ((q >> 24) == 0) continue;
          r += (q >> 16) & 255;
          g += (q >> 8) & 255;
          b += q & 255;
          ++n;
        }
      // Alpha stays 0, so a bled texel never counts as a neighbour itself.
      if (n) p = (r / n) << 16 | (g / n) << 8 | (b / n);
    }
  }
}

void addOffset(const std::vector<uint32_t>& in, int r, int g, int b, std::vector<uint32_t>& out) {
  out.resize(in.size());
  auto ch = [](uint32_t v, int k) { return uint32_t(std::clamp(int(v) + k, 0, 255)); };
  for (size_t i = 0; i < in.size(); ++i) {
    const uint32_t p = in[i];
    out[i] = (p & 0xFF000000u) | ch((p >> 16) & 255, r) << 16 | ch((p >> 8) & 255, g) << 8 | ch(p & 255, b);
  }
}

bool opaqueWithin(const uint32_t* px, int w, int h, int inset) {
  if (w <= 2 * inset || h <= 2 * inset) return false;
  for (int y = inset; y < h - inset; ++y) {
    const uint32_t* row = px + size_t(y) * w;
    for (int x = inset; x < w - inset; ++x)
      if ((row[x] >> 24) != 255) return false;
  }
  return true;
}

std::vector<Tile> inkedTiles(const uint32_t* px, int w, int h, int side) {
  std::vector<Tile> out;
  if (w <= 0 || h <= 0 || side <= 0) return out;
  const int cols = (w + side - 1) / side, rows = (h + side - 1) / side;
  // Ink per tile first, then a tile is kept when it or the edge texels of a neighbour
  // (its ring) hold ink: a pass over the picture's alpha, not one per tile.
  std::vector<uint8_t> inked(size_t(cols) * rows, 0);
  for (int y = 0; y < h; ++y) {
    const uint32_t* row = px + size_t(y) * w;
    uint8_t* band = inked.data() + size_t(y / side) * cols;
    for (int c = 0; c < cols; ++c) {
      if (band[c]) continue;
      const int x1 = std::min(w, (c + 1) * side);
      for (int x = c * side; x < x1; ++x)
        if (row[x] >> 24) {
          band[c] = 1;
          break;
        }
    }
  }
  auto anyInk = [&](int x0, int y0, int x1, int y1) {
    for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
      for (int x = std::max(0, x0); x < std::min(w, x1); ++x)
        if (px[size_t(y) * w + x] >> 24) return true;
    return false;
  };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      Area d{c * side, r * side, 0, 0};
      d.w = std::min(side, w - d.x);
      d.h = std::min(side, h - d.y);
      Area held{std::max(0, d.x - 1), std::max(0, d.y - 1), 0, 0};
      held.w = std::min(w, d.x1() + 1) - held.x;
      held.h = std::min(h, d.y1() + 1) - held.y;
      // The ring: the row above and below, the column left and right.
      const bool keep = inked[size_t(r) * cols + c] || anyInk(held.x, held.y, held.x1(), d.y) ||
                        anyInk(held.x, d.y1(), held.x1(), held.y1()) || anyInk(held.x, d.y, d.x, d.y1()) ||
                        anyInk(d.x1(), d.y, held.x1(), d.y1());
      if (keep) out.push_back({d, held});
    }
  return out;
}

}  // namespace eng::texels
