// The title ("startPage"): its set-up and the intro funV1..funV5.
#pragma once

namespace game {

class MainClass;

class TitleScene {
 public:
  explicit TitleScene(MainClass& m);
  void setup();
  void funV1();
  void funV2();
  void funV4();
  void funV5();
  void playbutfunc();

 private:
  MainClass& m_;
};

}  // namespace game
