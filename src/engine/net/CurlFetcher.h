// The fetcher on libcurl's multi interface, polled on the game's thread once per tick.
// Safe by default: TLS verified against the system's authorities (plus one added for a run),
// https only (plain http to loopback), at most three redirects each checked like the first
// address, connect and total timeouts, the body capped while it arrives, no cookies.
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

class CurlFetcher : public Fetcher {
 public:
  struct Options {
    std::string userAgent = "UnicornSalon";
    std::string extraCaFile;  // a PEM authority trusted besides the system's, for local tests
    long connectTimeoutMs = 10000;
    long totalTimeoutMs = 30000;
    int maxRedirects = 3;
  };
  CurlFetcher(Scheduler& sched, Options opt, Trace* trace = nullptr);
  ~CurlFetcher() override;
  CurlFetcher(const CurlFetcher&) = delete;
  CurlFetcher& operator=(const CurlFetcher&) = delete;

  // Empty when ready; else why not (an extra authority that cannot be read).
  const std::string& problem() const { return problem_; }

  void fetch(const std::string& url, size_t maxBytes, Done done) override;
  void poll() override;
  size_t inFlight() const override { return transfers_.size() + deliveries_.pending(); }

 private:
  struct Transfer;
  bool start(Transfer& t);
  void finish(Transfer& t, int curlCode);

  Options opt_;
  Trace* trace_;
  std::string problem_;
  std::string caBundle_;  // the system's bundle and the extra authority, when one is added
  void* multi_ = nullptr;
  std::vector<std::unique_ptr<Transfer>> transfers_;
  Deliveries deliveries_;
};

}  // namespace eng::net
