// The first activity's own fields on the controller, reset by every arrival.
#pragma once

namespace game {
class Fields;
}

namespace game::wash {

struct SceneFields {
  int count = 0;   // germs revealed so far (0..6)
  int count1 = 0;  // pieces cut away so far (0..4)
  int starthit1 = 0;      // progress of the current braid stroke (0..3)
  bool drawing1 = false;  // the braid stroke is armed
  // The unicorn's home pose, where the zoom goes back to.
  double modelX1 = 365, modelY1 = 282;
  double modelsX1 = 1, modelsY1 = 1;

  void reset() {
    count = count1 = 0;
    starthit1 = 0;
    drawing1 = false;
    modelsX1 = modelsY1 = 1;
    modelX1 = 365;
    modelY1 = 282;
  }
  // Makes every field readable by name (tests, replays, the trace).
  void registerIn(Fields& fields) const;
};

}  // namespace game::wash
