// What the hooks that end a wash or a dry leave behind: their loop stopped, their side
// clip at rest.
#include "wash_fixture.h"

namespace game::test {
namespace {

struct ChainTable : WashFixture {};

TEST_F(ChainTable, TheHooksThatEndAWashOrDryStopTheirLoop) {
  struct Row { const char* hook; const char* start; const char* channel; };
  const Row rows[] = {
      {"funAA23", "showersound", "watersoundChannel"}, {"funAA28", "showersound", "watersoundChannel"},
      {"funAA75", "showersound", "watersoundChannel"}, {"funAA80", "showersound", "watersoundChannel"},
      {"funAA34", "dryersound", "dryersoundChannel"},  {"funAA84", "dryersound", "dryersoundChannel"},
  };
  toLevel1();
  for (const Row& r : rows) {
    run(r.start);
    expectHolds(std::string("playing ") + r.channel + " yes");
    run(r.hook);
    expectHolds(std::string("playing ") + r.channel + " no");
  }
}

TEST_F(ChainTable, TheDryerHooksRestTheirSideClip) {
  toLevel1();
  for (auto [hook, side] : {std::pair{"funAA34", "dryerS"}, {"funAA84", "dryerS1"}}) {
    body(side).gotoAndStop(2);
    run(hook);
    EXPECT_EQ(body(side).currentFrame(), 1) << hook;
  }
}

}  // namespace
}  // namespace game::test
