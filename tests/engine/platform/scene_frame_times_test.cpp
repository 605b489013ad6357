/*
 * Checks frame times kept apart by scene: frames are added under a scene's label, and each label
 * gathers one table with its own count and percentiles. The tables and their summary lines are
 * read back in the order the labels first came up.
 */
#include "engine/platform/SceneFrameTimes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Frame {
  const char* scene;
  double ms;
};

eng::SceneFrameTimes played(const std::vector<Frame>& frames) {
  eng::SceneFrameTimes t;
  for (const Frame& f : frames) t.add(f.scene, f.ms);
  return t;
}

TEST(SceneFrameTimes, EachSceneKeepsItsOwnFramesInTheOrderItFirstDrew) {
  // The title, the chooser, back to the title: its frames join the title's table.
  const eng::SceneFrameTimes t = played({{"startPage", 2}, {"startPage", 4}, {"selectPage", 30},
                                         {"startPage", 6}, {"level1", 9}});
  ASSERT_EQ(t.scenes().size(), 3u);
  const char* order[] = {"startPage", "selectPage", "level1"};
  const uint64_t counts[] = {3, 1, 1};
  // startPage holds 2, 4 and 6 ms, so its median is 4, although another scene's 30 ms frame came
  // between them.
  const int medians[] = {4, 30, 9};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(order[i]);
    EXPECT_EQ(t.scenes()[i].label, order[i]);
    EXPECT_EQ(t.scenes()[i].times.count(), counts[i]);
    EXPECT_EQ(t.scenes()[i].times.percentileMs(0.5), medians[i]);
  }
  ASSERT_NE(t.last(), nullptr);
  EXPECT_EQ(t.last()->label, "level1");
}

TEST(SceneFrameTimes, SummariesNameTheirSceneAndFramesBeforeAnyScene) {
  EXPECT_EQ(eng::SceneFrameTimes().last(), nullptr);
  EXPECT_TRUE(eng::SceneFrameTimes().summaries().empty());
  // The empty label is kept like a scene of its own and printed as (no scene).
  const eng::SceneFrameTimes t = played({{"", 1}, {"level1", 20}, {"level1", 20}});
  const std::vector<std::string> want = {
      "Frames drawn in (no scene): 1, median 1 ms, 99th percentile 1 ms, 0 % over 16.7 ms",
      "Frames drawn in level1: 2, median 20 ms, 99th percentile 20 ms, 100 % over 16.7 ms"};
  EXPECT_EQ(t.summaries(), want);
}

}  // namespace
