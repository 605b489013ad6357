// The one owner of everything pending: one-shot delays, repeating timers and the frame tick.
// Due items run in due-time order; ties run in the order they were scheduled. The clock is
// moved to each item's due time before it runs, so a handler sees the exact time.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <queue>
#include <vector>

#include "engine/core/Clock.h"

namespace eng {

class Scheduler;

// A repeating timer: `period` ms between ticks, `repeatCount` ticks then completion
// (0 repeats forever). Like the authoring runtime's Timer: start, stop, reset.
class Timer {
 public:
  using Handler = std::function<void()>;

  void start();
  void stop();
  // Stops and sets the count back to 0.
  void reset();
  bool running() const { return running_; }
  int currentCount() const { return count_; }
  int repeatCount() const { return repeat_; }
  double periodMs() const { return periodMs_; }
  void onTick(Handler h) { onTick_ = std::move(h); }
  void onComplete(Handler h) { onComplete_ = std::move(h); }

 private:
  friend class Scheduler;
  Timer(Scheduler& s, double periodMs, int repeat) : sched_(s), periodMs_(periodMs), repeat_(repeat) {}
  void fire(uint64_t generation);

  Scheduler& sched_;
  double periodMs_;
  int repeat_;
  int count_ = 0;
  bool running_ = false;
  uint64_t generation_ = 0;  // bumps on stop, so a stale scheduled tick does nothing
  Handler onTick_, onComplete_;
  std::weak_ptr<Timer> self_;
};

class Scheduler {
 public:
  using Task = std::function<void()>;
  using Id = uint64_t;

  explicit Scheduler(Clock& clock) : clock_(clock) {}
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  Clock& clock() { return clock_; }
  Micros now() const { return clock_.now(); }

  // Runs `task` once, `ms` milliseconds from now. Delays are never cancelled.
  Id after(double ms, Task task);

  // A new, stopped timer.
  std::shared_ptr<Timer> timer(double periodMs, int repeatCount);

  // Frame ticks at `fps` per second (0 stops them). The tick count restarts at each change
  // so that n ticks after a change take exactly n/fps seconds.
  void setFrameRate(double fps);
  double frameRate() const { return fps_; }
  void onFrame(Task tick) { frameTask_ = std::move(tick); }
  uint64_t framesTicked() const { return framesTicked_; }

  // Runs everything due at or before `t` in order, then leaves the clock at `t`.
  void advanceTo(Micros t);
  void advanceBy(double ms) { advanceTo(clock_.now() + msToMicros(ms)); }
  // Runs items up to and including the next frame tick (or up to `limit`); returns whether
  // a frame ticked.
  bool advanceToNextFrame(Micros limit);
  // Due time of the earliest pending item, or -1 when nothing is pending.
  Micros nextDue() const;
  size_t pending() const;

 private:
  friend class Timer;
  struct Item {
    Micros due;
    uint64_t seq;
    Id id;
    Task task;
  };
  struct Later {
    bool operator()(const Item& a, const Item& b) const {
      return a.due != b.due ? a.due > b.due : a.seq > b.seq;
    }
  };
  Id push(Micros due, Task task);
  void scheduleFrame();
  void runFrame();
  bool runOne(Micros limit);

  Clock& clock_;
  std::priority_queue<Item, std::vector<Item>, Later> queue_;
  uint64_t seq_ = 0;
  Id nextId_ = 1;

  // The frame tick is not a queued task: its due time and its place among ties are kept
  // here, so a tick allocates nothing.
  double fps_ = 0;
  Micros frameBase_ = 0;
  uint64_t frameIndex_ = 0;
  Micros frameDue_ = -1;  // -1: no tick pending
  uint64_t frameSeq_ = 0;
  uint64_t framesTicked_ = 0;
  Task frameTask_;
};

}  // namespace eng
