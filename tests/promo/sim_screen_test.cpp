// Where the simulated network's screen takes the pointer: its banner strip, and everything
// while a full-screen view shows; a release goes where its press went.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Runtime.h"
#include "promo/sim/SimNetwork.h"

namespace promo::sim {
namespace {

using P = eng::PointerType;

struct SimScreenTest : ::testing::Test {
  eng::Runtime rt;
  std::unique_ptr<SimNetwork> net;
  std::shared_ptr<BannerView> banner;
  void SetUp() override {
    Scenario s;
    s.set("consent=not-required");
    net = std::make_unique<SimNetwork>(rt, s);
    net->createBannerView([this](std::shared_ptr<BannerView> v) { banner = v; });
    rt.scheduler().advanceBy(1);
    banner->show();
  }
  bool at(P t, double x, double y) { return net->pointer(t, x, y, 800, 600); }
};

TEST_F(SimScreenTest, TheBannerStripTakesItsOwnPressesAndReleases) {
  EXPECT_EQ(net->reservedTop(800, 600), 90);
  struct Row {
    const char* name;
    P first;
    double y0;
    P second;
    double y1;
    bool takesFirst, takesSecond;
  };
  const Row rows[] = {
      {"a tap on the banner", P::Press, 40, P::Release, 40, true, true},
      {"a press on the banner released in the game", P::Press, 40, P::Release, 300, true, true},
      {"a drag from the game released over the banner", P::Press, 300, P::Release, 40, false, false},
      {"a tap in the game", P::Press, 300, P::Release, 300, false, false},
      {"moves over the banner and in the game", P::Move, 40, P::Move, 300, true, false},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(at(r.first, 400, r.y0), r.takesFirst) << r.name;
    EXPECT_EQ(at(r.second, 400, r.y1), r.takesSecond) << r.name;
  }
  banner->hide();
  EXPECT_EQ(net->reservedTop(800, 600), 0);
  EXPECT_FALSE(at(P::Press, 400, 40)) << "a hidden banner takes nothing";
}

TEST_F(SimScreenTest, AFullScreenViewTakesEverythingAndOnlyItsButtonsAct) {
  std::shared_ptr<Interstitial> ad = net->createInterstitial();
  ad->load({});
  rt.scheduler().advanceBy(600);
  ASSERT_TRUE(ad->isLoaded());
  ad->show();
  EXPECT_EQ(net->reservedTop(800, 600), 0) << "the banner is hidden under the interstitial";
  for (P t : {P::Press, P::Move, P::Release}) EXPECT_TRUE(at(t, 20, 590));
  EXPECT_EQ(net->interstitialState(), SimNetwork::InterstitialState::Showing);
  // The close button sits at (716, 74) of the 800 x 600 view, drawn at scale 1 here.
  EXPECT_TRUE(at(P::Press, 716, 74));
  EXPECT_TRUE(at(P::Release, 400, 300));
  EXPECT_EQ(net->interstitialState(), SimNetwork::InterstitialState::Showing) << "slid off the button";
  EXPECT_TRUE(at(P::Press, 716, 74));
  EXPECT_TRUE(at(P::Release, 716, 74));
  EXPECT_NE(net->interstitialState(), SimNetwork::InterstitialState::Showing);
  EXPECT_EQ(net->reservedTop(800, 600), 90);
}

}  // namespace
}  // namespace promo::sim

namespace promo::sim {
namespace {

// The keys while a full-screen view shows go to it, as on a phone: the game beneath never
// opens its exit question out of sight.
TEST_F(SimScreenTest, AFullScreenViewTakesTheKeysAndBackClosesTheInterstitial) {
  EXPECT_FALSE(net->key(eng::key::Back)) << "with only the banner, keys go to the game";
  std::shared_ptr<Interstitial> ad = net->createInterstitial();
  ad->load({});
  rt.scheduler().advanceBy(600);
  ad->show();
  for (int code : {eng::key::Menu, eng::key::Home, 95, int('A')}) {
    EXPECT_TRUE(net->key(code)) << code;
    EXPECT_EQ(net->interstitialState(), SimNetwork::InterstitialState::Showing) << code;
  }
  EXPECT_TRUE(net->key(eng::key::Back));
  EXPECT_NE(net->interstitialState(), SimNetwork::InterstitialState::Showing);
  EXPECT_FALSE(net->key(eng::key::Back));
}

}  // namespace
}  // namespace promo::sim
