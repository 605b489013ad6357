// The whole game on a headless runtime, driven through the harness.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "app/Harness.h"
#include "app/HeadlessGame.h"
#include "engine/Runtime.h"
#include "engine/audio/RecordingMixer.h"
#include "shell/Fields.h"
#include "shell/Game.h"
#include "shell/MainClass.h"

namespace game::test {

struct GameFixture : ::testing::Test {
  // The recording mixer unless a fixture brings another (the window's, for one).
  explicit GameFixture(std::unique_ptr<eng::Mixer> mixer = nullptr)
      : world(app::withMixer(std::move(mixer)), app::HeadlessGame::Start::Later) {}

  app::HeadlessGame world;
  eng::Runtime& rt = world.runtime();
  eng::UrlOpener& urls = world.urls();
  Game* game = nullptr;
  app::Harness* h = nullptr;
  // What start() plugs into the game: the app's activities unless a test swaps its own in.
  std::function<void(Game&)> plugIn = app::addActivities;

  // A fresh game on the same runtime, with the settings a test chose in `world`.
  void start(Config cfg = {}) {
    world.settings().config = cfg;
    world.settings().activities = plugIn;
    world.start();
    game = &world.game();
    h = &world.harness();
  }
  void SetUp() override { start(); }

  MainClass& main() { return static_cast<MainClass&>(game->controller()); }
  std::optional<double> field(std::string_view name) { return game->fields().get(name); }
  eng::Clip* clip(std::string_view path) { return rt.stage().find(path); }
  std::string_view scene() { return rt.stage().sceneLabel(); }
  eng::RecordingMixer& mixer() { return static_cast<eng::RecordingMixer&>(rt.mixer()); }

  // Skips the logo and lets the title's intro finish.
  void toTitle() {
    ASSERT_FALSE(h->waitFor("scene startPage", 10000)) << "the logo never ends";
    h->wait(1500);
  }
  void toChooser() {
    toTitle();
    ASSERT_FALSE(h->click("playbut"));
    ASSERT_EQ(scene(), "selectPage");
    h->wait(1200);
  }
  // Advances exactly n frame ticks.
  void frames(int n) {
    for (int i = 0; i < n; ++i) rt.scheduler().advanceToNextFrame(rt.clock().now() + 10'000'000);
  }
  void expectOk(const app::Outcome& o) { EXPECT_FALSE(o) << *o; }
  void expectHolds(std::string_view condition) {
    auto o = h->expect(condition);
    EXPECT_FALSE(o) << condition << ": " << *o;
  }
};

}  // namespace game::test
