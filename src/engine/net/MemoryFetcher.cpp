/*
 * Answers fetches from tables in memory: fetch() settles the response at once, counts the address
 * as in flight, and has the scheduler deliver it after the delay.
 */
#include "engine/net/MemoryFetcher.h"

#include <algorithm>

#include "engine/core/Scheduler.h"

namespace eng::net {

namespace {
// Cuts from the last dot, so "a/b.png" gives ".png"; with no dot the ending is empty.
std::string ext(const std::string& url) {
  const size_t dot = url.rfind('.');
  return dot == std::string::npos ? std::string() : url.substr(dot);
}
}  // namespace

MemoryFetcher::~MemoryFetcher() = default;

void MemoryFetcher::fetch(const std::string& url, size_t maxBytes, Done done) {
  requested_.push_back(url);
  Response r;
  // A set failure wins over a body served for the same address.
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
  flying_.push_back(url);
  const std::string ending = ext(url);
  // flying_ already holds this address, so the count includes it.
  const size_t same = size_t(std::count_if(flying_.begin(), flying_.end(), [&](const std::string& u) { return ext(u) == ending; }));
  mostOf_[ending] = std::max(mostOf_[ending], same);
  sched_.after(delayMs_, [this, url, alive = std::weak_ptr<int>(alive_), done = std::move(done), r = std::move(r)]() mutable {
    if (alive.expired()) return;
    --inFlight_;
    // Erases one entry only, so an address fetched twice stays counted until its second answer.
    flying_.erase(std::find(flying_.begin(), flying_.end(), url));
    done(std::move(r));
  });
}

size_t MemoryFetcher::mostInFlightOf(std::string_view ending) const {
  auto it = mostOf_.find(ending);
  return it == mostOf_.end() ? 0 : it->second;
}

}  // namespace eng::net
