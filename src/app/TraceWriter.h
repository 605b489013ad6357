// Writes the trace as JSON lines: {"t":<game ms>,"e":"<kind>",...}, one event a line.
#pragma once

#include <string>

#include "app/OutputFile.h"
#include "engine/core/Clock.h"

namespace eng {
class Trace;
struct TraceEvent;
}  // namespace eng

namespace app {

class TraceWriter {
 public:
  // Observes `trace` until destroyed; times come from `clock`.
  TraceWriter(eng::Trace& trace, const eng::Clock& clock);
  ~TraceWriter();
  TraceWriter(const TraceWriter&) = delete;
  TraceWriter& operator=(const TraceWriter&) = delete;

  // Opens the file; false when it cannot be written.
  bool open(const std::string& path);
  // Open, and every event so far was written.
  bool ok() const { return file_.ok(); }
  // One event as its JSON line, without the newline.
  static std::string line(const eng::TraceEvent& e, eng::Micros t);

 private:
  void write(const eng::TraceEvent& e);

  eng::Trace& trace_;
  const eng::Clock& clock_;
  int observer_ = 0;
  OutputFile file_;
};

}  // namespace app
