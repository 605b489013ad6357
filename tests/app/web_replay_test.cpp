// The page's replay runs a script a slice per browser frame; it must end as the window's
// replay does, with game time kept to the wall clock.
#include "app/WebReplay.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "app/HarnessFixture.h"

namespace app {
namespace {

constexpr eng::Micros kBrowserFrame = 16'667;

// A fresh world of its own for each run, so that both replays start alike.
struct World : HarnessWorld {
  void TestBody() override {}
  using HarnessWorld::h;
  using HarnessWorld::rt;
};

Script parse(const std::string& text) {
  ParsedScript p = parseScript(text);
  EXPECT_TRUE(p.ok()) << p.error->describe();
  return p.script;
}

struct Ran {
  int code;
  std::string messages;
  eng::Micros took;  // game time
};

Ran inTheWindow(const std::string& script) {
  World w;
  std::ostringstream err;
  const eng::Micros start = w.rt.clock().now();
  const int code = Replay(w.h, {}).run(parse(script), err);
  return {code, err.str(), w.rt.clock().now() - start};
}

// Browser frames `step` apart; fails the test if game time ever runs ahead of the wall.
Ran inThePage(const std::string& script, eng::Micros step = kBrowserFrame) {
  World w;
  WebReplay r(w.h, parse(script));
  const eng::Micros start = w.rt.clock().now();
  eng::Micros wall = 0;
  while (r.turn(wall)) {
    EXPECT_LE(w.rt.clock().now() - start, wall);
    wall += step;
  }
  EXPECT_TRUE(r.ended());
  return {r.exitCode(), r.messages(), w.rt.clock().now() - start};
}

TEST(WebReplay, EndsAsTheWindowsReplayDoesAtAnyFrameRate) {
  const char* scripts[] = {
      "wait 100\nexpect frame @anim 4\n",
      "wait 100\nexpect scene second\nclick @box\n",
      "click @box\nwaitfor frame @anim 6 1000\nexpect frame @anim 6\nwait 40\n",
      "waitfor scene second 500\n",
      "wait 10\nmove @panel.gone\nwait 1000\n",
      "shot /nonexistent/dir/x.png\n",
      "",
  };
  for (const char* s : scripts) {
    SCOPED_TRACE(s);
    const Ran window = inTheWindow(s);
    for (eng::Micros step : {kBrowserFrame, eng::Micros(250'000), eng::Micros(3'000)}) {
      SCOPED_TRACE(step);
      const Ran page = inThePage(s, step);
      EXPECT_EQ(page.code, window.code);
      EXPECT_EQ(page.messages, window.messages);
      EXPECT_EQ(page.took, window.took);
    }
  }
}

TEST(WebReplay, AWaitGoesOnOverTheFramesItLasts) {
  World w;
  WebReplay r(w.h, parse("wait 1000\nexpect scene second\n"));
  const eng::Micros start = w.rt.clock().now();
  EXPECT_TRUE(r.turn(0));
  EXPECT_TRUE(r.turn(400'000));
  EXPECT_EQ(w.rt.clock().now() - start, 400'000);
  EXPECT_FALSE(r.ended());
  EXPECT_FALSE(r.turn(1'000'000));  // the wait is over: the expectation fails at once
  EXPECT_EQ(r.exitCode(), kReplayFailed);
  EXPECT_EQ(r.messages(), "line 2: expected scene second, saw scene first\n");
  EXPECT_FALSE(r.turn(2'000'000));  // ended: nothing more happens
  EXPECT_EQ(w.rt.clock().now() - start, 1'000'000);
}

}  // namespace
}  // namespace app
