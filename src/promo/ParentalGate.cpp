/*
 * Holds back an action until a multiplication has been answered on the keypad. ask stores the
 * action and draws a question, pressDigit collects digits and judges them once there are as many
 * as the product has, and hide clears the question, the digits and the action together. Those
 * fields therefore mean something only while the panel is visible, which is why pressDigit and
 * close first check showing().
 */
#include "promo/ParentalGate.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/display/Clip.h"
#include "engine/display/Retext.h"

namespace promo {

namespace {

constexpr const char* kWords[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

// Starts from the symbol's own drawing for the current frame, not from the text set last, so
// repeated calls do not build on each other.
void setText(eng::Clip* c, const std::string& text) {
  if (!c) return;
  if (eng::DrawingPtr d = c->symbol().drawing ? c->symbol().drawing(c->currentFrame()) : nullptr)
    c->setDrawing(eng::retext(*d, text));
}

}  // namespace

ParentalGate::ParentalGate(eng::Clip& root, eng::Random& random, bool enabled) : random_(random), enabled_(enabled) {
  eng::Clip* p = root.child("gate_mc");
  // Without the art panel_ stays empty, and an enabled gate then refuses every request in ask.
  if (!p) return;
  panel_ = p->shared_from_this();
  p->setVisible(false);
  for (int k = 0; k <= 9; ++k)
    if (eng::Clip* key = p->child("key_" + std::to_string(k)))
      key->on(eng::PointerType::Click, "gateDigit", [this, k, key](const eng::PointerEvent&) {
        key->call("clicksound");  // every key answers at once
        pressDigit(k);
      });
  if (eng::Clip* c = p->child("close"))
    c->on(eng::PointerType::Click, "gateClose", [this, c](const eng::PointerEvent&) {
      c->call("clicksound");
      close();
    });
}

bool ParentalGate::showing() const {
  auto p = panel_.lock();
  return p && p->visible();
}

void ParentalGate::ask(std::function<void()> passed) {
  // With the gate off the action runs before ask returns, and the panel is not touched.
  if (!enabled_) {
    passed();
    return;
  }
  auto p = panel_.lock();
  if (!p) {
    eng::logLine("No parental gate in the art: nothing opens");
    return;
  }
  // Both factors from three to nine: the answer always has two digits.
  a_ = 3 + int(random_.next() * 7);
  // Starting at 4 keeps the smallest product at 3 times 4 = 12; 3 times 3 = 9 would have one
  // digit. The largest is 9 times 9 = 81.
  b_ = 4 + int(random_.next() * 6);
  typed_.clear();
  passed_ = std::move(passed);
  setText(p->child("question"), std::string("What is ") + kWords[a_] + " times " + kWords[b_] + "?");
  showAnswer();
  p->setVisible(true);
}

void ParentalGate::showAnswer() {
  auto p = panel_.lock();
  if (!p) return;
  std::string shown = typed_;
  while (shown.size() < 2) shown += '?';
  setText(p->child("answer"), shown);
}

void ParentalGate::pressDigit(int digit) {
  if (!showing() || digit < 0 || digit > 9) return;
  typed_ += char('0' + digit);
  showAnswer();
  // For six times seven, a 4 waits for a second digit; a 2 then makes "42" and passes, while any
  // other digit fails at once.
  if (typed_.size() < std::to_string(a_ * b_).size()) return;
  const bool right = typed_ == std::to_string(a_ * b_);
  // The action is taken out before hide() clears it, and runs after hide() so that a new ask made
  // from inside it keeps its question.
  std::function<void()> passed = std::move(passed_);
  hide();
  if (!right) {
    eng::logLine("Parental gate not passed");
    return;
  }
  eng::logLine("Parental gate passed");
  if (passed) passed();
}

void ParentalGate::close() {
  if (!showing()) return;
  eng::logLine("Parental gate closed");
  hide();
}

void ParentalGate::hide() {
  passed_ = nullptr;
  typed_.clear();
  a_ = b_ = 0;
  if (auto p = panel_.lock()) p->setVisible(false);
}

}  // namespace promo
