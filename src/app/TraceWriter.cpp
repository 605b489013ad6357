#include "app/TraceWriter.h"

#include "app/Numbers.h"
#include "engine/core/Trace.h"

namespace app {

TraceWriter::TraceWriter(eng::Trace& trace, const eng::Clock& clock) : trace_(trace), clock_(clock) {}

TraceWriter::~TraceWriter() {
  if (observer_) trace_.removeObserver(observer_);
  if (file_) std::fclose(file_);
}

bool TraceWriter::open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) return false;
  observer_ = trace_.addObserver([this](const eng::TraceEvent& e) { write(e); });
  return true;
}

std::string TraceWriter::line(const eng::TraceEvent& e, eng::Micros t) {
  std::string out = "{\"t\":" + formatMs(t) + ",\"e\":" + eng::Trace::quote(e.kind);
  for (auto& [k, v] : e.fields) out += "," + eng::Trace::quote(k) + ":" + v;
  return out + "}";
}

void TraceWriter::write(const eng::TraceEvent& e) {
  const std::string l = line(e, clock_.now()) + "\n";
  std::fwrite(l.data(), 1, l.size(), file_);
  // Flushed at once, so a trace shows everything up to a crash.
  std::fflush(file_);
}

}  // namespace app
