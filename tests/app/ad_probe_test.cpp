// The replay's reading of the simulated network, on a bare runtime: answers fail when there
// is nothing to answer, and child-directed needs every request to carry the configuration.
#include "app/AdProbe.h"

#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "promo/sim/SimNetwork.h"

namespace app::ads {
namespace {

// Each test gets a fresh runtime and network. The network is built on rt, so rt has to stay
// declared first.
struct AdProbe : ::testing::Test {
  eng::Runtime rt;
  promo::sim::SimNetwork net{rt, {}};
  // The view comes through the scheduler, so the banner request is made only once the clock moves
  // on. The view is not kept, yet the request still counts afterwards.
  void loadBanner() {
    net.createBannerView([](std::shared_ptr<promo::BannerView> v) { v->load({}); });
    rt.scheduler().advanceBy(1);
  }
};

// perform() and the probes return a message on failure and nothing on success. EXPECT_TRUE
// therefore asserts a refusal here, and EXPECT_FALSE on a probe elsewhere means that the state is
// as asked.
TEST_F(AdProbe, AnswersNeedSomethingOnTheScreen) {
  for (const char* words : {"dismiss", "consent yes", "consent no", "tracking allow", "tracking deny"}) {
    auto a = readAction(words);
    ASSERT_TRUE(a) << words;
    EXPECT_EQ(describe(*a), words);
    EXPECT_TRUE(perform(*a, &net)) << words;
    EXPECT_EQ(*perform(*a, nullptr), "no simulated ad network (run with --ads test)");
  }
  // The whole phrase has to match: a wrong answer or a spare word gives no action at all.
  EXPECT_FALSE(readAction("consent maybe"));
  EXPECT_FALSE(readAction("dismiss now"));
}

TEST_F(AdProbe, ChildDirectedNeedsARequestAndHoldsOnlyWhileEveryOneCarriesTheTriple) {
  // With no requests made, the check fails instead of passing for want of a counterexample.
  EXPECT_EQ(*childDirected(&net), "no requests");
  EXPECT_EQ(*requests(&net, 1), "0");
  net.setRequestConfiguration(promo::RequestConfiguration::forChildren());
  loadBanner();
  EXPECT_FALSE(childDirected(&net));
  EXPECT_FALSE(requests(&net, 1));
  // Each configuration spoils one of the three values, so a check that skipped one of them would
  // fail its own round.
  for (const promo::RequestConfiguration& c : {promo::RequestConfiguration{false, true, "G"},
                                               promo::RequestConfiguration{true, false, "G"},
                                               promo::RequestConfiguration{true, true, "PG"}}) {
    // A new network each round starts the request count again: the first request is correct, the
    // second is not, and the message must name request 2.
    promo::sim::SimNetwork other{rt, {}};
    other.setRequestConfiguration(promo::RequestConfiguration::forChildren());
    other.createBannerView([](std::shared_ptr<promo::BannerView> v) { v->load({}); });
    rt.scheduler().advanceBy(1);
    other.setRequestConfiguration(c);
    other.createBannerView([](std::shared_ptr<promo::BannerView> v) { v->load({}); });
    rt.scheduler().advanceBy(1);
    EXPECT_EQ(*childDirected(&other), "request 2 (banner) without the child-directed configuration");
  }
}

TEST_F(AdProbe, BannerStatesReadAsTheyAreSeen) {
  EXPECT_EQ(*banner(&net, "shown"), "none");
  std::shared_ptr<promo::BannerView> view;
  net.createBannerView([&](std::shared_ptr<promo::BannerView> v) { view = v; });
  EXPECT_EQ(*banner(&net, "none"), "hidden") << "created at once, delivered later";
  // The network already reports a hidden banner, but the callback has not run, so the test holds
  // no view until the clock advances.
  EXPECT_FALSE(view);
  rt.scheduler().advanceBy(1);
  ASSERT_TRUE(view);
  view->show();
  EXPECT_FALSE(banner(&net, "shown"));
  view->hide();
  EXPECT_FALSE(banner(&net, "hidden"));
  view->destroy();
  EXPECT_FALSE(banner(&net, "none"));
  EXPECT_EQ(*interstitial(&net, "loaded"), "none");
  EXPECT_EQ(*consent(&net, "shown"), "none");
}

TEST_F(AdProbe, TheTrackingRequestIsSeenWhileItWaitsForItsAnswer) {
  promo::sim::Scenario s;
  // Without an undecided status there would be no question to wait for; the scenario has to be set
  // before the network is made from it.
  s.set("tracking=not-determined");
  promo::sim::SimNetwork asking{rt, s};
  EXPECT_EQ(*tracking(&asking, "shown"), "none");
  asking.tracking().requestAuthorisation([](promo::TrackingStatus) {});
  rt.scheduler().advanceBy(1);
  EXPECT_FALSE(tracking(&asking, "shown"));
  // The empty result means the answer was accepted, and the next line checks that the request has
  // left the screen.
  EXPECT_FALSE(perform(Action::TrackingAllow, &asking));
  EXPECT_FALSE(tracking(&asking, "none"));
  // A missing network is a failure even when the expected state is "none".
  EXPECT_EQ(*tracking(nullptr, "none"), "no simulated ad network (run with --ads test)");
}

}  // namespace
}  // namespace app::ads
