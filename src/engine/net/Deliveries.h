// A fetcher's completions, handed to the game later through the scheduler (between ticks,
// never inside the call that started the fetch); none arrive once the fetcher has gone.
#pragma once

#include <cstddef>
#include <memory>

#include "engine/net/Fetcher.h"

namespace eng {
class Scheduler;
}

namespace eng::net {

class Deliveries {
 public:
  explicit Deliveries(Scheduler& sched) : sched_(sched) {}
  void later(Fetcher::Done done, Response r);
  // Handed over and not yet delivered.
  size_t pending() const { return pending_; }

 private:
  Scheduler& sched_;
  size_t pending_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace eng::net
