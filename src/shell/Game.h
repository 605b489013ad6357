// The game as the app sees it: the art library's main timeline with its controller.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace eng {
class Runtime;
class UrlOpener;
class Controller;
}  // namespace eng

namespace promo {
class AdService;
}

namespace game {

class Activity;
class ActivityContext;
class Fields;
class SoundCatalogue;

// Builds an activity on the context the game hands it (the app's composition root has one
// a level).
using ActivityFactory = std::function<std::unique_ptr<Activity>(ActivityContext&)>;

struct Config {
  bool noAds = false;                     // run as if the build setting noAds were true
  promo::AdService* adService = nullptr;  // the platform's ad service; null: none
  std::string feedHost;                   // empty: the build setting
  std::optional<bool> parentalGate;     // unset: the build setting parentalGate
};

class Game {
 public:
  Game(eng::Runtime& rt, eng::UrlOpener& urls, Config cfg);
  ~Game();
  // Plugs in an activity (before start()).
  void add(const ActivityFactory& make);
  // Installs the main timeline and the controller; the logo starts playing.
  void start();
  eng::Controller& controller();
  // The controller's named fields and its sound channels, as replays and tests read them.
  const Fields& fields() const;
  const SoundCatalogue& sounds() const;
  // Waits for a photo being written on the closing screen and reports it at once.
  void awaitPhoto();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace game
