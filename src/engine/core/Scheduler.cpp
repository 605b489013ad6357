#include "engine/core/Scheduler.h"

#include <algorithm>

namespace eng {

// --- Timer

void Timer::start() {
  if (running_) return;
  if (repeat_ > 0 && count_ >= repeat_) return;
  running_ = true;
  const uint64_t gen = ++generation_;
  // A running timer keeps itself alive through its pending tick, even when its owner has
  // let go of it (an older exit timer replaced by a newer one still counts).
  sched_.after(periodMs_, [self = self_.lock(), gen] { self->fire(gen); });
}

void Timer::stop() {
  running_ = false;
  ++generation_;
}

void Timer::reset() {
  stop();
  count_ = 0;
}

void Timer::fire(uint64_t generation) {
  if (!running_ || generation != generation_) return;
  ++count_;
  // Schedule the next tick before the handlers, so a handler's stop() cancels it.
  const bool done = repeat_ > 0 && count_ >= repeat_;
  if (done) {
    running_ = false;
    ++generation_;
  } else {
    sched_.after(periodMs_, [self = self_.lock(), gen = generation_] { self->fire(gen); });
  }
  auto keep = self_.lock();  // a handler may drop the last outside reference
  if (onTick_) {
    Handler h = onTick_;
    h();
  }
  if (done && onComplete_) {
    Handler h = onComplete_;
    h();
  }
}

// --- Scheduler

Scheduler::Id Scheduler::push(Micros due, Task task) {
  const Id id = nextId_++;
  queue_.push(Item{due, seq_++, id, std::move(task)});
  return id;
}

Scheduler::Id Scheduler::after(double ms, Task task) {
  if (ms < 0) ms = 0;
  return push(clock_.now() + msToMicros(ms), std::move(task));
}

std::shared_ptr<Timer> Scheduler::timer(double periodMs, int repeatCount) {
  std::shared_ptr<Timer> t(new Timer(*this, periodMs, repeatCount));
  t->self_ = t;
  return t;
}

void Scheduler::setFrameRate(double fps) {
  if (fps < 0) fps = 0;
  if (fps == fps_) return;
  fps_ = fps;
  frameBase_ = clock_.now();
  frameIndex_ = 0;
  scheduleFrame();
}

// Frame n after the base is due at base + n/fps seconds, rounded to the microsecond.
void Scheduler::scheduleFrame() {
  if (fps_ <= 0) {
    frameDue_ = -1;
    return;
  }
  frameDue_ = frameBase_ + Micros(double(frameIndex_ + 1) * 1e6 / fps_ + 0.5);
  frameSeq_ = seq_++;
}

void Scheduler::runFrame() {
  clock_.advanceTo(frameDue_);
  ++frameIndex_;
  scheduleFrame();
  ++framesTicked_;
  if (frameTask_) frameTask_();
}

bool Scheduler::runOne(Micros limit) {
  const bool frameDue = frameDue_ >= 0 && frameDue_ <= limit;
  const bool taskDue = !queue_.empty() && queue_.top().due <= limit;
  if (frameDue && (!taskDue || frameDue_ < queue_.top().due ||
                   (frameDue_ == queue_.top().due && frameSeq_ < queue_.top().seq))) {
    runFrame();
    return true;
  }
  if (!taskDue) return false;
  Item item{queue_.top().due, queue_.top().seq, queue_.top().id, std::move(const_cast<Item&>(queue_.top()).task)};
  queue_.pop();
  clock_.advanceTo(item.due);
  item.task();
  return true;
}

void Scheduler::advanceTo(Micros t) {
  while (runOne(t)) {
  }
  clock_.advanceTo(t);
}

bool Scheduler::advanceToNextFrame(Micros limit) {
  const uint64_t before = framesTicked_;
  while (framesTicked_ == before) {
    if (!runOne(limit)) {
      clock_.advanceTo(limit);
      return false;
    }
  }
  return true;
}

Micros Scheduler::nextDue() const {
  if (queue_.empty()) return frameDue_;
  return frameDue_ >= 0 ? std::min(frameDue_, queue_.top().due) : queue_.top().due;
}

size_t Scheduler::pending() const { return queue_.size() + (frameDue_ >= 0 ? 1 : 0); }

}  // namespace eng
