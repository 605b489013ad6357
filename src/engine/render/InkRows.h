// Where each row of a picture holds ink, found once when the picture is made: the software
// compositor blends only those stretches and copies the opaque ones outright. Short gaps and
// short opaque stretches are folded into the blended ones around them, so a row holds a few
// runs, not one per shape.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace eng {

struct InkRun {
  uint16_t x0 = 0, x1 = 0;  // texels [x0, x1) of the row
  bool opaque = false;      // every texel of it opaque: copied rather than blended
  bool operator==(const InkRun&) const = default;
};

class InkRows {
 public:
  // The runs of a w x h picture of premultiplied texels, `stride` texels a row (w < 65536).
  static InkRows of(const uint32_t* px, int stride, int w, int h);

  int rows() const { return first_.empty() ? 0 : int(first_.size()) - 1; }
  std::span<const InkRun> row(int y) const {
    return {runs_.data() + first_[size_t(y)], runs_.data() + first_[size_t(y) + 1]};
  }
  size_t bytes() const { return first_.size() * sizeof(uint32_t) + runs_.size() * sizeof(InkRun); }

 private:
  std::vector<uint32_t> first_;  // row y's runs are runs_[first_[y] .. first_[y + 1])
  std::vector<InkRun> runs_;
};

}  // namespace eng
