// The fetcher in a browser page, on the browser's own fetch(): the same rules as on the
// desktop where a page can keep them. https only (plain http to loopback), no cookies or
// credentials, a total timeout, the body capped while it arrives. The browser follows
// redirects itself (a page cannot count them); the address it ends at is checked like the
// first and refused if it breaks the rule.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/net/Deliveries.h"
#include "engine/net/Fetcher.h"

namespace eng {
class Scheduler;
class Trace;
}  // namespace eng

namespace eng::net {

class WebFetcher : public Fetcher {
 public:
  WebFetcher(Scheduler& sched, Trace* trace = nullptr, long totalTimeoutMs = 30000);
  ~WebFetcher() override;
  WebFetcher(const WebFetcher&) = delete;
  WebFetcher& operator=(const WebFetcher&) = delete;

  void fetch(const std::string& url, size_t maxBytes, Done done) override;
  void poll() override;
  size_t inFlight() const override { return transfers_.size() + deliveries_.pending(); }

 private:
  struct Transfer {
    int id;
    size_t maxBytes;
    Done done;
  };
  Response collect(const Transfer& t);

  Trace* trace_;
  long timeoutMs_;
  int nextId_ = 1;
  std::vector<Transfer> transfers_;
  Deliveries deliveries_;
};

}  // namespace eng::net
