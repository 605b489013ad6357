#include "engine/net/MemoryFetcher.h"

#include <algorithm>

#include "engine/core/Scheduler.h"

namespace eng::net {

MemoryFetcher::~MemoryFetcher() = default;

void MemoryFetcher::fetch(const std::string& url, size_t maxBytes, Done done) {
  requested_.push_back(url);
  Response r;
  if (auto e = errors_.find(url); e != errors_.end()) {
    r.error = e->second;
  } else if (auto b = bodies_.find(url); b == bodies_.end()) {
    r.status = 404;
    r.error = "HTTP status 404";
  } else if (b->second.size() > maxBytes) {
    r.status = 200;
    r.error = "the body is larger than " + std::to_string(maxBytes) + " bytes";
  } else {
    r.ok = true;
    r.status = 200;
    r.body = b->second;
  }
  most_ = std::max(most_, ++inFlight_);
  sched_.after(delayMs_, [this, alive = std::weak_ptr<int>(alive_), done = std::move(done), r = std::move(r)]() mutable {
    if (alive.expired()) return;
    --inFlight_;
    done(std::move(r));
  });
}

}  // namespace eng::net
