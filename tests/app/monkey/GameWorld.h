// The real game on a headless runtime, with a harness, for the monkey's tests.
#pragma once

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>

#include "app/Harness.h"
#include "app/HeadlessGame.h"
#include "app/Replay.h"
#include "app/ReplayScript.h"
#include "engine/Runtime.h"

namespace app::monkey {

struct GameWorld {
  eng::Stage& stage() { return rt.stage(); }
  // Plays replay lines; the first that fails is returned.
  std::optional<std::string> play(std::string_view script) {
    ParsedScript p = parseScript(script);
    if (!p.ok()) return p.error->describe();
    std::ostringstream err;
    if (Replay(h, {}).run(p.script, err) != kReplayOk) return err.str();
    return std::nullopt;
  }
  // Plays a whole-game script until the scene `label` shows.
  std::optional<std::string> playUntil(const std::string& file, std::string_view label) {
    ParsedScript p = loadScript(file);
    if (!p.ok()) return p.error->describe();
    for (const Command& c : p.script.commands) {
      if (rt.stage().sceneLabel() == label) return std::nullopt;
      if (c.op == Command::Op::Shot) continue;
      Script one{{c}};
      std::ostringstream err;
      if (Replay(h, {}).run(one, err) != kReplayOk) return err.str();
    }
    return "the script never reached " + std::string(label);
  }

  HeadlessGame world;
  eng::Runtime& rt = world.runtime();
  Harness& h = world.harness();
};

// From the logo to the first activity.
inline constexpr std::string_view kToLevel1 =
    "waitfor scene startPage 4000\nwait 1500\nclick @playbut\nwait 1200\nclick @iconMc1\nexpect scene level1\n";
inline constexpr std::string_view kToTitle = "waitfor scene startPage 4000\nwait 1500\n";

}  // namespace app::monkey
