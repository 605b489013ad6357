/*
 * Runs posted tasks on a few kept threads and on the thread that waits for a group. A task joins
 * one of three queues and raises its group's pending count; a painter or Group::wait() takes it
 * off, and run() executes it unlocked and lowers the count. lock_ guards the queues, stopped_ and
 * the groups' states.
 */
#include "engine/core/PainterPool.h"

#include <algorithm>
#include <system_error>
#include <thread>

namespace eng {

namespace {

constexpr int kMostPainters = 3;

}  // namespace

PainterPool::PainterPool(int threads) {
  for (int i = 0; i < threads; ++i) {
    try {
      painters_.emplace_back([this](compat::stop_token stop) { work(stop); });
    } catch (const std::system_error&) {
      break;  // no more threads to be had: those started do the work
    }
  }
}

PainterPool::~PainterPool() { stop(); }

PainterPool& PainterPool::shared() {
  // hardware_concurrency() may return 0, which the clamp turns into one painter; 8 cores give
  // three.
  static PainterPool pool(std::clamp(int(std::thread::hardware_concurrency()) - 1, 1, kMostPainters));
  return pool;
}

void PainterPool::stop() {
  {
    std::lock_guard guard(lock_);
    // Set under the lock, so a painter between its check and its sleep cannot miss the wake-up.
    stopped_ = true;
    for (std::deque<Queued>* queue : {&now_, &soon_, &later_}) drop(*queue, nullptr);
  }
  for (compat::jthread& t : painters_) t.request_stop();
  wake_.notify_all();
  done_.notify_all();
  painters_.clear();  // joined
}

void PainterPool::drop(std::deque<Queued>& queue, const Group::State* g) {
  for (auto it = queue.begin(); it != queue.end();) {
    if (g && it->group.get() != g) {
      ++it;
      continue;
    }
    // A dropped task leaves the count as a finished one does, or its waiter would never see 0. The
    // caller holds lock_.
    --it->group->pending;
    it->group->dropped = true;
    it = queue.erase(it);
  }
}

bool PainterPool::takeOf(const Group::State* g, Queued& out) {
  for (std::deque<Queued>* queue : {&now_, &soon_, &later_})
    for (auto it = queue->begin(); it != queue->end(); ++it)
      if (it->group.get() == g) {
        out = std::move(*it);
        queue->erase(it);
        return true;
      }
  return false;
}

void PainterPool::run(Queued& q) {
  std::exception_ptr error;
  try {
    q.task();
  } catch (...) {
    error = std::current_exception();
  }
  q.task = nullptr;  // what it holds goes before its group hears that it is done
  {
    std::lock_guard guard(lock_);
    if (error && !q.group->error) q.group->error = error;
    --q.group->pending;
  }
  // All groups share done_, so waking a single waiter could pick one whose group is still busy.
  done_.notify_all();
}

void PainterPool::work(compat::stop_token stop) {
  for (;;) {
    Queued q;
    {
      std::unique_lock lock(lock_);
      // After stop() a painter leaves even if tasks have been queued since; those stay for their
      // group's wait().
      if (!compat::waitOrStop(wake_, lock, stop,
                              [&] { return stopped_ || !now_.empty() || !soon_.empty() || !later_.empty(); }) ||
          stopped_)
        return;
      std::deque<Queued>& queue = !now_.empty() ? now_ : !soon_.empty() ? soon_ : later_;
      q = std::move(queue.front());
      queue.pop_front();
    }
    run(q);
  }
}

// --- groups

PainterPool::Group::Group(PainterPool& pool) : pool_(pool), state_(std::make_shared<State>()) {}

PainterPool::Group::~Group() {
  cancel();
  std::unique_lock lock(pool_.lock_);
  pool_.done_.wait(lock, [&] { return state_->pending == 0; });
}

void PainterPool::Group::post(Task t, When when) {
  {
    std::lock_guard guard(pool_.lock_);
    ++state_->pending;
    (when == When::Now ? pool_.now_ : when == When::Soon ? pool_.soon_ : pool_.later_)
        .push_back(Queued{std::move(t), state_});
  }
  pool_.wake_.notify_one();
}

void PainterPool::Group::hurry() {
  std::lock_guard guard(pool_.lock_);
  for (std::deque<Queued>* queue : {&pool_.soon_, &pool_.later_})
    for (auto it = queue->begin(); it != queue->end();) {
      if (it->group != state_) {
        ++it;
        continue;
      }
      // Appended behind the urgent tasks already there, the group's soon ones before its later
      // ones.
      pool_.now_.push_back(std::move(*it));
      it = queue->erase(it);
    }
}

// Takes its own tasks one at a time, releasing the lock while each runs, so a group completes even
// with no painters. Only then does it sleep until the painters finish theirs.
bool PainterPool::Group::wait() {
  for (;;) {
    Queued q;
    {
      std::lock_guard guard(pool_.lock_);
      if (!pool_.takeOf(state_.get(), q)) break;
    }
    pool_.run(q);
  }
  std::unique_lock lock(pool_.lock_);
  pool_.done_.wait(lock, [&] { return state_->pending == 0; });
  // The exchange clears the error, so it is thrown once. `dropped` stays set, and later waits on
  // the group keep returning false.
  if (state_->error) std::rethrow_exception(std::exchange(state_->error, nullptr));
  return !state_->dropped;
}

bool PainterPool::Group::done() const {
  std::lock_guard guard(pool_.lock_);
  return state_->pending == 0;
}

void PainterPool::Group::cancel() {
  std::lock_guard guard(pool_.lock_);
  for (std::deque<Queued>* queue : {&pool_.now_, &pool_.soon_, &pool_.later_}) pool_.drop(*queue, state_.get());
}

}  // namespace eng
