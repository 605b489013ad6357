// Entrance and exit effects and property moves, always with the strong ease-out.
#pragma once

#include <initializer_list>
#include <utility>

#include "engine/Runtime.h"

namespace game {

// Starts effects and tweens on the runtime and keeps no record of them, so a caller gets nothing
// back to stop or wait on. The runtime is held by reference and must outlive this object.
class Motion {
 public:
  explicit Motion(eng::Runtime& rt) : rt_(rt) {}

  void zoomIn(eng::Clip& c, double s) { rt_.effects().start(c, eng::Effect::Zoom, eng::Direction::In, s); }
  void zoomOut(eng::Clip& c, double s) { rt_.effects().start(c, eng::Effect::Zoom, eng::Direction::Out, s); }
  // `from` goes to the engine unchanged, as an extra argument that the zoom, photo and fade calls
  // leave out; flyOut passes `to` in the same place.
  void flyIn(eng::Clip& c, int from, double s) { rt_.effects().start(c, eng::Effect::Fly, eng::Direction::In, s, from); }
  void flyOut(eng::Clip& c, int to, double s) { rt_.effects().start(c, eng::Effect::Fly, eng::Direction::Out, s, to); }
  void photoIn(eng::Clip& c, double s) { rt_.effects().start(c, eng::Effect::Photo, eng::Direction::In, s); }
  void fadeIn(eng::Clip& c, double s) { rt_.effects().start(c, eng::Effect::Fade, eng::Direction::In, s); }
  void fadeOut(eng::Clip& c, double s) { rt_.effects().start(c, eng::Effect::Fade, eng::Direction::Out, s); }

  // Slides properties from their current values to the targets.
  void move(eng::Clip& c, std::initializer_list<std::pair<eng::Prop, double>> to, double seconds,
            eng::Ease e = eng::Ease::StrongOut) {
    // One tween for each pair, all with the same duration and ease, so two properties start two
    // tweens and an empty list starts none.
    for (auto [p, v] : to) rt_.tweens().to(c, p, v, seconds, e);
  }

 private:
  eng::Runtime& rt_;
};

}  // namespace game
