// Benchmark times against a frame's budget: a timer whose per-iteration median goes into the
// counters as a share of a 60 Hz frame, and a console reporter that prints each run's time as
// a share of a 30 fps frame.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace bench {

constexpr double kFrame60HzMs = 1000.0 / 60;
constexpr double kFrame30fpsMs = 1000.0 / 30;

// Times the stretch between start() and stop() in each iteration; report() sets the counters
// median_ms and of_60Hz_frame from the median of those times.
class MedianTimer {
 public:
  void start() { t0_ = Clock::now(); }
  void stop() { ms_.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0_).count()); }

  void report(benchmark::State& state) {
    if (ms_.empty()) return;
    std::nth_element(ms_.begin(), ms_.begin() + long(ms_.size() / 2), ms_.end());
    const double median = ms_[ms_.size() / 2];
    state.counters["median_ms"] = median;
    state.counters["of_60Hz_frame"] = median / kFrame60HzMs;
  }

 private:
  using Clock = std::chrono::steady_clock;
  Clock::time_point t0_;
  std::vector<double> ms_;
};

// The console table, and under it a line a run: "  name: X ms = Y of a 30 fps frame", with Y
// to `digits` places.
class FrameShareReporter : public benchmark::ConsoleReporter {
 public:
  explicit FrameShareReporter(int digits) : digits_(digits) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.aggregate_unit == benchmark::kPercentage) continue;  // the cv: not a time
      const double ms = r.GetAdjustedRealTime() / (benchmark::GetTimeUnitMultiplier(r.time_unit) / 1000);
      std::printf("  %s: %.4f ms = %.*f of a 30 fps frame\n", r.benchmark_name().c_str(), ms, digits_,
                  ms / kFrame30fpsMs);
    }
  }

 private:
  int digits_;
};

// A benchmark program's main() with the frame-share lines.
inline int runWithFrameShares(int argc, char** argv, int digits) {
  benchmark::Initialize(&argc, argv);
  FrameShareReporter reporter(digits);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  return 0;
}

}  // namespace bench
