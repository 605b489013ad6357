// The diagnostic log. Lines go to every sink: stderr, the replay trace, test recorders.
// The art and the sounds are made on threads of their own at start-up: a line written there
// reaches the sinks one line at a time, as from the game's thread.
#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Log {
 public:
  using Sink = std::function<void(std::string_view line)>;

  // Returns a handle for removeSink.
  int addSink(Sink sink);
  void removeSink(int handle);
  void write(std::string_view line);

  // The process-wide log.
  static Log& global();

 private:
  std::recursive_mutex lock_;  // a sink may write or change the sinks
  std::vector<std::pair<int, Sink>> sinks_;
  int next_ = 1;
};

// Shorthand for Log::global().write(...).
void logLine(std::string_view line);

// A sink that prints to stderr.
Log::Sink stderrSink();

}  // namespace eng
