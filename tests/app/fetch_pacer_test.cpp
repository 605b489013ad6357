#include "app/FetchPacer.h"

#include <gtest/gtest.h>

namespace app {
namespace {

using namespace std::chrono;

// A wall clock that moves only when told, and a sleep that moves it.
struct PacerTest : ::testing::Test {
  steady_clock::time_point wall{};
  microseconds slept{0};
  bool fetching = false;
  FetchPacer pacer{[this] { return fetching; }, [this] { return wall; },
                   [this](microseconds d) {
                     slept += d;
                     wall += d;
                   }};
};

TEST_F(PacerTest, RunsFreelyWithoutAFetch) {
  for (int i = 0; i < 10; ++i) pacer.step(i * 33'333);
  EXPECT_EQ(slept.count(), 0);
}

TEST_F(PacerTest, KeepsGameTimeToRealTimeWhileAFetchIsInFlight) {
  fetching = true;
  pacer.step(1'000'000);  // the fetch starts: the anchor
  wall += milliseconds(5);
  pacer.step(1'000'000 + 33'333);  // a frame of game time took 5 ms of wall time
  EXPECT_EQ(slept.count(), 33'333 - 5'000);
  pacer.step(1'000'000 + 2 * 33'333);
  EXPECT_EQ(slept.count(), 2 * 33'333 - 5'000);
  // The wall ran ahead (a slow frame): no sleep, and no catching up later either.
  wall += milliseconds(500);
  slept = microseconds(0);
  pacer.step(1'000'000 + 3 * 33'333);
  EXPECT_EQ(slept.count(), 0);
}

TEST_F(PacerTest, ANewFetchStartsFromWhereTheClocksStandThen) {
  fetching = true;
  pacer.step(0);
  pacer.step(100'000);
  fetching = false;
  pacer.step(5'000'000);  // ran freely
  slept = microseconds(0);
  fetching = true;
  pacer.step(5'000'000);  // anchored afresh: no debt from the free run
  EXPECT_EQ(slept.count(), 0);
  pacer.step(5'010'000);
  EXPECT_EQ(slept.count(), 10'000);
}

}  // namespace
}  // namespace app
