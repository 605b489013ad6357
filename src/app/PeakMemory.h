// The game's own peak memory, as the process measures it: what the memory budget is held to.
#pragma once

#include <optional>
#include <string>

namespace app {

// The most resident memory this process has held since it started, in MB of 2^20 bytes
// (getrusage's maximum resident set size); in the browser, the size of the page's
// WebAssembly memory, which only grows. Nothing where neither can be read.
std::optional<double> peakMemoryMb();

// "peak memory 150.5 MB, 0.94 of 160 MB": the peak and its share of a budget.
std::string peakAgainstBudget(double peakMb, double budgetMb);

}  // namespace app
