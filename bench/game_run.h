// The whole game on a headless runtime with every activity plugged in, driven through the
// harness, for the benchmarks that play their way to a scene.
#pragma once

#include <memory>
#include <utility>

#include "app/Harness.h"
#include "app/HeadlessGame.h"
#include "shell/MainClass.h"

namespace bench {

struct GameRun {
  app::HeadlessGame world;
  eng::Runtime& rt = world.runtime();
  app::Harness* h = &world.harness();

  explicit GameRun(std::unique_ptr<eng::Mixer> mixer = nullptr) : world(app::withMixer(std::move(mixer))) {}
  game::MainClass& main() { return static_cast<game::MainClass&>(world.game().controller()); }
  eng::Clip* clip(const char* p) { return rt.stage().find(p); }
};

}  // namespace bench
