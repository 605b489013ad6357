// The replay's operations in C++, for tests and for the replay runner: time, pointer and
// key input, lifecycle, screenshots, dumps, and every `expect` as a check.
//
// Input is delivered at the current game time; after each operation the scheduler runs what
// is due by then (no time passes). Paths are dotted instance names from the root, with or
// without a leading '@'.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/GameProbe.h"
#include "app/Numbers.h"
#include "app/ReplayScript.h"
#include "engine/core/Clock.h"
#include "engine/display/Events.h"
#include "engine/display/Geometry.h"

namespace eng {
class Runtime;
class Clip;
struct TraceEvent;
}  // namespace eng

namespace game {
class Game;
}

namespace promo::sim {
class SimNetwork;
}

namespace app {

class Harness {
 public:
  // Without a game, `field`, `playing` and `volume` see none.
  explicit Harness(eng::Runtime& rt);
  // Fields and channels are read from the game.
  Harness(eng::Runtime& rt, game::Game& game);
  // Fields and channels are read from `probe`, which outlives the harness.
  Harness(eng::Runtime& rt, const GameProbe& probe);
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  eng::Runtime& runtime() const { return rt_; }
  // The window the game is shown in, in points: where the platform's overlay lays out its
  // views and letterboxes the stage (800 x 600 unless set).
  void setScreen(int width, int height);
  // The simulated ad network, for the `ad` commands and conditions (null: none).
  void setAdNetwork(promo::sim::SimNetwork* n) { adNetwork_ = n; }
  promo::sim::SimNetwork* adNetwork() const { return adNetwork_; }
  // Called after every frame tick during wait and waitFor (the window presents there).
  void onFrame(std::function<void()> f) { onFrame_ = std::move(f); }
  // Told every input the harness delivers as the replay line that delivers the same: time
  // as `wait` (a waitfor as the time it took), pointer input at its exact stage point, keys,
  // lifecycle and answers (null: nobody). A player's input as a script, whoever drives.
  void onInput(std::function<void(const std::string&)> f) { onInput_ = std::move(f); }

  // --- time
  void wait(double ms);
  // Advances frame by frame until `c` holds; fails after `ms`.
  Outcome waitFor(const Condition& c, double ms = kDefaultWaitForMs);
  Outcome waitFor(std::string_view condition, double ms = kDefaultWaitForMs);

  // --- pointer
  Outcome move(const Target& t);
  Outcome press(const Target& t = {});
  Outcome release(const Target& t = {});
  Outcome click(const Target& t);
  Outcome move(double x, double y) { return move(Target::point(x, y)); }
  Outcome move(std::string_view path) { return move(Target::clip(bare(path))); }
  Outcome press(double x, double y) { return press(Target::point(x, y)); }
  Outcome press(std::string_view path) { return press(Target::clip(bare(path))); }
  Outcome release(double x, double y) { return release(Target::point(x, y)); }
  Outcome release(std::string_view path) { return release(Target::clip(bare(path))); }
  Outcome click(double x, double y) { return click(Target::point(x, y)); }
  Outcome click(std::string_view path) { return click(Target::clip(bare(path))); }
  // Puts the tool cursor's hot spot (dragMc.hitMc) on the centre of `path`.
  Outcome hot(std::string_view path);
  // `n` moves keeping the hot spot over `path`, alternating between two points in its box.
  Outcome rub(std::string_view path, int n);

  // --- keys and lifecycle
  Outcome key(std::string_view name);
  void key(int code);
  void deactivate();
  void activate();

  // --- output
  Outcome shot(const std::string& file, int width = 800, int height = 600);
  // Writes the clip's state to the trace as one `dump` event.
  Outcome dump(std::string_view path);
  // Forgets the log lines, sounds and opened addresses seen so far.
  void clear();

  // --- the simulated ad network
  // A player's answer on the network's screen; fails when there is nothing to answer.
  Outcome ad(ads::Action a);

  // --- checks
  Outcome expect(const Condition& c) const;
  // The body of an `expect` line, as written in a script.
  Outcome expect(std::string_view condition) const;

  // What has been seen since the start or the last clear, with the game time of each.
  struct Sighting {
    eng::Micros t;
    std::string value;
  };
  struct Seen {
    std::vector<Sighting> logs;    // log lines
    std::vector<Sighting> sounds;  // sound operations that started a sound
    std::vector<Sighting> opened;  // addresses handed to the system
    std::vector<Sighting> photos;  // photos saved ("written" with the path) or not ("failed")
  };
  const Seen& seen() const { return seen_; }
  std::vector<std::string> logLines() const;

  // The clip at `path`, or the message for a path that does not resolve.
  eng::Clip* find(std::string_view path, std::string* error = nullptr) const;
  // The game's answers for fields and channels; null without a game.
  const GameProbe* probe() const { return probe_; }

 private:
  static std::string bare(std::string_view path);
  void catchUp();
  Outcome button(const Target& t, bool down);
  // Offers the pointer event at stage point `p` to the platform's overlay first.
  bool overlayTakes(eng::PointerType type, eng::Point p);
  Outcome pointAt(const Target& t, eng::Point& p) const;
  std::optional<eng::Point> hotSpotOffset() const;
  void observe(const eng::TraceEvent& e);

  eng::Runtime& rt_;
  std::unique_ptr<GameProbe> ownProbe_;
  const GameProbe* probe_ = nullptr;
  std::function<void()> onFrame_;
  std::function<void(const std::string&)> onInput_;
  // The line is made only when someone listens: pointer moves pass here on every step.
  template <class Line>
  void tell(Line&& line) const {
    if (onInput_) onInput_(std::string(line()));
  }
  void tellWait(eng::Micros t) const {
    if (onInput_ && t > 0) onInput_("wait " + formatMs(t));
  }
  int screenW_ = 800, screenH_ = 600;
  promo::sim::SimNetwork* adNetwork_ = nullptr;
  int logSink_ = 0;
  int traceObserver_ = 0;
  Seen seen_;
};

}  // namespace app
