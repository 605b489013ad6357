// The chain's hand-offs, row by row as the activity's tables give them: the step a hook or
// delay leads to, after how long, and the loops it stops.
#include "wash_fixture.h"

namespace game::test {
namespace {

struct ChainTable : WashFixture {
  // Milliseconds from now until `next` acts, or -1 if it does not within 5 s.
  double untilRuns(std::string_view next) {
    const eng::Micros t0 = rt.clock().now();
    for (int i = 0; i < 5000; ++i) {
      if (ran(next)) return eng::microsToMs(rt.clock().now() - t0);
      h->wait(1);
    }
    return -1;
  }
};

TEST_F(ChainTable, EachStepLeadsToItsSuccessorAfterItsDelay) {
  struct Row { const char* step; const char* next; double ms; };
  const Row rows[] = {
      {"funAA1", "funAA2", 300},     {"funAA2", "funAAs2", 900},    {"funAAs2", "funAA3", 900},
      {"funAA8", "funAA9", 2800},    {"funAA9", "funAA10", 500},    {"funAA12", "funAA13", 500},
      {"funAA16", "funAA17", 500},   {"funAA19", "funAA20", 2800},
      {"funAA20", "funAA21", 500},   {"funAA23", "funAA24", 600},   {"funAA26", "funAA27", 600},
      {"funAA28", "funAA29", 600},   {"funAA29", "funAA30", 2800},  {"funAA32", "funAA33", 500},
      {"funAA34", "funAA35", 500},   {"funAA36", "funAA37", 500},   {"FinalFunS", "funAA72", 2800},
      {"funAA72", "funAA73", 500},   {"funAA75", "funAA76", 500},   {"funAA76", "funAAs76", 2800},
      {"funAA77", "funAAs77", 2800}, {"funAA78", "funAA79", 500},   {"funAA79", "funAAs79", 2800},
      {"funAA80", "funAA81", 500},   {"funAA81", "funAAs82", 2800}, {"funAA82", "funAA83", 500},
      {"funAA83", "funAAs84", 2800}, {"funAA84", "funAA85", 500},   {"funAA85", "funAAs85", 2800},
      {"funAA86", "funAA87", 500},   {"funAA87", "funAA88", 2800},
  };
  toLevel1();
  h->wait(5000);  // let the arrival's own chain settle
  for (const Row& r : rows) {
    clearSteps();
    run(r.step);
    ASSERT_TRUE(ran(r.step)) << r.step << " did not act in level1";
    clearSteps();
    EXPECT_EQ(untilRuns(r.next), r.ms) << r.step << " -> " << r.next;
    h->wait(3000);  // whatever the successor started runs out before the next row
  }
}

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
