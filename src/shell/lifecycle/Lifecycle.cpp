/*
 * Connects the close button, keys and activation events to the exit panel, frame rate, volume and
 * exit timer. The close and activation handlers run operations by name, while the key handler is
 * called directly. Deactivation starts a countdown to exit that activation cancels.
 */
#include "shell/lifecycle/Lifecycle.h"

#include "engine/display/Events.h"
#include "shell/MainClass.h"

namespace game {

Lifecycle::Lifecycle(MainClass& m) : m_(m) {}

void Lifecycle::wire() {
  m_.with("closeBtn", [this](eng::Clip& b) {
    m_.controls().onClick(b, "handleClose", [this] { m_.ops().run("handleClose"); });
  });
  m_.stage().onKey("fl_OptionsMenuHandler", [this](eng::KeyEvent& e) {
    e.preventDefault();
    // Keeps the key from the handlers that would follow this one.
    e.stopImmediatePropagation();
    fl_OptionsMenuHandler(e.code);
  });
  m_.stage().onActivate("activateListener", [this] { m_.ops().run("activateListener"); });
  m_.stage().onDeactivate("deactivateListener", [this] { m_.ops().run("deactivateListener"); });
}

void Lifecycle::showExitPanel(bool shown) {
  m_.with("mcExitAnim", [shown](eng::Clip& p) { p.setVisible(shown); });
}

void Lifecycle::handleClose() { showExitPanel(true); }

// Every key's default action is prevented (the device's Back never leaves by itself);
// Back, Menu, Home and code 95 ask before exiting, any other key closes the question.
void Lifecycle::fl_OptionsMenuHandler(int code) {
  const bool asks = code == eng::key::Back || code == eng::key::Menu || code == eng::key::Home || code == eng::key::Code95;
  showExitPanel(asks);
}

void Lifecycle::deactivateListener() {
  m_.rt().setFrameRate(0);
  m_.sounds().setGlobalVolume(0);
  // 180 periods of 1000 ms give three minutes in the background before exitGame is run. A new
  // timer replaces the last one at each deactivation.
  exitTimer_ = m_.rt().scheduler().timer(kExitPeriodMs, kExitRepeats);
  exitTimer_->onComplete([this] { m_.ops().run("exitGame"); });
  exitTimer_->start();
}

void Lifecycle::activateListener() {
  m_.rt().setFrameRate(kActiveFps);
  m_.sounds().setGlobalVolume(1);
  // Null when the game is activated before it was ever deactivated.
  if (exitTimer_) {
    // The callback is cleared first, so the cancelled timer has no exit left to run.
    exitTimer_->onComplete(nullptr);
    exitTimer_->stop();
    exitTimer_->reset();
  }
}

void Lifecycle::exitGame() { m_.stage().requestExit(); }
void Lifecycle::handleExitYes() { m_.stage().requestExit(); }
void Lifecycle::handleExitNo() { showExitPanel(false); }

}  // namespace game
