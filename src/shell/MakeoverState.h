// The progress and choices carried from scene to scene for one run; never saved.
#pragma once

namespace game {

struct MakeoverState {
  // Activities finished in this run.
  int selectNo1 = 0, selectNo2 = 0, selectNo3 = 0;
  // Where the loading overlay leads when it ends: 0 the chooser, 1 the closing screen.
  int level1Played = 0;
  // Mane and tail style chosen in the first activity: style n when the n-th field is 1.
  int hairselect1 = 0, hairselect2 = 0, hairselect3 = 0, hairselect4 = 0;
  int tailselect1 = 0, tailselect2 = 0, tailselect3 = 0, tailselect4 = 0;
  // Decoration capture: the frame each decoration layer showed when the second activity
  // was finished (0: not captured).
  int condition1 = 0, condition2 = 0, condition3 = 0, condition4 = 0, condition5 = 0,
      condition6 = 0, condition7 = 0, condition8 = 0, condition9 = 0, condition10 = 0,
      condition11 = 0, condition12 = 0, condition13 = 0, condition15 = 0, condition16 = 0;

  // The recorded mane (tail) style: the first n whose field is 1, or 0 when none is.
  int maneStyle() const { return styleOf(hairselect1, hairselect2, hairselect3, hairselect4); }
  int tailStyle() const { return styleOf(tailselect1, tailselect2, tailselect3, tailselect4); }

  void clearProgress() { selectNo1 = selectNo2 = selectNo3 = level1Played = 0; }
  void clearStyles() {
    hairselect1 = hairselect2 = hairselect3 = hairselect4 = 0;
    tailselect1 = tailselect2 = tailselect3 = tailselect4 = 0;
  }
  void clearCapture() {
    condition1 = condition2 = condition3 = condition4 = condition5 = condition6 = condition7 = 0;
    condition8 = condition9 = condition10 = condition11 = condition12 = condition13 = 0;
    condition15 = condition16 = 0;
  }

 private:
  static int styleOf(int a, int b, int c, int d) { return a == 1 ? 1 : b == 1 ? 2 : c == 1 ? 3 : d == 1 ? 4 : 0; }
};

}  // namespace game
