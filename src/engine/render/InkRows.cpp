#include "engine/render/InkRows.h"

namespace eng {

namespace {

// Narrower than this, a gap is blended over rather than split on, and an opaque stretch is
// blended with its neighbours rather than copied on its own.
constexpr int kShortGap = 8;
constexpr int kShortOpaque = 16;

}  // namespace

InkRows InkRows::of(const uint32_t* px, int stride, int w, int h) {
  InkRows r;
  if (w <= 0 || h <= 0) return r;
  r.first_.reserve(size_t(h) + 1);
  for (int y = 0; y < h; ++y) {
    r.first_.push_back(uint32_t(r.runs_.size()));
    const uint32_t* row = px + size_t(y) * stride;
    const size_t rowFirst = r.runs_.size();
    // Stretches of one kind (opaque or translucent) between transparent texels.
    for (int x = 0; x < w;) {
      const uint32_t a = row[x] >> 24;
      if (a == 0) {
        ++x;
        continue;
      }
      int end = x + 1;
      if (a == 255)
        while (end < w && row[end] >> 24 == 255) ++end;
      else
        while (end < w && row[end] >> 24 && row[end] >> 24 != 255) ++end;
      InkRun run{uint16_t(x), uint16_t(end), a == 255 && end - x >= kShortOpaque};
      if (r.runs_.size() > rowFirst) {
        InkRun& last = r.runs_.back();
        // Blended stretches meet across short gaps; an opaque one stays whole.
        if (!run.opaque && !last.opaque && run.x0 - last.x1 < kShortGap) {
          last.x1 = run.x1;
          x = end;
          continue;
        }
      }
      r.runs_.push_back(run);
      x = end;
    }
  }
  r.first_.push_back(uint32_t(r.runs_.size()));
  return r;
}

}  // namespace eng
