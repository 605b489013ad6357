// The browser build reads and writes numbers and stops its sound makers with our own forms;
// here they must agree with the standard library's on the desktop.
#include "engine/core/Compat.h"

#include <gtest/gtest.h>

#include <atomic>
#include <charconv>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <limits>
#include <string>
#include <string_view>

namespace {

using eng::compat::own::from_chars;
using eng::compat::own::to_chars;

struct Parsed {
  std::errc ec;
  size_t used;
  double value;
};

Parsed parseOwn(std::string_view s) {
  double v = -12345;
  auto r = from_chars(s.data(), s.data() + s.size(), v);
  return {r.ec, size_t(r.ptr - s.data()), v};
}

Parsed parseStd(std::string_view s) {
  double v = -12345;
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return {r.ec, size_t(r.ptr - s.data()), v};
}

TEST(CompatFromChars, AgreesWithTheStandardLibrary) {
  const char* cases[] = {
      "0", "-0", "12", "12.5", ".5", "5.", "-3.25", "1e3", "1E-3", "2.5e+10",
      // an exponent without digits is not part of the number
      "1e", "1e+", "7ex",
      // what from_chars refuses where strtod would not
      "+1", " 1", "0x1p3", "", "-", ".", "e5", "-.",
      // stops at the first character that is not part of the number
      "12,5", "3.14abc", "1 2", "4..5",
      // out of range
      "1e400", "-1e400", "1e-400",
      "inf", "-Infinity", "nan", "nan(x1)", "infinit",
      "123456789012345678901234567890", "0.000000000000000000000000000001"};
  for (const char* c : cases) {
    SCOPED_TRACE(std::string("\"") + c + "\"");
    const Parsed own = parseOwn(c), ref = parseStd(c);
    EXPECT_EQ(own.ec, ref.ec);
    EXPECT_EQ(own.used, ref.used);
    if (std::isnan(ref.value))
      EXPECT_TRUE(std::isnan(own.value));
    else
      EXPECT_EQ(own.value, ref.value);
  }
}

std::string writeOwn(double v) {
  char buf[64];
  auto r = to_chars(buf, buf + sizeof buf, v);
  EXPECT_EQ(r.ec, std::errc());
  return std::string(buf, r.ptr);
}

std::string writeStd(double v) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

TEST(CompatToChars, ShortestTextAsTheStandardLibraryWritesIt) {
  const double cases[] = {0.0,     -0.0,   1.0,    0.1,     1.0 / 3,  123456.0, 1e15,    1e16,
                          1e22,    1e300,  -1e300, 1.5e-7,  1e-5,     0.001,    2.5e21,  123456789012345680.0,
                          5e-324,  std::numeric_limits<double>::max(), 100.0, 1234.5678,
                          std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  for (double v : cases) {
    SCOPED_TRACE(writeStd(v));
    EXPECT_EQ(writeOwn(v), writeStd(v));
  }
}

TEST(CompatToChars, TooSmallABufferIsReported) {
  char buf[3];
  auto r = to_chars(buf, buf + sizeof buf, 1234.5);
  EXPECT_EQ(r.ec, std::errc::value_too_large);
}

TEST(CompatJthread, IsAskedToStopAndJoinedWhenItGoes) {
  std::atomic<bool> sawStop{false};
  {
    eng::compat::own::jthread t([&](eng::compat::own::stop_token stop) {
      while (!stop.stop_requested()) std::this_thread::yield();
      sawStop = true;
    });
    EXPECT_TRUE(t.joinable());
  }  // would hang here if the thread were never asked to stop
  EXPECT_TRUE(sawStop);
}

TEST(CompatJthread, MovedIntoAnotherItIsStoppedOnce) {
  std::atomic<int> runs{0};
  eng::compat::own::jthread a([&](eng::compat::own::stop_token stop) {
    while (!stop.stop_requested()) std::this_thread::yield();
    ++runs;
  });
  eng::compat::own::jthread b;
  b = std::move(a);
  EXPECT_FALSE(a.joinable());
  EXPECT_TRUE(b.request_stop());
  EXPECT_FALSE(b.request_stop());  // already asked
  b.join();
  EXPECT_EQ(runs, 1);
}

TEST(CompatJthread, AWaitEndsWhenItsConditionHoldsOrAStopIsAsked) {
  std::mutex m;
  std::condition_variable_any cv;
  bool open = false;
  std::atomic<int> outcome{-1};
  {
    eng::compat::own::jthread waiter([&](eng::compat::own::stop_token stop) {
      std::unique_lock<std::mutex> g(m);
      outcome = eng::compat::waitOrStop(cv, g, stop, [&] { return open; }) ? 1 : 0;
    });
  }  // asked to stop while the condition never held
  EXPECT_EQ(outcome, 0);
  outcome = -1;
  eng::compat::own::jthread waiter([&](eng::compat::own::stop_token stop) {
    std::unique_lock<std::mutex> g(m);
    outcome = eng::compat::waitOrStop(cv, g, stop, [&] { return open; }) ? 1 : 0;
  });
  {
    std::lock_guard<std::mutex> g(m);
    open = true;
  }
  cv.notify_all();
  waiter.join();
  EXPECT_EQ(outcome, 1);
}

}  // namespace
