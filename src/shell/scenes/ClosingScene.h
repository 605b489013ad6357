// The closing screen ("finalPage"): the finished unicorn, Replay and more games.
#pragma once

#include "engine/render/PhotoWriter.h"

namespace game {

class MainClass;

class ClosingScene {
 public:
  explicit ClosingScene(MainClass& m);
  void setup();
  void playbutbtn3();
  // The camera button: a flash, the shutter and a picture of her saved off the game thread.
  void takePhoto();
  // Waits for a picture being written and reports it now (replays and tests).
  void awaitPhoto();

 private:
  void collectPhoto();
  void report(const eng::PhotoResult& r);
  MainClass& m_;
  eng::PhotoWriter photo_;
};

}  // namespace game
