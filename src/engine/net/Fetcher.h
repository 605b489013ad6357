// Fetching by address: a body of bytes, or the reason there is none. Completions are
// delivered on the game's thread through the scheduler, between ticks; a fetch is never
// retried.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace eng::net {

// How much a body may hold, checked while it arrives.
inline constexpr size_t kFeedLimit = 256 * 1024;
inline constexpr size_t kPictureLimit = 4 * 1024 * 1024;

struct Response {
  bool ok = false;
  long status = 0;     // the HTTP status of the last hop, 0 when none arrived
  std::string body;    // when ok
  std::string error;   // when not ok: a short reason for the log
};

class Fetcher {
 public:
  using Done = std::function<void(Response)>;
  virtual ~Fetcher() = default;
  // Starts fetching `url`; `done` runs once, later, never inside this call.
  virtual void fetch(const std::string& url, size_t maxBytes, Done done) = 0;
  // Moves transfers on without blocking; called once per frame tick.
  virtual void poll() = 0;
  // Transfers started and not yet delivered.
  virtual size_t inFlight() const = 0;
};

}  // namespace eng::net
