/*
 * Pins the text a recording consists of and proves it by reading it back. Inputs become script
 * lines, with waits for the time between them; the script parser turns those lines into commands,
 * and adding up their waits must give the original times. A recording is opened, fed in time order
 * and then finished.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Recorder.h"
#include "app/ReplayScript.h"
#include "engine/display/Events.h"

namespace app {
namespace {

using K = eng::InputRecord::Kind;

TEST(Recorder, WritesEachInputAfterTheExactWait) {
  struct Case {
    eng::InputRecord r;
    // Time of the previous input in microseconds. The wait is the difference in milliseconds:
    // 1033333 - 1000000 is 33333, written as 33.333; equal times give no wait line.
    eng::Micros last;
    const char* lines;
  };
  const Case cases[] = {
      {{K::Move, 400, 300, 0, 1000000}, 0, "wait 1000\nmove 400 300\n"},
      {{K::Press, 10.25, 20, 0, 1033333}, 1000000, "wait 33.333\npress 10.25 20\n"},
      {{K::Release, 0.1, 599.9, 0, 1033333}, 1033333, "release 0.1 599.9\n"},
      {{K::Key, 0, 0, eng::key::Back, 2000500}, 2000000, "wait 0.5\nkey 16777238\n"},
      {{K::Deactivate, 0, 0, 0, 5000000}, 5000000, "deactivate\n"},
      {{K::Activate, 0, 0, 0, 9000001}, 5000000, "wait 4000.001\nactivate\n"},
      // Left in the background for more than a day: waits no longer than a script allows.
      {{K::Activate, 0, 0, 0, 86400000000 + 1500}, 0, "wait 86400000\nwait 1.5\nactivate\n"},
      {{K::Activate, 0, 0, 0, 3 * 86400000000}, 0, "wait 86400000\nwait 86400000\nwait 86400000\nactivate\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(Recorder::lines(c.r, c.last), c.lines);
}

TEST(Recorder, ARecordingReadsBackAsTheSameInputAtTheSameTimes) {
  const auto path = (std::filesystem::temp_directory_path() / "recorder_test.replay").string();
  const eng::InputRecord play[] = {
      {K::Move, 123.456789, 98.7654321, 0, 16667},
      {K::Press, 123.456789, 98.7654321, 0, 16667},
      {K::Move, 130, 100, 0, 50001},
      {K::Release, 130, 100, 0, 83334},
      {K::Key, 0, 0, 'A', 1000000},
  };
  {
    // The inner block destroys the recorder before the file is read.
    Recorder rec;
    ASSERT_TRUE(rec.open(path, 42));
    for (auto& r : play) rec.record(r);
    // The last input came at 1000000, so finishing at 1500000 has to add a wait of 500 ms.
    rec.finish(1500000);
  }
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  // rfind with position 0 finds the text only at the very start.
  EXPECT_EQ(ss.str().rfind("# Recorded play. Replay it with: unicorn-salon --replay FILE --seed 42\n", 0), 0u);
  ParsedScript p = parseScript(ss.str());
  ASSERT_TRUE(p.ok()) << p.error->describe();
  eng::Micros t = 0;
  size_t i = 0;
  for (const Command& c : p.script.commands) {
    if (c.op == Command::Op::Wait) {
      t += eng::msToMicros(c.ms);
      continue;
    }
    ASSERT_LT(i, std::size(play));
    EXPECT_EQ(t, play[i].time) << "input " << i;
    if (c.op == Command::Op::Key) {
      EXPECT_EQ(c.key, play[i].code);
    } else {
      EXPECT_EQ(c.target.x, play[i].x);  // coordinates are kept exactly
      EXPECT_EQ(c.target.y, play[i].y);
    }
    ++i;
  }
  EXPECT_EQ(i, std::size(play));
  EXPECT_EQ(t, 1500000);  // the play's whole length
  std::filesystem::remove(path);
}

TEST(Recorder, AFullDiskIsAFailedRecording) {
  Recorder rec;
  // On Linux this device opens normally but refuses each write for lack of space, so the failure
  // has to show after a single record, without finish.
  ASSERT_TRUE(rec.open("/dev/full", 1));
  rec.record({K::Move, 1, 2, 0, 0});
  EXPECT_FALSE(rec.ok());
}

}  // namespace
}  // namespace app
