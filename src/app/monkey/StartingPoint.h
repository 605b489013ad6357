// How a monkey run reaches a random point of the game before its random input starts: one
// small interface, so that what takes the game there can change in a few lines.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace app {
class Harness;
}

namespace app::monkey {

// The scenes a run may start in, drawn evenly: the logo ("") to the closing screen.
inline constexpr const char* kStartScenes[] = {"", "startPage", "selectPage", "level1", "level2", "level3", "finalPage"};

class StartingPoint {
 public:
  virtual ~StartingPoint() = default;
  // Plays the game from its start to a point drawn from `rng`; every command it sends goes
  // to `record` as a replay line. Returns what it did, in words, for the reproducer.
  virtual std::string reach(Harness& h, std::mt19937_64& rng,
                            const std::function<void(const std::string&)>& record) = 0;
};

// The autoplay bot plays until a scene drawn evenly from the logo to the closing screen
// shows, then a random number of its steps more within that scene; its input is recorded
// through the harness as replay lines.
std::unique_ptr<StartingPoint> botPlay();

// Plays a prefix of one of the whole-game scripts, ending in a scene drawn evenly from the
// logo to the closing screen. A prefix that goes off its script (the game's generator drew
// differently) stops at the first command that fails.
std::unique_ptr<StartingPoint> scriptPrefixes(std::vector<std::string> scriptFiles, std::string& error);

}  // namespace app::monkey
