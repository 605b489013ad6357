/*
 * Answers a replay's questions by passing each one on to the running game, keeping no state but a
 * reference to it.
 */
#include "app/GameProbe.h"

#include "shell/Fields.h"
#include "shell/Game.h"
#include "shell/audio/SoundCatalogue.h"

namespace app {

namespace {

// Callers hold this through GameProbe alone, so they need none of the shell headers.
class GameAnswers final : public GameProbe {
 public:
  explicit GameAnswers(game::Game& g) : g_(g) {}
  std::optional<double> field(std::string_view name) const override { return g_.fields().get(name); }
  std::optional<bool> channelPlaying(std::string_view name) const override { return g_.sounds().playing(name); }
  std::optional<double> channelVolume(std::string_view name) const override { return g_.sounds().volume(name); }
  void awaitPhoto() const override { g_.awaitPhoto(); }

 private:
  game::Game& g_;
};

}  // namespace

std::unique_ptr<GameProbe> probeOf(game::Game& game) { return std::make_unique<GameAnswers>(game); }

}  // namespace app
