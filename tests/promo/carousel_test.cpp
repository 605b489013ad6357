// The carousel on the real art, fed from an in-memory network.
#include <gtest/gtest.h>

#include "promo/Carousel.h"
#include "promo_fixture.h"

namespace promo::test {
namespace {

// Adds nothing to PromoFixture beyond a name to group the tests. In the steps below, waitFor and
// click give back something false when they succeed, so ASSERT_FALSE means the step worked.
struct CarouselTest : PromoFixture {};

TEST_F(CarouselTest, FillsEverySlotInFeedOrderWithOnePictureInFlight) {
  startWith(11, gateOff());
  toTitle();
  ASSERT_FALSE(h->waitFor("field currentImage 11", 5000));
  EXPECT_EQ(fetcher->mostInFlightOf(".png"), 1u);
  const auto& asked = fetcher->requested();
  ASSERT_EQ(asked.size(), 13u);  // both feeds and eleven pictures
  // Keeps the order of the requests, so the index of a picture here is also the number of its
  // slot.
  std::vector<std::string> pictures;
  for (const auto& u : asked)
    if (u.find(".png") != std::string::npos) pictures.push_back(u);
  for (int i = 0; i < 11; ++i) {
    EXPECT_EQ(pictures[i], std::string(kHost) + "p" + std::to_string(i) + ".png");
    eng::Clip* pic = clip("ad_mc2.buttons_mc.inside_" + std::to_string(i) + ".picture");
    ASSERT_TRUE(pic) << i;
    // Centred on the slot's origin.
    const eng::Rect b = pic->drawing()->bounds();
    // Half of each side, taken negative: a picture 200 wide and 150 high stands at (-100, -75).
    EXPECT_NEAR(pic->x(), -b.width() / 2, 0.01);
    EXPECT_NEAR(pic->y(), -b.height() / 2, 0.01);
  }
  for (const char* line : {"attempting 0", "successful, continuing with 0", "successful, continuing with 10"})
    expectHolds(std::string("log \"") + line + "\"");
  expectHolds("log \"still ok for 3 : https://cdn.test/p3.png\"");
  expectHolds("log \"https://cdn.test/p10.png\"");
}

// Slots and games both count from 0, so inside_7 must open game7, the eighth in the feed.
TEST_F(CarouselTest, SlotSevenOpensTheEighthGame) {
  startWith(11, gateOff());
  toTitle();
  ASSERT_FALSE(h->waitFor("field currentImage 11", 5000));
  openCarousel();
  h->wait(600);
  ASSERT_FALSE(h->click("ad_mc2.left_arrow"));
  // The wait outlasts the half-second page move, so the strip rests on page 2 before slot 7 is
  // clicked.
  h->wait(600);
  h->clear();
  ASSERT_FALSE(h->click("ad_mc2.buttons_mc.inside_7"));
  expectHolds("opened \"https://store.test/game7\"");
}

TEST_F(CarouselTest, AnEmptySlotOpensNothing) {
  startWith(11, gateOff());
  // Set up before the game runs on to the title. Since the sequence stops at its first failure,
  // failing picture 0 leaves slot 0 without a picture to open.
  fetcher->fail(std::string(kHost) + "p0.png", "no route");
  toTitle();
  h->wait(1000);
  openCarousel();
  h->clear();
  ASSERT_FALSE(h->click("ad_mc2.buttons_mc.inside_0"));
  expectHolds("opened none");
}

TEST_F(CarouselTest, AFailingPictureStopsTheSequenceThere) {
  startWith(11);
  fetcher->fail(std::string(kHost) + "p4.png", "connection reset");
  toTitle();
  h->wait(3000);
  // currentImage is the slot being tried, so it stays at 4 once slots 0 to 3 have filled.
  EXPECT_EQ(currentImage(), 4);
  for (int i = 0; i < 11; ++i)
    EXPECT_EQ(clip("ad_mc2.buttons_mc.inside_" + std::to_string(i) + ".picture") != nullptr, i < 4) << i;
  expectHolds("log \"Carousel picture 4 failed: connection reset\"");
  EXPECT_EQ(fetcher->requested().back(), std::string(kHost) + "p4.png");  // nothing retried, nothing after
}

TEST_F(CarouselTest, FeedsThatCannotBeHadLeaveOnlyTheArt) {
  struct Case {
    const char* what;
    int games;            // -1: the feed is not served (404)
    bool network;
    // Both the number of slots filled and the value currentImage ends on: a feed of five games
    // fills slots 0 to 4 and leaves it at 5.
    int filled;
    const char* logged;
  };
  const Case cases[] = {
      {"a missing feed", -1, true, 0, "Feed failed: https://cdn.test/mobileGameAd2.xml (HTTP status 404)"},
      {"fewer than eleven games", 5, true, 5, "The carousel feed has 5 games: only their slots fill"},
      {"an empty feed", 0, true, 0, "The carousel feed has 0 games: only their slots fill"},
      {"no network at all", 11, false, 0, "Feed failed: https://cdn.test/mobileGameAd2.xml (no network)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    startWith(c.games, {}, c.network);
    toTitle();
    h->wait(2000);
    EXPECT_EQ(currentImage(), c.filled);
    expectHolds(std::string("log \"") + c.logged + "\"");
    // The more-games button still opens the panel; closing it shows the banner again.
    openCarousel();
    ASSERT_FALSE(h->click("ad_mc2.close"));
    EXPECT_FALSE(clip("ad_mc2")->visible());
    // The network is detached before it is destroyed, so that the runtime never points at a dead
    // object; the next row starts the game again with its own.
    rt.setNetwork(nullptr);
    net.reset();
  }
}

TEST_F(CarouselTest, PagesWithTheLockAndOnlyOnceTheArrowsAreWired) {
  startWith(11);
  ASSERT_FALSE(h->waitFor("scene startPage", 10000));
  eng::Clip* strip = clip("ad_mc2.buttons_mc");
  // Shown directly, without the button, so the next click still falls inside the half second in
  // which the arrows are dead.
  clip("ad_mc2")->setVisible(true);
  // Within 0.5 s of creation the arrows do nothing.
  ASSERT_FALSE(h->click("ad_mc2.left_arrow"));
  // Time for a move to show, had that click started one.
  h->wait(100);
  EXPECT_EQ(strip->x(), Carousel::kPage1);
  h->wait(500);
  // Wired now: page 1 to page 2 over 0.5 s, a second click during the move ignored.
  ASSERT_FALSE(h->click("ad_mc2.left_arrow"));
  EXPECT_FALSE(mobile().tweenEnded());
  expectHolds("frame @ad_mc2.dots 2");
  // The strip is now 200 ms into a 500 ms move, so it must lie strictly between the pages. Page 2
  // has the smaller x, as the strip travels left.
  h->wait(200);
  const double midway = strip->x();
  EXPECT_LT(midway, Carousel::kPage1);
  EXPECT_GT(midway, Carousel::kPage2);
  // One click each way during the move: neither may turn the strip back or queue another move.
  ASSERT_FALSE(h->click("ad_mc2.right_arrow"));
  ASSERT_FALSE(h->click("ad_mc2.left_arrow"));
  // 200 + 400 ms is past the 500 ms of the move, so the strip must stand exactly on page 2 and the
  // lock be open again.
  h->wait(400);
  EXPECT_EQ(strip->x(), Carousel::kPage2);
  EXPECT_TRUE(mobile().tweenEnded());
  // At page 2 the left arrow does nothing; the right one goes back.
  ASSERT_FALSE(h->click("ad_mc2.left_arrow"));
  // A move would have cleared this flag at once, as the first working click did above.
  EXPECT_TRUE(mobile().tweenEnded());
  ASSERT_FALSE(h->click("ad_mc2.right_arrow"));
  h->wait(600);
  EXPECT_EQ(strip->x(), Carousel::kPage1);
  expectHolds("frame @ad_mc2.dots 1");
}

// The page has to survive closing the panel and changing scene: it is left on page 2, then opened
// by the other scene's button, and strip and dots must still agree.
TEST_F(CarouselTest, ReopensOnThePageItWasLeftOn) {
  startWith(11);
  toTitle();
  openCarousel();
  ASSERT_FALSE(h->click("ad_mc2.left_arrow"));
  h->wait(600);
  ASSERT_FALSE(h->click("ad_mc2.close"));
  ASSERT_FALSE(h->click("playbut"));
  h->wait(1200);
  ASSERT_FALSE(h->click("moregames1"));
  EXPECT_TRUE(clip("ad_mc2")->visible());
  EXPECT_EQ(clip("ad_mc2.buttons_mc")->x(), Carousel::kPage2);
  expectHolds("frame @ad_mc2.dots 2");
}

}  // namespace
}  // namespace promo::test
