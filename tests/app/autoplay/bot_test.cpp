// The autoplay bot on the real game, headless: it plays through from the logo to the closing
// screen whatever its seed and ad setting, its route follows its seed, it stops where a
// caller asks, and it reports a game that stops answering.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/Harness.h"
#include "app/HeadlessGame.h"
#include "app/autoplay/Bot.h"
#include "app/autoplay/Runner.h"
#include "engine/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Drawing.h"
#include "engine/display/Symbol.h"
#include "promo/sim/SimNetwork.h"

namespace app::autoplay {
namespace {

// The whole game headless, with the simulated ad network when `adSim` is given; the trace
// and the scenes it went through recorded from the start.
struct World {
  explicit World(bool noAds = false, std::vector<std::string> adSim = {}, bool ads = false)
      : world(settings(noAds, adSim, ads, *this)), rt(world.runtime()), h(&world.harness()), net(world.adNetwork()) {}

  static GameSettings settings(bool noAds, const std::vector<std::string>& adSim, bool ads, World& w) {
    GameSettings s;
    s.config.noAds = noAds;
    if (ads || !adSim.empty()) {
      s.testAds.emplace();
      for (auto& kv : adSim) s.testAds->set(kv);
    }
    // Called from the first scene on, while `world` is still being made.
    s.listener = [&w](const eng::TraceEvent& e) {
      eng::Runtime& rt = w.world.runtime();
      std::string l = std::to_string(rt.clock().now()) + " " + e.kind;
      for (auto& [k, v] : e.fields) l += " " + k + "=" + v;
      w.trace.push_back(std::move(l));
      if (e.kind == "scene") w.scenes.push_back(rt.stage().sceneLabel().data());
    };
    return s;
  }

  std::vector<std::string> trace, scenes;
  HeadlessGame world;
  eng::Runtime& rt;
  Harness* h;
  promo::sim::SimNetwork* net;
};

TEST(Bot, PlaysFromTheLogoToTheClosingScreen) {
  struct Case {
    uint64_t seed;
    bool noAds;
    std::vector<std::string> adSim;
    bool ads;
  };
  const Case cases[] = {
      {1, false, {}, false},
      {2, true, {}, false},
      {3, false, {}, true},  // the consent form, the banner, the interstitial after each activity
      {4, false, {"tracking=not-determined", "interstitial_ms=50"}, true},
  };
  for (const Case& c : cases) {
    World w(c.noAds, c.adSim, c.ads);
    Bot bot(*w.h, {.seed = c.seed});
    EXPECT_EQ(bot.runUntil([] { return false; }), Bot::Status::Finished) << "seed " << c.seed << ": " << bot.stuckReport();
    EXPECT_EQ(w.h->expect("scene finalPage"), std::nullopt) << "seed " << c.seed;
    EXPECT_EQ(w.h->expect("field selectNo3 1"), std::nullopt) << "seed " << c.seed;
    EXPECT_EQ(bot.roundsDone(), 1);
    if (w.net) {
      EXPECT_EQ(w.h->expect("ad consent none"), std::nullopt);
      EXPECT_EQ(w.h->expect("ad tracking none"), std::nullopt);
      EXPECT_EQ(w.h->expect("ad interstitial showing"), std::string("expected ad interstitial showing, saw loaded"))
          << "the interstitial was closed";
    }
  }
}

TEST(Bot, TheSameSeedTakesTheSameRouteAndOthersDiffer) {
  auto play = [](uint64_t seed) {
    World w;
    Bot bot(*w.h, {.seed = seed});
    bot.runUntil([] { return false; });
    EXPECT_EQ(bot.status(), Bot::Status::Finished) << bot.stuckReport();
    return std::make_pair(bot.choices(), w.trace);
  };
  const auto a = play(5), again = play(5), b = play(6);
  EXPECT_EQ(a.first, again.first);
  EXPECT_EQ(a.second, again.second) << "the same seed writes the same trace";
  EXPECT_NE(a.first, b.first);
  EXPECT_NE(a.second, b.second);
  // Across seeds, the styles chosen vary.
  std::set<std::string> manes;
  for (uint64_t seed : {5, 6, 7, 8, 9})
    for (const std::string& c : (seed <= 6 ? (seed == 5 ? a : b) : play(seed)).first)
      if (c.rfind("mane ", 0) == 0) manes.insert(c);
  EXPECT_GE(manes.size(), 2u);
}

TEST(Bot, StopsWhereTheCallerAsksAndPlaysOnFromThere) {
  World w;
  Bot bot(*w.h, {.seed = 11, .rounds = 2});
  EXPECT_EQ(bot.runUntil([&] { return bot.eyes().scene() == "level2"; }), Bot::Status::Playing);
  EXPECT_EQ(w.h->expect("scene level2"), std::nullopt);
  EXPECT_EQ(w.h->expect("field selectNo1 1"), std::nullopt);
  EXPECT_EQ(bot.run(5), Bot::Status::Playing);
  // Two minutes in the background: the bot waits and does not give up.
  w.h->deactivate();
  const eng::Micros away = w.rt.clock().now();
  EXPECT_EQ(bot.runUntil([&] { return w.rt.clock().now() - away > 120'000'000; }), Bot::Status::Playing);
  EXPECT_EQ(w.h->expect("scene level2"), std::nullopt);
  w.h->activate();
  // Two rounds: the closing screen's Replay leads to the title and the whole game again.
  EXPECT_EQ(bot.runUntil([] { return false; }), Bot::Status::Finished) << bot.stuckReport();
  EXPECT_EQ(bot.roundsDone(), 2);
  EXPECT_EQ(std::count(w.scenes.begin(), w.scenes.end(), "startPage"), 2);
  EXPECT_EQ(std::count(w.scenes.begin(), w.scenes.end(), "finalPage"), 2);
}

// A main timeline whose scenes never answer: the logo forever, or a title whose play
// button leads nowhere.
std::shared_ptr<eng::Symbol> stage(bool title) {
  auto root = eng::Symbol::make("Main", 2);
  root->label(2, "startPage").stopAt(title ? 2 : 1);
  auto button = eng::Symbol::make("Button");
  auto d = eng::Drawing::make();
  d->fill(eng::Path().rect(0, 0, 80, 40), eng::Paint::solid(eng::Color::hex(0x3366ff)));
  button->draw(d);
  root->place("playbut", button, eng::at(360, 280));
  return root;
}

TEST(Bot, AGameThatStopsAnsweringIsReportedOnOneLine) {
  struct Case {
    bool title;
    const char* report;
    double atLeastMs;
  };
  const Case cases[] = {
      {false, "autoplay: no progress for 60 s in scene \"\" (the logo), waiting for scene startPage, at 600", 60000},
      {true, "autoplay: no progress after 5 tries in scene startPage, waiting for scene selectPage, at ", 5 * 4500},
  };
  for (const Case& c : cases) {
    eng::Runtime rt;
    rt.stage().setRoot(stage(c.title));
    if (c.title) rt.stage().root().gotoAndStop(2);
    Harness h(rt);
    std::ostringstream err;
    EXPECT_EQ(play(h, {}, err), 1);
    const std::string line = err.str();
    EXPECT_EQ(line.rfind(c.report, 0), 0u) << line;
    EXPECT_EQ(std::count(line.begin(), line.end(), '\n'), 1) << line;
    EXPECT_GE(eng::microsToMs(rt.clock().now()), c.atLeastMs);
    EXPECT_LT(eng::microsToMs(rt.clock().now()), 61000);
  }
}

}  // namespace
}  // namespace app::autoplay
