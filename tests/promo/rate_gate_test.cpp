// The rating prompt and the parental gate on the real art.
#include <gtest/gtest.h>

#include "promo/ParentalGate.h"
#include "promo/RatePrompt.h"
#include "promo_fixture.h"

namespace promo::test {
namespace {

struct RateGateTest : PromoFixture {
  // Types the digits of `n` on the gate's keypad.
  void type(int n) {
    // Keys go in from the leading digit, so 56 is key_5 and then key_6. No confirm key follows:
    // the gate judges the answer by itself.
    for (char c : std::to_string(n)) ASSERT_FALSE(h->click(std::string("gate_mc.key_") + c));
  }
  void toClosingScreen() {
    toTitle();
    main().goToScene("finalPage");
    h->wait(1000);
  }
};

TEST_F(RateGateTest, TheRateButtonOpensThePromptEveryTimeAndRemembersNothing) {
  startWith(11, gateOff());
  toClosingScreen();
  const std::string url = Mobile::RATE_URL();
  // Repeated rounds show that neither `later` nor `rate` suppresses the prompt the next time.
  for (int round = 0; round < 3; ++round) {
    // The round before opened the address, so the record is emptied or "opened none" could not
    // hold.
    h->clear();
    ASSERT_FALSE(h->click("rateBut"));
    expectHolds("visible @rate_mc yes");
    ASSERT_FALSE(h->click("rate_mc.later"));
    expectHolds("visible @rate_mc no");
    expectHolds("opened none");  // later opens nothing
    ASSERT_FALSE(h->click("rateBut"));
    ASSERT_FALSE(h->click("rate_mc.rate"));
    expectHolds("visible @rate_mc no");
    expectHolds("opened \"" + url + "\"");
  }
}

TEST_F(RateGateTest, WithTheGateOnlyTheRightAnswerOpensTheAddress) {
  struct Case {
    const char* what;
    int mode;  // 0 right answer, 1 wrong answer, 2 closed, 3 tapping every key
    bool opens;
    const char* logged;
  };
  // All four cases share one run with the pass first, so the later rows also show that a passed
  // gate is asked again.
  const Case cases[] = {
      {"passed", 0, true, "Parental gate passed"},
      {"failed", 1, false, "Parental gate not passed"},
      {"closed", 2, false, "Parental gate closed"},
      {"every key tapped", 3, false, "Parental gate not passed"},
  };
  startWith(11);
  toClosingScreen();
  const std::string url = Mobile::RATE_URL();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    h->clear();
    ASSERT_FALSE(h->click("rateBut"));
    ASSERT_FALSE(h->click("rate_mc.rate"));
    expectHolds("visible @gate_mc yes");
    const int answer = mobile().gate().answer();
    // The bounds keep the answer at two digits, and the wrong one too: answer + 1 runs from 13 to
    // 82.
    ASSERT_GE(answer, 12);
    ASSERT_LE(answer, 81);
    expectHolds("opened none");  // nothing before the gate is passed
    switch (c.mode) {
      case 0: type(answer); break;
      case 1: type(answer + 1); break;
      case 2: ASSERT_FALSE(h->click("gate_mc.close")); break;
      default:
        // The run 0123456789 contains pairs such as 12 and 56 that lie in the answer's range, yet
        // tapping through it must not count as a pass.
        for (int k = 0; k <= 9; ++k) ASSERT_FALSE(h->click("gate_mc.key_" + std::to_string(k)));
    }
    expectHolds("visible @gate_mc no");
    expectHolds(std::string("log \"") + c.logged + "\"");
    expectHolds(c.opens ? "opened \"" + url + "\"" : std::string("opened none"));
    expectHolds("sound clicksound");  // each key and the close button answer with a click
    // Passing hides the prompt as `rate` does; otherwise the player is back on the prompt.
    expectHolds(c.opens ? "visible @rate_mc no" : "visible @rate_mc yes");
    // A gate that was not passed leaves the prompt up; it is closed here so that the next case
    // starts from the closing screen.
    if (!c.opens) {
      ASSERT_FALSE(h->click("rate_mc.later"));
    }
  }
}

TEST_F(RateGateTest, TheGateGuardsTheCarouselSlots) {
  startWith(11);
  toTitle();
  // Eleven games are served, so the count of 11 is awaited before a slot is tapped.
  ASSERT_FALSE(h->waitFor("field currentImage 11", 5000));
  openCarousel();
  ASSERT_FALSE(h->click("ad_mc2.buttons_mc.inside_2"));
  expectHolds("visible @gate_mc yes");
  ASSERT_FALSE(h->click("gate_mc.close"));
  expectHolds("opened none");
  expectHolds("visible @ad_mc2 yes");
  // Closing the gate left the carousel open, so the same slot can be tapped again. Slots count
  // from 0 like the feed, hence inside_2 leads to game2.
  ASSERT_FALSE(h->click("ad_mc2.buttons_mc.inside_2"));
  type(mobile().gate().answer());
  expectHolds("opened \"https://store.test/game2\"");
}

TEST_F(RateGateTest, TheSingleGamePanelIsPreparedAndOpensItsGameThroughTheGate) {
  startWith(11);
  // The fetcher exists only after startWith, and the feed has to be in place before the title is
  // entered. Its picture, p5.png, is among those startWith already serves.
  fetcher->serve(std::string(kHost) + "mobileGameAd.xml",
                 "<r><game><landscape>https://cdn.test/p5.png</landscape><link>https://store.test/featured</link></game></r>");
  toTitle();
  h->wait(500);
  expectHolds("log \"load Done\"");
  expectHolds("visible @ad_mc no");
  ASSERT_TRUE(clip("ad_mc.inside.picture"));
  mobile().showAd();
  expectHolds("visible @ad_mc yes");
  ASSERT_FALSE(h->click("ad_mc.inside"));
  // The visit line is written at the tap, before the gate is answered, so it does not prove that
  // the address was opened.
  expectHolds("log \"visit link:https://store.test/featured\"");
  type(mobile().gate().answer());
  expectHolds("opened \"https://store.test/featured\"");
  ASSERT_FALSE(h->click("ad_mc.close"));
  expectHolds("visible @ad_mc no");
}

}  // namespace
}  // namespace promo::test
