/*
 * Takes a request through fetch, decode and hand-over: load parks the callback under a fresh id,
 * the fetch's reply queues a job for the worker, and poll passes finished jobs to deliver, which
 * schedules the callback. The two job queues, running_ and quit_ are shared with the worker under
 * m_. The callbacks in waiting_ and the delivering_ count change without that lock, so load, poll
 * and deliver belong on one thread.
 */
#include "engine/net/PictureLoader.h"

#include <algorithm>

#include "engine/core/Scheduler.h"

namespace eng::net {

PictureLoader::PictureLoader(Fetcher& fetcher, Scheduler& sched, bool threaded)
    : fetcher_(fetcher), sched_(sched), threaded_(threaded) {
  if (threaded_) worker_ = std::thread([this] { work(); });
}

PictureLoader::~PictureLoader() {
  {
    std::lock_guard<std::mutex> lock(m_);
    // Set under the lock, so the worker cannot miss the wake-up between testing quit_ and going to
    // sleep. Jobs still queued are dropped, but join waits for a decode already running.
    quit_ = true;
  }
  cv_.notify_all();
  if (worker_.joinable()) worker_.join();
}

Decoded PictureLoader::prepare(const std::string& bytes, Fit fit) {
  Decoded d = decodePicture(bytes);
  if (d.bitmap) d.bitmap = fitPicture(*d.bitmap, fit.maxW, fit.maxH, fit.radius, fit.cover);
  return d;
}

void PictureLoader::load(const std::string& url, Fit fit, Done done) {
  const uint64_t id = nextId_++;
  waiting_.emplace_back(id, std::move(done));
  fetcher_.fetch(url, kPictureLimit, [this, id, fit, alive = std::weak_ptr<int>(alive_)](Response r) {
    // A reply may come after the loader is destroyed, so this test precedes any use of a member.
    if (alive.expired()) return;
    if (!r.ok) {
      deliver(id, Decoded{nullptr, r.error});
      return;
    }
    if (!threaded_) {
      deliver(id, prepare(r.body, fit));
      return;
    }
    {
      std::lock_guard<std::mutex> lock(m_);
      todo_.push_back(Job{id, std::move(r.body), fit, {}});
    }
    cv_.notify_one();
  });
}

void PictureLoader::work() {
  std::unique_lock<std::mutex> lock(m_);
  for (;;) {
    cv_.wait(lock, [this] { return quit_ || !todo_.empty(); });
    if (quit_) return;
    Job job = std::move(todo_.front());
    todo_.pop_front();
    // Counted before the lock is released, so busy() never misses a job that is between the
    // queues.
    ++running_;
    lock.unlock();
    job.result = prepare(job.bytes, job.fit);
    // Frees the fetched bytes now, so a job waiting for poll holds only its result.
    job.bytes = std::string();
    lock.lock();
    --running_;
    finished_.push_back(std::move(job));
  }
}

void PictureLoader::poll() {
  std::vector<Job> done;
  {
    std::lock_guard<std::mutex> lock(m_);
    if (finished_.empty()) return;
    done.swap(finished_);
  }
  for (Job& j : done) deliver(j.id, std::move(j.result));
}

void PictureLoader::deliver(uint64_t id, Decoded d) {
  auto it = std::find_if(waiting_.begin(), waiting_.end(), [id](const auto& w) { return w.first == id; });
  if (it == waiting_.end()) return;
  Done done = std::move(it->second);
  waiting_.erase(it);
  ++delivering_;
  sched_.after(0, [this, alive = std::weak_ptr<int>(alive_), done = std::move(done), d = std::move(d)]() mutable {
    if (alive.expired()) return;
    // Lowered before the callback runs, so busy() called from inside it no longer counts this
    // picture.
    --delivering_;
    done(std::move(d));
  });
}

size_t PictureLoader::busy() const {
  std::lock_guard<std::mutex> lock(m_);
  return todo_.size() + running_ + finished_.size() + delivering_;
}

}  // namespace eng::net
