// The germ finder (cursor frame 2): every move shows each hidden germ that the hot spot
// overlaps, with a fade entrance of 1 s, and counts it through funAA5 300 ms later. One move
// may reveal several germs; a shown germ is never counted again.
#pragma once

#include <array>
#include <memory>

#include "shell/activity/ActivityForward.h"

namespace game::wash {

class GermReveal {
 public:
  explicit GermReveal(ActivityContext& m) : m_(m) {}
  // The germs and the hot spot, at each arrival on the scene.
  void arrive();
  void move();

  static constexpr int kCursor = 2;

 private:
  ActivityContext& m_;
  std::weak_ptr<eng::Clip> hot_;
  std::array<std::weak_ptr<eng::Clip>, 6> germs_;
};

}  // namespace game::wash
