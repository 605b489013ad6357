/*
 * Queues each completion on the scheduler; the weak alive_ test comes first because `this` may be
 * gone.
 */
#include "engine/net/Deliveries.h"

#include "engine/core/Scheduler.h"

namespace eng::net {

void Deliveries::later(Fetcher::Done done, Response r) {
  ++pending_;
  sched_.after(0, [this, alive = std::weak_ptr<int>(alive_), done = std::move(done), r = std::move(r)]() mutable {
    if (alive.expired()) return;
    --pending_;
    done(std::move(r));
  });
}

}  // namespace eng::net
