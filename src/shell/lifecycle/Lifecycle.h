// Background and foreground, the device keys, the close button and the exit panel.
#pragma once

#include <memory>

#include "engine/core/Scheduler.h"

namespace game {

class MainClass;

class Lifecycle {
 public:
  explicit Lifecycle(MainClass& m);

  // The title's wiring: the close button's click, the key handler and the activate and
  // deactivate handlers (registering again has no effect).
  void wire();

  void handleClose();
  void fl_OptionsMenuHandler(int keyCode);
  void activateListener();
  void deactivateListener();
  void exitGame();
  void handleExitYes();
  void handleExitNo();

  static constexpr double kActiveFps = 30;
  static constexpr double kExitPeriodMs = 1000;
  static constexpr int kExitRepeats = 180;
  const std::shared_ptr<eng::Timer>& exitTimer() const { return exitTimer_; }

 private:
  void showExitPanel(bool shown);
  MainClass& m_;
  std::shared_ptr<eng::Timer> exitTimer_;  // _exit_timer: made at each deactivation
};

}  // namespace game
