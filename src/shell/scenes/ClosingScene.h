// The closing screen ("finalPage"): the finished unicorn, Replay and more games.
#pragma once

namespace game {

class MainClass;

class ClosingScene {
 public:
  explicit ClosingScene(MainClass& m);
  void setup();
  void playbutbtn3();

 private:
  MainClass& m_;
};

}  // namespace game
