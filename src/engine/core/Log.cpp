/*
 * Hands each line to the registered sinks in the order they were added, under one recursive lock
 * that also guards the list.
 */
#include "engine/core/Log.h"

#include <cstdio>

namespace eng {

int Log::addSink(Sink sink) {
  std::lock_guard hold(lock_);
  sinks_.emplace_back(next_, std::move(sink));
  return next_++;
}

void Log::removeSink(int handle) {
  std::lock_guard hold(lock_);
  std::erase_if(sinks_, [handle](const auto& s) { return s.first == handle; });
}

void Log::write(std::string_view line) {
  std::lock_guard hold(lock_);
  // A sink may add or remove sinks: walk a copy.
  auto sinks = sinks_;
  // A sink removed by an earlier one still gets this line, and one added meanwhile misses it.
  for (auto& [h, s] : sinks) s(line);
}

Log& Log::global() {
  static Log log;
  return log;
}

void logLine(std::string_view line) { Log::global().write(line); }

Log::Sink stderrSink() {
  return [](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fputc('\n', stderr);
  };
}

}  // namespace eng
