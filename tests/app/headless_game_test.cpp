// The one assembly of the whole game: each setting reaches what the game runs with, and
// starting again plays a fresh game on the same runtime.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "app/Harness.h"
#include "app/HeadlessGame.h"
#include "engine/core/Random.h"
#include "engine/core/Trace.h"
#include "engine/net/MemoryFetcher.h"
#include "engine/net/Network.h"

namespace app {
namespace {

// The trailing slash is needed because the feed's file name is appended directly to this host.
constexpr const char* kHost = "https://feeds.test/";

TEST(HeadlessGame, EverySettingReachesTheGame) {
  // Both locals are captured by reference in the settings' callbacks. They are declared before the
  // game, so they are destroyed after it.
  eng::net::MemoryFetcher* fetcher = nullptr;
  std::vector<std::string> kinds;
  GameSettings s;
  s.seed = 7;
  s.config.feedHost = kHost;
  s.testAds.emplace();
  s.testAds->set("consent=not-required");
  s.fetcher = [&fetcher](eng::Runtime& rt) {
    auto f = std::make_unique<eng::net::MemoryFetcher>(rt.scheduler());
    // Ownership leaves with the returned pointer; this raw copy lets the test ask later what was
    // requested, and is good only while the game keeps the fetcher.
    fetcher = f.get();
    return f;
  };
  s.listener = [&kinds](const eng::TraceEvent& e) { kinds.push_back(e.kind); };
  // Starting later separates the two stages: the fetcher and network exist after construction, the
  // ad network only after start().
  HeadlessGame g(std::move(s), HeadlessGame::Start::Later);
  ASSERT_NE(fetcher, nullptr);
  EXPECT_EQ(g.runtime().network(), g.network());
  EXPECT_EQ(g.adNetwork(), nullptr) << "made with the game";

  g.start();
  eng::Random seeded(7);
  // Both sides draw their first number, so this check has to come before the waits, during which
  // the game may draw from the same generator.
  EXPECT_EQ(g.runtime().stage().random().next(), seeded.next());
  ASSERT_NE(g.adNetwork(), nullptr);
  EXPECT_EQ(g.harness().adNetwork(), g.adNetwork());
  Harness& h = g.harness();
  ASSERT_FALSE(h.waitFor("scene startPage", 10000));
  h.wait(1500);
  EXPECT_FALSE(h.expect("ad banner shown")) << "the game's ad service is the simulated network";
  const auto& asked = fetcher->requested();
  EXPECT_NE(std::find(asked.begin(), asked.end(), std::string(kHost) + "mobileGameAd2.xml"), asked.end())
      << "the feeds come from the settings' host through the settings' fetcher";
  EXPECT_NE(std::find(kinds.begin(), kinds.end(), "scene"), kinds.end()) << "the listener hears the first scene";
}

TEST(HeadlessGame, StartingAgainPlaysAFreshGameOnTheSameRuntime) {
  HeadlessGame g;
  eng::Runtime& rt = g.runtime();
  ASSERT_FALSE(g.harness().waitFor("scene startPage", 10000));
  g.harness().wait(1500);
  ASSERT_FALSE(g.harness().click("playbut"));
  // Leaving the first scene matters: otherwise frame 1 after the second start would prove nothing.
  ASSERT_EQ(rt.stage().sceneLabel(), "selectPage");
  g.start();
  EXPECT_EQ(&g.runtime(), &rt);
  EXPECT_EQ(rt.stage().root().currentFrame(), 1) << "the logo again";
  EXPECT_FALSE(g.harness().waitFor("scene startPage", 10000));
}

TEST(HeadlessGame, WithoutAHarnessNobodyDrivesAndTheGameStillPlays) {
  GameSettings s;
  s.harness = false;
  HeadlessGame g(std::move(s));
  EXPECT_EQ(g.runtime().network(), nullptr);
  // With no harness the test steps the scheduler itself, one frame a call. The limit is ten
  // seconds ahead in the clock's microseconds.
  for (int i = 0; i < 120; ++i) g.runtime().scheduler().advanceToNextFrame(g.runtime().clock().now() + 10'000'000);
  EXPECT_EQ(g.runtime().stage().sceneLabel(), "startPage");
}

}  // namespace
}  // namespace app
