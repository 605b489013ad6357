/*
 * Writes trace events to a file as JSON lines stamped with the clock's time. open adds the
 * observer only once the file is open, and the destructor removes it because its callback holds
 * this object.
 */
#include "app/TraceWriter.h"

#include "app/Numbers.h"
#include "engine/core/Trace.h"

namespace app {

TraceWriter::TraceWriter(eng::Trace& trace, const eng::Clock& clock) : trace_(trace), clock_(clock) {}

TraceWriter::~TraceWriter() {
  if (observer_) trace_.removeObserver(observer_);
}

bool TraceWriter::open(const std::string& path) {
  if (!file_.open(path)) return false;
  observer_ = trace_.addObserver([this](const eng::TraceEvent& e) { write(e); });
  return true;
}

std::string TraceWriter::line(const eng::TraceEvent& e, eng::Micros t) {
  std::string out = "{\"t\":" + formatMs(t) + ",\"e\":" + eng::Trace::quote(e.kind);
  // Values are written unquoted, so each must already be JSON text.
  for (auto& [k, v] : e.fields) out += "," + eng::Trace::quote(k) + ":" + v;
  return out + "}";
}

void TraceWriter::write(const eng::TraceEvent& e) { file_.put(line(e, clock_.now()) + "\n"); }

}  // namespace app
