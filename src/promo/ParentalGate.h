// The grown-ups' check before any address leaves the game: a multiplication asked in words
// ("What is six times seven?"), answered on a keypad of ten digits. A child who cannot read it
// passes only by luck (about one in a hundred), and a single wrong answer closes the gate, so
// tapping everywhere opens nothing. Off, every request passes at once.
//
// The art's `gate_mc` on the root: `question` and `answer` (text clips), `key_0`..`key_9`,
// `close`.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace eng {
class Clip;
class Random;
}  // namespace eng

namespace promo {

class ParentalGate {
 public:
  ParentalGate(eng::Clip& root, eng::Random& random, bool enabled);
  // Shows the gate; `passed` runs once an adult has answered (at once when the gate is off).
  // Closing or failing runs nothing. A request while the gate is up replaces the earlier one.
  void ask(std::function<void()> passed);
  bool showing() const;
  // The answer expected now (for tests and the log); 0 while hidden.
  int answer() const { return showing() ? a_ * b_ : 0; }

  void pressDigit(int digit);
  void close();

 private:
  void hide();
  void showAnswer();

  std::weak_ptr<eng::Clip> panel_;
  eng::Random& random_;
  bool enabled_;
  int a_ = 0, b_ = 0;
  std::string typed_;
  std::function<void()> passed_;
};

}  // namespace promo
