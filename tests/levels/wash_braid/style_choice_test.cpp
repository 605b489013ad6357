/*
 * Plays the selection panel's two four-option pages in the running game and checks that the last
 * choice is the one that stands when the page closes. A Page row holds the names that differ
 * between the two pages, so both tests share chooseTwiceAndConfirm. Each test must bring the panel
 * up and wait 1100 ms before calling it. A third test makes no choice and checks that the step
 * chain stays put.
 */
#include "wash_fixture.h"

namespace game::test {
namespace {

struct StyleChoiceTest : WashFixture {
  struct Page {
    const char* option;  // prefix of the four options
    const char* next;
    const char* flag;  // prefix of the four flags
    const char* then;  // the step after the page closes
  };
  static constexpr Page kMane{"selectPanel.hairMc", "selectPanel.nextbutM", "hairselect", "funAAs3"};
  static constexpr Page kTail{"selectPanel.hairMs", "selectPanel.nextbutM1", "tailselect", "funAA74"};

  std::string option(const Page& p, int k) { return p.option + std::to_string(k); }
  // A field that is not there reads as -1, which matches neither 0 nor 1, so a misspelt flag fails
  // instead of passing as not chosen.
  double flag(const Page& p, int k) { return field(p.flag + std::to_string(k)).value_or(-1); }

  // Choose 2, then 4, then confirm: the last choice counts; the next button shows once.
  void chooseTwiceAndConfirm(const Page& p) {
    eng::Clip& next = at(p.next);
    EXPECT_FALSE(next.visible()) << "hidden until the first choice";
    h->clear();
    ASSERT_FALSE(h->click(option(p, 2)));
    expectHolds("sound rollsound");
    expectHolds("sound dressupsound");
    EXPECT_TRUE(next.visible());
    EXPECT_TRUE(rt.effects().running(next, eng::Effect::Zoom));
    EXPECT_EQ(flag(p, 2), 1);
    EXPECT_EQ(at(option(p, 2)).currentFrame(), 2);
    EXPECT_FALSE(at(option(p, 2)).mouseEnabled());
    h->wait(600);

    h->clear();
    ASSERT_FALSE(h->click(option(p, 4)));
    expectHolds("nosound dressupsound");
    for (int k = 1; k <= 4; ++k) {
      EXPECT_EQ(flag(p, k), k == 4 ? 1 : 0) << k;
      EXPECT_EQ(at(option(p, k)).currentFrame(), k == 4 ? 2 : 1) << k;
      EXPECT_EQ(at(option(p, k)).mouseEnabled(), k != 4) << k;
    }
    // The chosen option takes no press of its own.
    h->click(option(p, 4));
    EXPECT_EQ(flag(p, 4), 1);

    // Drops the steps recorded so far, so that ran(p.then) can only be satisfied by a step run
    // after the confirming click.
    clearSteps();
    h->clear();
    ASSERT_FALSE(h->click(p.next));
    expectHolds("sound dressupsound");
    EXPECT_FALSE(next.buttonMode());
    // 499 ms and then 1 more pin the delay at exactly 500 ms.
    h->wait(499);
    EXPECT_FALSE(ran(p.then));
    h->wait(1);
    EXPECT_TRUE(ran(p.then));
    EXPECT_FALSE(at("selectPanel").visible());
    EXPECT_EQ(flag(p, 4), 1);
  }
};

TEST_F(StyleChoiceTest, TheManePageKeepsTheLastChoice) {
  toLevel1();
  ASSERT_FALSE(h->waitFor("visible @selectPanel yes", 5000));
  h->wait(1100);
  chooseTwiceAndConfirm(kMane);
  EXPECT_EQ(at("stepPanel").currentFrame(), 1) << "funAAs3 opens card 1";
}

TEST_F(StyleChoiceTest, TheTailPageKeepsTheLastChoice) {
  toFirstTool();
  run("funAA73");
  EXPECT_EQ(at("selectPanel").currentFrame(), 2);
  h->wait(1100);
  chooseTwiceAndConfirm(kTail);
  EXPECT_EQ(tool("toolsMc7").currentFrame(), 5) << "funAA74 readies the tail shower";
}

TEST_F(StyleChoiceTest, BeforeAnyChoiceTheChainWaits) {
  toLevel1();
  ASSERT_FALSE(h->waitFor("visible @selectPanel yes", 5000));
  clearSteps();
  h->wait(10000);
  // rfind with position 0 returns 0 only when the name starts with funAA, so this also rules out
  // the funAAs steps.
  for (const std::string& s : steps) EXPECT_NE(s.rfind("funAA", 0), 0u) << s;
  EXPECT_FALSE(at("selectPanel.nextbutM").visible());
}

}  // namespace
}  // namespace game::test
