// How long the window's frames take to draw and present, kept in whole-millisecond bins so
// that recording a frame allocates nothing: the median, the 99th percentile and the share of
// frames over a 60 Hz frame, for the log at the end of a run.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class FrameTimes {
 public:
  static constexpr int kBins = 250;  // the last bin holds every frame of 249 ms or more

  void add(double ms);
  uint64_t count() const { return count_; }
  // The smallest whole millisecond that at least `share` of the frames take no longer than.
  int percentileMs(double share) const;
  double shareOver60Hz() const { return count_ ? double(over60Hz_) / double(count_) : 0; }
  // "Frames drawn: N, median X ms, 99th percentile Y ms, Z % over 16.7 ms", or another
  // opening than "Frames drawn".
  std::string summary(std::string_view what = "Frames drawn") const;

 private:
  std::array<uint64_t, kBins> bins_{};
  uint64_t count_ = 0;
  uint64_t over60Hz_ = 0;
};

}  // namespace eng
