/*
 * Checks the order, waiting, stopping and failure rules of a pool whose painter threads run tasks
 * posted through groups. To make tasks queue for certain, a test first occupies the painters with
 * tasks held at a gate, posts the rest, then opens the gate. Waiting on a group also runs its
 * queued tasks on the calling thread, so the tests of order poll done() first. A wait returns true
 * when the group's tasks ran, returns false when some were dropped, and throws what a task threw.
 */
#include "engine/core/PainterPool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using eng::PainterPool;

// Holds the painters that take one of its tasks until it opens.
struct Gate {
  // The mutex guards both open and waiting. One condition variable serves the held painters and
  // the test, so each side waits on its own predicate and every change notifies all.
  std::mutex m;
  std::condition_variable cv;
  bool open = false;
  int waiting = 0;
  void pass() {
    std::unique_lock lock(m);
    ++waiting;
    cv.notify_all();
    cv.wait(lock, [&] { return open; });
  }
  // Once n equals the number of painters, none is free, so tasks posted afterwards stay queued
  // until release().
  void awaitHeld(int n) {
    std::unique_lock lock(m);
    cv.wait(lock, [&] { return waiting >= n; });
  }
  // The gate stays open for good: a later pass() goes straight through.
  void release() {
    std::lock_guard guard(m);
    open = true;
    cv.notify_all();
  }
};

TEST(PainterPool, RunsEveryTaskOnThePaintersAndTheWaiter) {
  // With 0 threads there are no painters at all, and wait() itself must run all 200 tasks.
  for (int threads : {0, 1, 3}) {
    SCOPED_TRACE(threads);
    PainterPool pool(threads);
    EXPECT_EQ(pool.threads(), threads);
    std::atomic<int> sum{0};
    std::mutex m;
    std::set<std::thread::id> ran;
    PainterPool::Group g(pool);
    for (int i = 1; i <= 200; ++i)
      g.post([&, i] {
        sum += i;
        std::lock_guard guard(m);
        ran.insert(std::this_thread::get_id());
      }, i % 2 ? PainterPool::When::Now : PainterPool::When::Later);
    EXPECT_TRUE(g.wait());
    EXPECT_TRUE(g.done());
    EXPECT_EQ(sum, 200 * 201 / 2);
    // With painters present, which thread takes which task is up to timing, so the set of threads
    // is checked only here.
    if (threads == 0) {
      EXPECT_EQ(ran, std::set<std::thread::id>{std::this_thread::get_id()});
    }
  }
}

// Tasks are posted in the reverse of the expected order; plain first-come order would give l, l,
// l, s, s, n, n. A post without a When counts as urgent.
TEST(PainterPool, UrgentTasksGoFirstThenThoseForSoonThenThoseForLater) {
  PainterPool pool(1);
  Gate gate;
  PainterPool::Group hold(pool), later(pool), soon(pool), now(pool);
  hold.post([&] { gate.pass(); });
  gate.awaitHeld(1);  // the only painter is busy: what follows queues
  std::mutex m;
  std::vector<char> order;
  auto note = [&](char c) {
    std::lock_guard guard(m);
    order.push_back(c);
  };
  for (int i = 0; i < 3; ++i) later.post([&] { note('l'); }, PainterPool::When::Later);
  for (int i = 0; i < 2; ++i) soon.post([&] { note('s'); }, PainterPool::When::Soon);
  for (int i = 0; i < 2; ++i) now.post([&] { note('n'); });
  gate.release();
  // Left to the painter alone (a waiter would run its own tasks), so the order is its.
  while (!later.done() || !soon.done() || !now.done()) std::this_thread::yield();
  EXPECT_TRUE(now.wait());
  EXPECT_TRUE(soon.wait());
  EXPECT_TRUE(later.wait());
  EXPECT_EQ(order, (std::vector<char>{'n', 'n', 's', 's', 'l', 'l', 'l'}));
}

// The hurried tasks are posted last, one for later and one for soon, and hurry() is called when
// both are already queued. It must therefore lift waiting tasks from either rank.
TEST(PainterPool, HurriedTasksGoBeforeThoseForSoonAndLater) {
  PainterPool pool(1);
  Gate gate;
  PainterPool::Group hold(pool), later(pool), soon(pool), hurried(pool);
  hold.post([&] { gate.pass(); });
  gate.awaitHeld(1);
  std::mutex m;
  std::vector<char> order;
  auto note = [&](char c) {
    std::lock_guard guard(m);
    order.push_back(c);
  };
  later.post([&] { note('l'); }, PainterPool::When::Later);
  soon.post([&] { note('s'); }, PainterPool::When::Soon);
  hurried.post([&] { note('h'); }, PainterPool::When::Later);
  hurried.post([&] { note('h'); }, PainterPool::When::Soon);
  hurried.hurry();
  gate.release();
  while (!later.done() || !soon.done() || !hurried.done()) std::this_thread::yield();
  EXPECT_TRUE(hurried.wait());
  EXPECT_EQ(order, (std::vector<char>{'h', 'h', 's', 'l'}));
}

// The gate opens only after mine.wait() returns, so a waiter that merely slept would hang here.
TEST(PainterPool, AWaiterRunsItsOwnQueuedTasksInsteadOfWaitingBehindOthers) {
  PainterPool pool(1);
  Gate gate;
  PainterPool::Group busy(pool), mine(pool);
  busy.post([&] { gate.pass(); });
  gate.awaitHeld(1);
  std::thread::id where;
  mine.post([&] { where = std::this_thread::get_id(); }, PainterPool::When::Later);
  EXPECT_TRUE(mine.wait());  // the painter is still held: only this thread can have run it
  EXPECT_EQ(where, std::this_thread::get_id());
  gate.release();
  EXPECT_TRUE(busy.wait());
}

TEST(PainterPool, StoppingDropsQueuedWorkAndFinishesRunningWork) {
  PainterPool pool(2);
  Gate gate;
  std::atomic<int> finished{0}, queuedRan{0};
  PainterPool::Group running(pool), queued(pool);
  for (int i = 0; i < 2; ++i) running.post([&] { gate.pass(); ++finished; });
  gate.awaitHeld(2);
  for (int i = 0; i < 5; ++i) queued.post([&] { ++queuedRan; });
  // The stop waits for the running tasks, which are held at the gate. Called on this thread it
  // would never return, as release() comes after it.
  std::thread stopper([&] { pool.stop(); });
  while (!queued.done()) std::this_thread::yield();  // dropped before the painters are free
  gate.release();
  stopper.join();
  EXPECT_EQ(pool.threads(), 0);
  EXPECT_EQ(finished, 2);
  EXPECT_TRUE(running.wait());
  EXPECT_FALSE(queued.wait());  // dropped, not run
  EXPECT_EQ(queuedRan, 0);
  // A stopped pool still runs what its waiters take in hand.
  PainterPool::Group after(pool);
  // The pool has no threads left, so the task can run only inside wait().
  after.post([&] { ++queuedRan; });
  EXPECT_TRUE(after.wait());
  EXPECT_EQ(queuedRan, 1);
}

// The counter goes up before the throw, so a total of 12 shows that the five other tasks of the
// failed group ran too, as did all six of the good one.
TEST(PainterPool, AThrowingTaskFailsItsGroupOnly) {
  PainterPool pool(2);
  std::atomic<int> ran{0};
  PainterPool::Group bad(pool), good(pool);
  for (int i = 0; i < 6; ++i) {
    bad.post([&, i] {
      ++ran;
      if (i == 3) throw std::runtime_error("out of paint");
    });
    good.post([&] { ++ran; });
  }
  EXPECT_THROW(bad.wait(), std::runtime_error);
  EXPECT_TRUE(good.wait());
  EXPECT_EQ(ran, 12);
  EXPECT_TRUE(bad.wait());  // the failure is reported once
}

// The one painter is held while the cancelled and the destroyed group queue five tasks between
// them. Cancelling makes a group done at once, yet its wait is false because its task never ran.
TEST(PainterPool, CancelledAndDestroyedGroupsLeaveNothingQueued) {
  PainterPool pool(1);
  Gate gate;
  std::atomic<int> ran{0};
  PainterPool::Group hold(pool);
  hold.post([&] { gate.pass(); });
  gate.awaitHeld(1);
  PainterPool::Group cancelled(pool);
  cancelled.post([&] { ++ran; });
  cancelled.cancel();
  EXPECT_TRUE(cancelled.done());
  EXPECT_FALSE(cancelled.wait());
  {
    PainterPool::Group gone(pool);
    for (int i = 0; i < 4; ++i) gone.post([&] { ++ran; }, PainterPool::When::Later);
  }  // its tasks go with it
  gate.release();
  EXPECT_TRUE(hold.wait());
  PainterPool::Group last(pool);
  // Adding 100 makes a leftover visible: one dropped task that still ran would give 101 instead of
  // 100.
  last.post([&] { ran += 100; });
  EXPECT_TRUE(last.wait());
  EXPECT_EQ(ran, 100);
}

}  // namespace
