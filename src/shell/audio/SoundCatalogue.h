// Every sound of the game goes through these named operations: two music tracks on the
// music channel and the effects on four effect channels. A channel holds the sound last
// started on it; starting another does not stop the one before, and stopping the channel
// stops only the newest. The toggles' frames are the only sound settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/Mixer.h"

namespace eng {
class Runtime;
class Clip;
}  // namespace eng

namespace game {

class SoundCatalogue {
 public:
  explicit SoundCatalogue(eng::Runtime& rt) : rt_(rt) {}

  // The title's set-up: fresh idle channels (the sounds are the library's).
  void createChannels();

  // Plays the effect operation `op` (rollsound, clicksound, ...) while effects are on.
  // Returns whether `op` is an effect operation.
  bool play(std::string_view op);
  // Scene music: stop the music channel, then start `track` from its beginning if the
  // music toggle is on.
  void music(std::string_view op);
  void stopChannel(std::string_view channel);
  void stopAll();
  // Global volume (0 in the background, 1 when active), on top of every channel.
  void setGlobalVolume(double v);

  bool musicOn() const;
  bool effectsOn() const;
  // The toggle handlers, registered on the root at the title.
  void musicToggle(const eng::Clip* target);    // `music`
  void effectsToggle(const eng::Clip* target);  // `musicFun1`

  // Whether the channel's newest sound still sounds, and its own volume (none: no such channel).
  std::optional<bool> playing(std::string_view channel) const;
  std::optional<double> volume(std::string_view channel) const;
  // The operation names this catalogue answers, for the operation table.
  static std::vector<std::string> effectOps();
  static constexpr double kMusicVolume = 0.4;  // volumeAdjust

 private:
  struct Channel {
    std::string name;
    eng::VoiceId voice = 0;
    double volume = 1;
  };
  Channel* channel(std::string_view name);
  const Channel* channel(std::string_view name) const;
  void start(std::string_view op, std::string_view sound, std::string_view channel, int loops, double volume);
  void startMusic(std::string_view op, std::string_view track);

  eng::Runtime& rt_;
  std::vector<Channel> channels_;
};

}  // namespace game
