// The autoplay bot: plays the whole game, from the logo through the three activities to the
// closing screen, by pointer input only, through a Harness (the same operations a replay
// script issues) and seeing only what a replay script can observe. Its choices (styles,
// items, categories, the order of trying things, misses and wrong treats on purpose) come
// from its seed; two bots with the same seed on the same game do the same things.
//
//   app::autoplay::Bot bot(harness, {.seed = 7});
//   bot.runUntil([&] { return bot.eyes().scene() == "level2"; });  // to a point of the game
//   while (bot.step() == Bot::Status::Playing) {}                   // or to the end
//
// A bot that makes no progress for `patienceMs` of game time stops as Stuck, with a
// one-line report (scene, what it waited for, game time) in stuckReport().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/autoplay/Dice.h"
#include "app/autoplay/Eyes.h"
#include "app/autoplay/Pace.h"
#include "app/autoplay/Plan.h"
#include "app/autoplay/Route.h"

namespace app {
class Harness;
}

namespace app::autoplay {

struct BotOptions {
  uint64_t seed = 1;
  int rounds = 1;  // closing screens to reach (Replay between them); 0: play on for ever
  Pace pace = Pace::fast();
  double patienceMs = 60000;  // game time without progress before the bot gives up
};

class Bot {
 public:
  enum class Status { Playing, Finished, Stuck };

  Bot(Harness& h, BotOptions o);
  Bot(const Bot&) = delete;
  Bot& operator=(const Bot&) = delete;

  // One action: a pointer operation (in the window, with its glide), an answer to an advert
  // or a form, one frame of waiting for what the bot expects to see, or a decision taken
  // from what it sees. Returns Playing until the bot has finished its rounds or is stuck.
  Status step();
  // Steps until `done` holds (tested before every step), the bot stops, or `maxSteps`
  // steps (0: no limit) were taken.
  Status runUntil(const std::function<bool()>& done, long maxSteps = 0);
  // Steps `n` times (or until the bot stops).
  Status run(long n) { return runUntil([] { return false; }, n); }

  Status status() const { return status_; }
  // "no progress for 60 s in scene level1, waiting for frame @toolbox.toolsMc7 2, at 61234.5 ms"
  const std::string& stuckReport() const { return stuck_; }
  // The choices made so far, in order ("mane 3", "category 5 item 2", "miss", ...).
  const std::vector<std::string>& choices() const { return diary_; }
  // Closing screens reached so far.
  int roundsDone() const { return rounds_.done; }
  // What the bot does or waits for now, as a script line or a description.
  std::string doing();
  const Eyes& eyes() const { return eyes_; }

 private:
  void answerScreens();
  void planScene();
  // Runs the front move; true when it is done.
  bool perform(Move& m);
  bool script(const Command& c, bool optional);
  bool rub(const Command& c);
  void glideTo(eng::Point to);
  bool destination(const Command& c, eng::Point& to) const;
  void waitFrame();
  void progress();
  void giveUp(const std::string& why);

  Harness& h_;
  BotOptions opt_;
  Eyes eyes_;
  Dice dice_;
  Plan plan_;
  Rounds rounds_;
  std::vector<std::string> diary_;
  Turn turn_;
  Status status_ = Status::Playing;
  std::string stuck_;
  std::string lastScene_ = "\x01";  // none seen yet
  double progressAt_ = 0;  // game time of the last progress
  double frontSince_ = -1; // game time the front move started waiting
  int retries_ = 0;        // retries in this scene
  int rubbed_ = 0;         // moves of the rub in progress
  bool answering_ = false; // an answer to an advert or form is planned
  bool consentYes_ = true;
  bool trackingAllow_ = true;
  Condition background_;            // the application is in the background
  std::vector<Condition> screens_;  // consent form, interstitial, tracking request on screen
};

}  // namespace app::autoplay
