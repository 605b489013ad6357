/*
 * Turns down a real-time run: logs that a replay is needed and returns.
 */
#include "engine/platform/HeadlessHost.h"

#include "engine/core/Log.h"

namespace eng {

int HeadlessHost::runRealTime() {
  logLine("Headless runs need a replay (--replay FILE)");
  return 0;
}

}  // namespace eng
