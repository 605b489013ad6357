// A fetcher that serves bodies from a table in memory, for tests: each answer arrives after
// a set delay of game time, and the fetcher counts what was asked and how much was in flight.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/net/Fetcher.h"

namespace eng {
class Scheduler;
}

namespace eng::net {

class MemoryFetcher : public Fetcher {
 public:
  explicit MemoryFetcher(Scheduler& sched, double delayMs = 50) : sched_(sched), delayMs_(delayMs) {}
  ~MemoryFetcher() override;

  // `url` answers with `body`; an address not in the table answers 404.
  void serve(const std::string& url, std::string body) { bodies_[url] = std::move(body); }
  // `url` fails with `error` (a connection that never worked).
  void fail(const std::string& url, std::string error) { errors_[url] = std::move(error); }

  void fetch(const std::string& url, size_t maxBytes, Done done) override;
  void poll() override {}
  size_t inFlight() const override { return inFlight_; }

  const std::vector<std::string>& requested() const { return requested_; }
  size_t mostInFlight() const { return most_; }
  // The most transfers in flight at once among addresses ending in `ending` (".png").
  size_t mostInFlightOf(std::string_view ending) const;

 private:
  Scheduler& sched_;
  double delayMs_;
  std::map<std::string, std::string> bodies_, errors_;
  std::vector<std::string> requested_;
  std::vector<std::string> flying_;  // addresses in flight now
  std::map<std::string, size_t, std::less<>> mostOf_;  // by the address's ending
  size_t inFlight_ = 0, most_ = 0;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace eng::net
