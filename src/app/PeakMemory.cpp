/*
 * Reads the process's peak memory from the platform and words it against a budget.
 */
#include "app/PeakMemory.h"

#include <cstdio>

#ifdef __EMSCRIPTEN__
#include <emscripten/heap.h>
#else
#include <sys/resource.h>
#endif

namespace app {

std::optional<double> peakMemoryMb() {
#ifdef __EMSCRIPTEN__
  return double(emscripten_get_heap_size()) / (1 << 20);
#else
  rusage ru{};
  // A peak of zero counts as unreadable, so the caller gets nothing, not a false 0 MB.
  if (getrusage(RUSAGE_SELF, &ru) != 0 || ru.ru_maxrss <= 0) return std::nullopt;
  // 154112 kilobytes give 150.5 MB.
  return double(ru.ru_maxrss) / 1024;  // kilobytes on Linux
#endif
}

std::string peakAgainstBudget(double peakMb, double budgetMb) {
  char text[96];
  // A budget of zero or less has no share to show, and dividing by zero is avoided.
  if (budgetMb > 0)
    std::snprintf(text, sizeof text, "peak memory %.1f MB, %.2f of %g MB", peakMb, peakMb / budgetMb, budgetMb);
  else
    std::snprintf(text, sizeof text, "peak memory %.1f MB, over a budget of %g MB", peakMb, budgetMb);
  return text;
}

}  // namespace app
