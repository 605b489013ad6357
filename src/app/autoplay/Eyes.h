// What the bot sees of the game: only what a replay script can observe. Conditions are the
// `expect` rows; frames, visibility and boxes are read from clips by path as `dump` and `@path`
// targets read them. Nothing here reaches the game's own code.
#pragma once

#include <optional>
#include <string_view>

#include "app/Observation.h"
#include "engine/display/Geometry.h"

namespace app {
class Harness;
}

namespace app::autoplay {

class Eyes {
 public:
  explicit Eyes(Harness& h) : h_(h) {}

  // A condition as `expect` writes it; read afresh each call (for decisions, not for polling).
  bool holds(std::string_view condition) const;
  // A condition read once; cheap enough to test every frame.
  bool holds(const Condition& c) const;

  // The current scene label ("" on the logo frame).
  std::string_view scene() const;
  // The clip's current frame as `dump` reports it; 0 when the path does not resolve.
  int frame(std::string_view path) const;
  bool exists(std::string_view path) const;
  bool visible(std::string_view path) const;
  // The clip's stage box, when it has something drawn.
  std::optional<eng::Rect> bounds(std::string_view path) const;
  // The tool cursor's frame (1: empty hand).
  int cursor() const { return frame("dragMc"); }
  eng::Point pointer() const;
  // Sound operation `op` started a sound since the last clear (`expect sound OP`).
  bool heard(std::string_view op) const;
  // The game time, in ms.
  double now() const;

 private:
  Harness& h_;
};

}  // namespace app::autoplay
