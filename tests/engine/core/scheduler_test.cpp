/*
 * Drives a scheduler from a clock that moves only when a test advances it, covering one-shot
 * delays, frame ticks and repeating timers. Each test starts with a fresh clock and scheduler,
 * queues callbacks, advances in milliseconds and then compares what ran. Callbacks leave their
 * trace in a shared list of stamped names or in local counters, so both the order and the exact
 * due time can be checked.
 */
#include "engine/core/Scheduler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace eng {
namespace {

struct SchedulerTest : ::testing::Test {
  Clock clock;
  // Built from clock, so clock must stay declared above it: members are constructed in declaration
  // order.
  Scheduler sched{clock};
  std::vector<std::string> ran;
  auto rec(std::string s) {
    // The stamp is read when the task runs, not when it is queued. The clock counts microseconds
    // and delays are in milliseconds, hence the division: 300000 gives "@300".
    return [this, s] { ran.push_back(s + "@" + std::to_string(clock.now() / 1000)); };
  }
};

TEST_F(SchedulerTest, DelaysRunInDueOrderAndTiesInSchedulingOrder) {
  sched.after(300, rec("c"));
  sched.after(100, rec("a"));
  sched.after(100, rec("b"));
  sched.after(0, rec("z"));
  sched.advanceBy(299);
  EXPECT_EQ(ran, (std::vector<std::string>{"z@0", "a@100", "b@100"}));
  sched.advanceBy(1);
  EXPECT_EQ(ran.back(), "c@300");
  EXPECT_EQ(clock.now(), 300000);
}

TEST_F(SchedulerTest, ATaskScheduledByATaskDueNowRunsInTheSameAdvance) {
  // The inner task falls due at 100, exactly where the advance ends, so it must still run before
  // advanceBy returns.
  sched.after(100, [&] { sched.after(0, rec("inner")); });
  sched.advanceBy(100);
  EXPECT_EQ(ran, (std::vector<std::string>{"inner@100"}));
}

TEST_F(SchedulerTest, ADelayAndAFrameDueTogetherRunInSchedulingOrder) {
  sched.onFrame([&] { ran.push_back("frame@" + std::to_string(clock.now() / 1000)); });
  sched.after(100, rec("early"));  // scheduled before the frame rate is set
  sched.setFrameRate(10);          // the first tick is due at 100 ms too
  sched.after(100, rec("late"));
  sched.advanceBy(100);
  EXPECT_EQ(ran, (std::vector<std::string>{"early@100", "frame@100", "late@100"}));
}

TEST_F(SchedulerTest, FrameTicksAreExact) {
  int ticks = 0;
  sched.onFrame([&] { ++ticks; });
  struct Case { double fps; double ms; int ticks; };
  for (Case c : {Case{30, 1000, 30}, Case{30, 999, 29}, Case{60, 1000, 60}, Case{24, 10000, 240}}) {
    // Passing through zero drops the previous case's tick phase, so every case counts from its own
    // start. At 30 fps the 30th tick is due at 1000 ms, which is why 999 ms gives 29.
    sched.setFrameRate(0);
    ticks = 0;
    sched.setFrameRate(c.fps);
    sched.advanceBy(c.ms);
    EXPECT_EQ(ticks, c.ticks) << c.fps << " fps over " << c.ms << " ms";
  }
}

TEST_F(SchedulerTest, FrameRateZeroStopsTicksAndResumingCountsFromThen) {
  int ticks = 0;
  sched.onFrame([&] { ++ticks; });
  sched.setFrameRate(30);
  sched.advanceBy(500);
  EXPECT_EQ(ticks, 15);
  sched.setFrameRate(0);
  sched.advanceBy(5000);
  EXPECT_EQ(ticks, 15);
  sched.setFrameRate(30);
  sched.advanceBy(1000);
  EXPECT_EQ(ticks, 45);
}

TEST_F(SchedulerTest, AdvanceToNextFrameStopsRightAfterATick) {
  int ticks = 0;
  sched.onFrame([&] { ++ticks; });
  sched.setFrameRate(30);
  // The argument is an absolute clock time in microseconds that bounds the search. The tick at
  // 33333.3 leaves the clock on 33333; without ticks it runs to the limit, 33333 + 100000.
  EXPECT_TRUE(sched.advanceToNextFrame(10'000'000));
  EXPECT_EQ(ticks, 1);
  EXPECT_EQ(clock.now(), 33333);
  sched.setFrameRate(0);
  EXPECT_FALSE(sched.advanceToNextFrame(clock.now() + 100000));
  EXPECT_EQ(clock.now(), 133333);
}

TEST_F(SchedulerTest, TimerRepeatsThenCompletes) {
  auto t = sched.timer(1000, 3);
  int ticks = 0, done = 0;
  t->onTick([&] { ++ticks; });
  t->onComplete([&] { ++done; });
  t->start();
  sched.advanceBy(2999);
  EXPECT_EQ(ticks, 2);
  EXPECT_EQ(done, 0);
  sched.advanceBy(1);
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(t->running());
  sched.advanceBy(5000);
  EXPECT_EQ(ticks, 3);
}

TEST_F(SchedulerTest, TimerStopResetAndRestartCountAfresh) {
  auto t = sched.timer(1000, 180);
  int done = 0;
  t->onComplete([&] { ++done; });
  t->start();
  sched.advanceBy(179'000);
  EXPECT_EQ(t->currentCount(), 179);
  // With the handler removed, done staying 0 says nothing about reset itself; the count of 0 does.
  t->onComplete(nullptr);
  t->reset();
  sched.advanceBy(10'000);
  EXPECT_EQ(t->currentCount(), 0);
  EXPECT_EQ(done, 0);
  t->onComplete([&] { ++done; });
  t->start();
  sched.advanceBy(179'999);
  EXPECT_EQ(done, 0);
  sched.advanceBy(1);
  EXPECT_EQ(done, 1);
}

TEST_F(SchedulerTest, StoppedTimerDoesNotFireItsPendingTick) {
  auto t = sched.timer(100, 0);
  int ticks = 0;
  t->onTick([&] { ++ticks; });
  t->start();
  sched.advanceBy(250);
  t->stop();
  t->start();  // a fresh period from now, not the stale one
  // Ticks came at 100 and 200. The restart at 250 makes the next one due at 350, so nothing may
  // fire at 300 or by 349.
  sched.advanceBy(99);
  EXPECT_EQ(ticks, 2);
  sched.advanceBy(1);
  EXPECT_EQ(ticks, 3);
}

}  // namespace
}  // namespace eng
