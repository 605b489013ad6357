// Where the braids plug in: the stroke recogniser and the braid patterns of the mane and
// the tail hang off these calls. Until they land, every call does nothing.
#pragma once

namespace game {
class MainClass;
}

namespace game::wash {

struct SceneFields;

class StrokeSeam {
 public:
  StrokeSeam(MainClass& m, SceneFields& f) : m_(m), f_(f) {}

  // funAA37, after its zoom: the first stroke of the chosen mane style.
  void startManeStroke() {}
  // funAA88, after the bubble leaves: the first stroke of the chosen tail style.
  void startTailStroke() {}
  // downfun1, before every other test: arm the stroke.
  void strokeArm() {}
  // moveFun1 with the stroke cursor (frame 15) in hand. Must allocate nothing.
  void strokeMove() {}
  // upfun1, before every other test: reset the stroke.
  void strokeReset() {}

  MainClass& main() { return m_; }
  SceneFields& fields() { return f_; }

 private:
  MainClass& m_;
  SceneFields& f_;
};

}  // namespace game::wash
