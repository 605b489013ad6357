// The replay script reader on any text: it never crashes, and every condition it reads
// writes back (as the replay's messages quote it) into words that read as the same condition.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "app/Observation.h"
#include "app/ReplayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > app::kLargestScriptBytes) return 0;  // refused before it is read
  const app::ParsedScript parsed = app::parseScript({reinterpret_cast<const char*>(data), size});
  if (parsed.error) (void)parsed.error->describe();
  for (const app::Command& c : parsed.script.commands) {
    if (c.op != app::Command::Op::Expect && c.op != app::Command::Op::WaitFor) continue;
    const std::string written = app::describe(c.cond);
    const app::ParsedCondition again = app::parseCondition(written);
    if (!again.error.empty() || app::describe(again.cond) != written) {
      std::fprintf(stderr, "line %d: the condition writes back as [%s], which reads %s\n", c.line, written.c_str(),
                   again.error.empty() ? ("as [" + app::describe(again.cond) + "]").c_str() : again.error.c_str());
      std::abort();
    }
  }
  return 0;
}
