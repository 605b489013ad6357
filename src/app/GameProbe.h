// What a replay may ask of the game beyond the display tree and the trace: its named numeric
// fields and the state of its sound channels. Only replays and tests ask; the game never
// depends on it.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

namespace game {
class Game;
}

namespace app {

class GameProbe {
 public:
  virtual ~GameProbe() = default;
  // A named numeric field of the controller (`selectNo1`, `hairselect2`, `count`, ...).
  virtual std::optional<double> field(std::string_view name) const = 0;
  // A sound channel by name: whether its newest sound still sounds, and its own volume.
  virtual std::optional<bool> channelPlaying(std::string_view name) const = 0;
  virtual std::optional<double> channelVolume(std::string_view name) const = 0;
  // Lets a photo being written finish, so that what it wrote is in the trace.
  virtual void awaitPhoto() const = 0;
};

// The probe of a running game; it must not outlive the game.
std::unique_ptr<GameProbe> probeOf(game::Game& game);

}  // namespace app
