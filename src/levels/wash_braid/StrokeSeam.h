// Where the braids plug in: the chain's calls into the stroke recogniser and the braid
// patterns of the mane and the tail.
#pragma once

#include "levels/wash_braid/BraidStyles.h"
#include "levels/wash_braid/SceneFields.h"

namespace game {
class ActivityContext;
}

namespace game::wash {

struct SceneFields;

class StrokeSeam {
 public:
  StrokeSeam(ActivityContext& m, SceneFields& f) : m_(m), f_(f), braids_(m, f.starthit1, f.drawing1) {}

  // Each arrival: the recogniser finds this visit's arrow and cursor.
  void arrive() { braids_.arrive(); }
  // funAA37, after its zoom: the first stroke of the chosen mane style.
  void startManeStroke() { braids_.styles.startMane(); }
  // funAA88, after the bubble leaves: the first stroke of the chosen tail style.
  void startTailStroke() { braids_.styles.startTail(); }
  // downfun1, before every other test: arm the stroke.
  void strokeArm() { braids_.stroke.arm(); }
  // moveFun1 with the stroke cursor (frame 15) in hand. Allocates nothing.
  void strokeMove() { braids_.stroke.step(); }
  // upfun1, before every other test: reset the stroke.
  void strokeReset() { braids_.stroke.reset(); }

  ActivityContext& context() { return m_; }
  SceneFields& fields() { return f_; }

 private:
  ActivityContext& m_;
  SceneFields& f_;
  Braiding braids_;
};

}  // namespace game::wash
