/*
 * Feeds frame durations in milliseconds into a histogram and checks the count, percentiles, share
 * over a 60 Hz frame and summary line read back from it.
 */
#include "engine/platform/FrameTimes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(FrameTimes, MedianPercentileAndShareOverA60HzFrame) {
  struct Case {
    const char* what;
    std::vector<double> ms;
    int median, p99;
    double over;
  };
  // Percentiles are bins rounded up, so 3.2 reads as 4; of four frames the median is the second
  // smallest.
  const Case cases[] = {
      {"no frames", {}, 0, 0, 0},
      {"one frame", {3.2}, 4, 4, 0},
      {"whole milliseconds stay in their bin", {2, 2, 5, 9}, 2, 9, 0},
      {"just under and just over a 60 Hz frame", {16.6, 16.66, 16.7, 40}, 17, 40, 0.5},
      {"a long stall lands in the last bin", {1, 1, 1, 5000}, 1, 249, 0.25},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    eng::FrameTimes t;
    for (double ms : c.ms) t.add(ms);
    EXPECT_EQ(t.count(), c.ms.size());
    EXPECT_EQ(t.percentileMs(0.5), c.median);
    EXPECT_EQ(t.percentileMs(0.99), c.p99);
    EXPECT_DOUBLE_EQ(t.shareOver60Hz(), c.over);
  }
}

TEST(FrameTimes, TheSummaryReadsAtAGlance) {
  eng::FrameTimes t;
  for (int i = 0; i < 99; ++i) t.add(4.5);
  // Sorted, the 99th of the 100 frames is still a 4.5 ms one, so this frame shows only in the
  // share.
  t.add(30);
  EXPECT_EQ(t.summary(), "Frames drawn: 100, median 5 ms, 99th percentile 5 ms, 1 % over 16.7 ms");
}

}  // namespace
