// The checks that end every monkey run, made by playing on from the run's last state as a
// player would: the exit panel opens with the Back key and closes with its No, and the
// current activity's menu button (or the closing screen's Replay) reaches the chooser or
// the title within a few seconds of game time, once the panels over the scene are closed
// (and an interstitial advert closed with Back, as on a phone).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/monkey/Invariants.h"

namespace app {
class Harness;
}

namespace app::monkey {

// Runs one replay line; its outcome (nullopt when it held or was done).
using RunLine = std::function<std::optional<std::string>(const std::string& line)>;

// Game time the menu button (or Replay) has to reach the chooser or the title.
inline constexpr int kReachChooserMs = 5000;

std::optional<Broken> exitPanelCloses(const Harness& h, const RunLine& run);
std::optional<Broken> menuReachesChooser(const Harness& h, const RunLine& run);

}  // namespace app::monkey
