/*
 * Raises events on a trace while a TraceWriter is attached and compares the file with the exact
 * text expected, so field order and number format count too. The trace and the clock outlive the
 * writer, and failures to open or to write are checked separately.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/TraceWriter.h"
#include "engine/core/Clock.h"
#include "engine/core/Trace.h"

namespace app {
namespace {

TEST(TraceWriter, OneJsonObjectALineWithTheGameTime) {
  const auto path = (std::filesystem::temp_directory_path() / "trace_writer_test.trace").string();
  eng::Trace trace;
  eng::Clock clock;
  {
    TraceWriter w(trace, clock);
    ASSERT_TRUE(w.open(path));
    trace.scene("startPage");
    // File times are the clock's value divided by 1000, without padding zeros: 33333 gives 33.333
    // and 1000000 gives 1000.
    clock.advanceTo(33333);
    trace.sound("rollsound", "Roll", "fx");
    clock.advanceTo(1000000);
    trace.log("a \"quoted\" line");
    clock.advanceTo(1000500);
    trace.open("https://example.com/");
    trace.exit();
  }
  // Raised after the writer's scope has closed, so no line for it may appear below.
  trace.step("after the writer is gone");
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(),
            "{\"t\":0,\"e\":\"scene\",\"label\":\"startPage\"}\n"
            "{\"t\":33.333,\"e\":\"sound\",\"op\":\"rollsound\",\"sound\":\"Roll\",\"channel\":\"fx\"}\n"
            "{\"t\":1000,\"e\":\"log\",\"text\":\"a \\\"quoted\\\" line\"}\n"
            "{\"t\":1000.5,\"e\":\"open\",\"url\":\"https://example.com/\"}\n"
            "{\"t\":1000.5,\"e\":\"exit\"}\n");
  std::filesystem::remove(path);
  EXPECT_FALSE(TraceWriter(trace, clock).open("/nonexistent/dir/t.trace"));
}

TEST(TraceWriter, AnEventThatDoesNotReachTheFileIsRemembered) {
  eng::Trace trace;
  eng::Clock clock;
  TraceWriter w(trace, clock);
  ASSERT_TRUE(w.open("/dev/full"));
  EXPECT_TRUE(w.ok());  // nothing written yet
  trace.scene("startPage");
  EXPECT_FALSE(w.ok());
  // A later event must not clear the failure.
  trace.exit();
  EXPECT_FALSE(w.ok());
}

}  // namespace
}  // namespace app
