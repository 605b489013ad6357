// The monkey's random input. One event is a few replay lines: a tap or a drag on the clips
// of the scene that shows, moves, lone presses and releases, the tool's hot spot rubbed over
// a clip, a device key, a stay in the background, a pause. Every choice comes from the
// monkey's own generator, so a seed gives the same events against the same game.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/display/Geometry.h"

namespace app {
class Harness;
}

namespace app::monkey {

// A clip the monkey may aim at: how a script names it, and its box on the stage.
struct Spot {
  std::string path;  // dotted; empty when the path finds another clip first
  eng::Rect box;     // within the stage
  bool button = false;
};

// The clips of the tree that take the pointer (a clip whose parts take none counts as one),
// and every drawn visible clip (the targets of tools), both clipped to the stage.
struct Spots {
  std::vector<Spot> takers;
  std::vector<Spot> drawn;
};
Spots spotsOf(const Harness& h);

class Events {
 public:
  explicit Events(uint64_t seed) : rng_(seed) {}

  // The next event's replay lines, aimed at what the scene shows now.
  std::vector<std::string> next(const Harness& h);
  // Whether the last event left the pointer down.
  bool pointerDown() const { return down_; }

 private:
  using Lines = std::vector<std::string>;
  struct Kind {
    const char* name;
    int weight;
    void (Events::*make)(const Spots&, Lines&);
  };
  static const Kind kKinds[];

  void tapClip(const Spots& s, Lines& out);
  void tapAnywhere(const Spots& s, Lines& out);
  void drag(const Spots& s, Lines& out);
  void moveSome(const Spots& s, Lines& out);
  void lonePress(const Spots& s, Lines& out);
  void loneRelease(const Spots& s, Lines& out);
  void hotSpot(const Spots& s, Lines& out);
  void rub(const Spots& s, Lines& out);
  void key(const Spots& s, Lines& out);
  void background(const Spots& s, Lines& out);
  void pause(const Spots& s, Lines& out);
  void longPause(const Spots& s, Lines& out);

  // A target on `spot`: its @path (its centre) or a point inside its box.
  std::string aimAt(const Spot& spot);
  std::string anyPoint();
  const Spot* pick(const std::vector<Spot>& from, bool favourButtons);
  const Spot* pickOnce(const std::vector<Spot>& from, bool favourButtons);
  void press(const std::string& target, Lines& out);
  void release(const std::string& target, Lines& out);
  void waitAfter(Lines& out);
  int uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
  bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

  std::mt19937_64 rng_;
  bool down_ = false;
};

}  // namespace app::monkey
