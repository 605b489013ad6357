// A few painter threads started once and kept for the whole run: they paint pictures with
// cairo for the window's texture cache and draw the photo's bands. Work comes in groups; the
// one who waits for a group runs its tasks that no painter has taken yet, so a frame waits
// only for what it draws, never behind pictures painted for later. Urgent tasks (a frame is
// waiting) go first, then those soon to be drawn (a frame shows a stand-in meanwhile), then
// those for later (painted ahead of need).
//
// Stopping drops the tasks still queued (their groups count them as dropped), lets the
// running ones finish and joins the threads. A task that throws marks its group failed; its
// waiter gets the exception.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Compat.h"

namespace eng {

class PainterPool {
 public:
  using Task = std::function<void()>;
  enum class When { Now, Soon, Later };

  // `threads` painters (0: none; tasks then run only in the hands of their waiters).
  explicit PainterPool(int threads);
  ~PainterPool();
  PainterPool(const PainterPool&) = delete;
  PainterPool& operator=(const PainterPool&) = delete;

  // The pool the game's pictures share: the free cores, at most three painters besides the
  // frame's own thread. Started on first use.
  static PainterPool& shared();

  int threads() const { return int(painters_.size()); }
  // Drops what is queued and joins the painters; later tasks run only in their waiters' hands.
  void stop();

  // Tasks that one owner posts and waits for. Destroying a group drops its queued tasks
  // and waits for its running ones.
  class Group {
   public:
    explicit Group(PainterPool& pool);
    ~Group();
    Group(const Group&) = delete;
    Group& operator=(const Group&) = delete;

    void post(Task t, When when = When::Now);
    // Moves its queued tasks ahead of everything painted soon or later.
    void hurry();
    // Runs here those of its tasks that are still queued, then waits for the rest. True when
    // every task ran; rethrows the first exception a task threw.
    bool wait();
    // Its tasks all ran, were dropped or failed.
    bool done() const;
    // Takes its queued tasks back; running ones still finish.
    void cancel();

   private:
    friend class PainterPool;
    struct State {
      size_t pending = 0;  // queued or running
      bool dropped = false;
      std::exception_ptr error;
    };
    PainterPool& pool_;
    std::shared_ptr<State> state_;
  };

 private:
  struct Queued {
    Task task;
    std::shared_ptr<Group::State> group;
  };
  void work(compat::stop_token stop);
  void run(Queued& q);  // runs a task taken off the queue, lock not held
  // Takes off the queue the first task of `g`; false when it has none queued.
  bool takeOf(const Group::State* g, Queued& out);
  void drop(std::deque<Queued>& queue, const Group::State* g);  // null: every group's

  mutable std::mutex lock_;
  std::condition_variable_any wake_;  // a task was queued, or the pool stops
  std::condition_variable_any done_;  // a task finished or was dropped
  std::deque<Queued> now_, soon_, later_;
  bool stopped_ = false;
  std::vector<compat::jthread> painters_;
};

}  // namespace eng
