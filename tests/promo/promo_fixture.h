// The whole game with an in-memory network: feeds and pictures made here, served after a
// fixed delay of game time, every request counted.
#pragma once

#include <memory>
#include <string>

#include "../engine/net/net_fixtures.h"
#include "../shell/game_fixture.h"
#include "engine/net/MemoryFetcher.h"
#include "engine/net/Network.h"
#include "promo/Mobile.h"

namespace promo::test {

inline constexpr const char* kHost = "https://cdn.test/";

// A carousel feed of `n` games: picture i at kHost + "p<i>.png", link to "https://store.test/game<i>".
inline std::string carouselXml(int n, const std::string& host = kHost) {
  std::string x = "<?xml version=\"1.0\"?>\n<games>\n";
  for (int i = 0; i < n; ++i)
    x += "  <game><name>Game " + std::to_string(i) + "</name><image>" + host + "p" + std::to_string(i) +
         ".png</image><link>https://store.test/game" + std::to_string(i) + "</link></game>\n";
  return x + "</games>\n";
}

// A billion-laughs document: entities of entities, a gigabyte were they expanded.
inline std::string billionLaughs() {
  std::string x = "<?xml version=\"1.0\"?><!DOCTYPE lolz [<!ENTITY lol \"lol\">";
  for (int i = 1; i <= 9; ++i) {
    x += "<!ENTITY lol" + std::to_string(i) + " \"";
    for (int k = 0; k < 10; ++k) x += "&lol" + (i > 1 ? std::to_string(i - 1) : std::string()) + ";";
    x += "\">";
  }
  return x + "]><games><game><image>&lol9;</image><link>&lol9;</link></game></games>";
}

// Elements nested `depth` deep.
inline std::string nested(int depth) {
  std::string x;
  for (int i = 0; i < depth; ++i) x += "<g>";
  for (int i = 0; i < depth; ++i) x += "</g>";
  return x;
}

// A run with the build's settings but no parental gate.
inline game::Config gateOff() {
  game::Config c;
  c.parentalGate = false;
  return c;
}

struct PromoFixture : game::test::GameFixture {
  eng::net::MemoryFetcher* fetcher = nullptr;
  std::unique_ptr<eng::net::Network> net;

  void SetUp() override {}
  void TearDown() override { rt.setNetwork(nullptr); }

  // Serves a carousel of `games` with every picture, then starts the game.
  void startWith(int games, game::Config cfg = {}, bool withNetwork = true) {
    if (withNetwork) {
      auto f = std::make_unique<eng::net::MemoryFetcher>(rt.scheduler(), 40);
      fetcher = f.get();
      net = std::make_unique<eng::net::Network>(std::move(f), rt.scheduler(), false);
      rt.setNetwork(net.get());
      if (games >= 0) fetcher->serve(std::string(kHost) + "mobileGameAd2.xml", carouselXml(games));
      for (int i = 0; i < 11; ++i)
        fetcher->serve(std::string(kHost) + "p" + std::to_string(i) + ".png", nettest::pngBytes(300, 225, i / 11.0, 0.5, 0.8));
    }
    if (cfg.feedHost.empty()) cfg.feedHost = kHost;
    start(cfg);
  }
  Mobile& mobile() { return *Mobile::existing(); }
  int currentImage() { return Mobile::existing() ? Mobile::existing()->currentImage() : -1; }
  void openCarousel() {
    ASSERT_FALSE(h->click("moregames")) << "no more-games button";
    ASSERT_TRUE(clip("ad_mc2")->visible());
  }
};

}  // namespace promo::test
