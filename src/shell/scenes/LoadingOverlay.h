// The `Loading` overlay between activities: asks for the interstitial at its frame 43 and
// at its frame 53 leads on by `level1Played`.
#pragma once

#include <string_view>

namespace game {

class MainClass;

class LoadingOverlay {
 public:
  explicit LoadingOverlay(MainClass& m);
  // Shows `Loading` and plays it from frame 2. The scene stays beneath it.
  void start();
  // Its frame 53: on to the chooser (level1Played 0) or the closing screen.
  void done();

 private:
  // The scene done() leads to.
  std::string_view next() const;

  MainClass& m_;
};

}  // namespace game
