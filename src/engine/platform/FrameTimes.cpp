/*
 * Counts frames into millisecond bins and reads percentiles back by summing the bins from the
 * shortest up.
 */
#include "engine/platform/FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace eng {

namespace {
constexpr double kFrame60HzMs = 1000.0 / 60;
}

void FrameTimes::add(double ms) {
  // Rounded up, so 16.2 ms lands in bin 17 and a bin's index is never less than its frames' times,
  // except in the last bin, which takes all longer ones.
  ++bins_[size_t(std::clamp(int(std::ceil(ms)), 0, kBins - 1))];
  ++count_;
  over60Hz_ += ms > kFrame60HzMs;
}

int FrameTimes::percentileMs(double share) const {
  if (count_ == 0) return 0;
  // With 3 frames and a share of 0.5, need is 2, so the bin holding the second shortest frame is
  // the answer.
  const double need = std::ceil(share * double(count_));
  uint64_t seen = 0;
  for (int b = 0; b < kBins; ++b)
    if ((seen += bins_[size_t(b)]) >= need) return b;
  return kBins - 1;
}

std::string FrameTimes::summary(std::string_view what) const {
  char line[160];
  std::snprintf(line, sizeof line, ": %llu, median %d ms, 99th percentile %d ms, %.0f %% over %.1f ms",
                static_cast<unsigned long long>(count_), percentileMs(0.5), percentileMs(0.99),
                100 * shareOver60Hz(), kFrame60HzMs);
  return std::string(what) + line;
}

}  // namespace eng
