/*
 * Takes a harness through a script's commands in order and turns the first failure into an exit
 * code. One step, which paces, draws and calls the caller's hook, serves both as the harness's
 * frame callback and as the follow-up to each command, so a command that takes no game time still
 * shows its effect.
 */
#include "app/Replay.h"

#include <chrono>
#include <ostream>
#include <thread>

#include "app/ConditionChecks.h"
#include "app/FetchPacer.h"
#include "app/Harness.h"
#include "app/HarnessCommand.h"
#include "engine/Runtime.h"
#include "engine/platform/Host.h"

namespace app {

int Replay::run(const Script& script, std::ostream& err) {
  const auto wallStart = std::chrono::steady_clock::now();
  const eng::Micros gameStart = h_.runtime().clock().now();
  FetchPacer pacer(opt_.realTime ? nullptr : opt_.fetching);
  auto step = [&] {
    pacer.step(h_.runtime().clock().now());
    // The deadline is counted from the start of the run, so a slow frame is made up by the next
    // ones instead of delaying all that follow.
    if (opt_.realTime)
      std::this_thread::sleep_until(wallStart +
                                    std::chrono::microseconds(h_.runtime().clock().now() - gameStart));
    if (opt_.window) {
      opt_.window->pump();
      opt_.window->present();
    }
    if (opt_.onStep) opt_.onStep();
  };
  if (opt_.window || opt_.onStep || opt_.realTime || opt_.fetching) h_.onFrame(step);
  for (const Command& c : script.commands) {
    std::optional<Stop> stop = runOne(c);
    // A condition that measures the game (its peak memory) tells what it read when it held.
    const bool checks = c.op == Command::Op::Expect || c.op == Command::Op::WaitFor;
    const Outcome read = !stop && checks ? reading(c.cond, h_) : std::nullopt;
    step();
    if (!stop && opt_.window && opt_.window->quitRequested()) stop = Stop{kReplayFailed, "the window was closed"};
    if (stop) {
      err << "line " << c.line << ": " << stop->message << "\n";
      // The callback refers to locals of this function, so it has to be removed before returning.
      h_.onFrame(nullptr);
      return stop->code;
    }
    if (read) err << "line " << c.line << ": " << *read << "\n";
  }
  h_.onFrame(nullptr);
  return kReplayOk;
}

std::optional<Replay::Stop> Replay::runOne(const Command& c) {
  Outcome failed = runCommand(h_, c, opt_.shotWidth, opt_.shotHeight);
  if (!failed) return std::nullopt;
  // A file that cannot be written is a fault of the script, not of the game.
  return Stop{c.op == Command::Op::Shot ? kReplayMalformed : kReplayFailed, *failed};
}

}  // namespace app
