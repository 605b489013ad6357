// Faults the monkey found, each shown the short way (their reproducers are in
// tests/scenarios/monkey_*.replay).
#include <gtest/gtest.h>

#include "app/monkey/GameWorld.h"

namespace app::monkey {
namespace {

// The grown-ups' question (from the rating prompt here) was above the exit panel: Back
// opened the exit question beneath it, where its No could not be pressed.
TEST(MonkeyFound, TheExitQuestionOpensAboveTheGrownUpsQuestionAndItsNoClosesIt) {
  GameWorld w;
  ASSERT_FALSE(w.playUntil(US_SCENARIO_DIR "/treats_mane1_tail2.replay", "finalPage"));
  const auto gate = w.play("wait 1500\nclick @rateBut\nexpect visible @rate_mc yes\nclick @rate_mc.rate\n"
                           "expect visible @gate_mc yes\n");
  ASSERT_FALSE(gate) << *gate;
  for (const char* open : {"key back", "key menu", "key home", "key 95"}) {
    const auto closed = w.play(std::string(open) + "\nexpect visible @mcExitAnim yes\nclick @mcExitAnim.No\n"
                               "expect visible @mcExitAnim no\nexpect visible @gate_mc yes\nexpect exited no\n");
    EXPECT_FALSE(closed) << open << ": " << *closed;
  }
}

}  // namespace
}  // namespace app::monkey
