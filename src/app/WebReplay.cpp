/*
 * Runs a replay in slices, one for each call of turn, and keeps its place between calls. turn
 * works through commands until a wait or waitfor needs more time than the wall clock has reached;
 * timed then returns false and the same command resumes on the next call. Once exit_ is set, by a
 * failure or the end of the script, further calls do nothing.
 */
#include "app/WebReplay.h"

#include <algorithm>

#include "app/ConditionChecks.h"
#include "app/Harness.h"
#include "app/Numbers.h"
#include "engine/Runtime.h"

namespace app {

WebReplay::WebReplay(Harness& h, Script script, Replay::Options opt)
    : h_(h), script_(std::move(script)), replay_(h, std::move(opt)) {}

void WebReplay::end(int code, const Command* at, const std::string& message) {
  exit_ = code;
  if (at) say(*at, message);
}

void WebReplay::say(const Command& at, const std::string& message) {
  messages_ += "line " + std::to_string(at.line) + ": " + message + "\n";
}

bool WebReplay::timed(const Command& c, eng::Micros wallTarget) {
  eng::Scheduler& s = h_.runtime().scheduler();
  const eng::Clock& clock = h_.runtime().clock();
  if (!timing_) {
    timing_ = true;
    // Set only on the command's first slice; set again each frame, the end would keep moving away.
    until_ = clock.now() + eng::msToMicros(c.ms);
    s.advanceTo(clock.now());
  }
  if (c.op == Command::Op::Wait) {
    // Stops at the wall clock or the wait's end, whichever is first: from 100, with the end at 150
    // and the target at 130, the clock moves to 130 and the wait goes on.
    s.advanceTo(std::min(until_, std::max(wallTarget, clock.now())));
    return clock.now() >= until_;
  }
  if (!c.cond.form) {
    end(kReplayFailed, &c, "no condition to wait for");
    return true;
  }
  // Frame by frame, as the window does, looking after each one.
  while (true) {
    // Looked at before the limit, so a condition that holds just at the limit still passes.
    const Outcome saw = check(c.cond, h_);
    if (!saw) return true;
    if (clock.now() >= until_) {
      end(kReplayFailed, &c, "expected " + describe(c.cond) + " within " + formatNumber(c.ms) + " ms, saw " + *saw);
      return true;
    }
    if (clock.now() >= wallTarget) return false;
    s.advanceToNextFrame(std::min(until_, wallTarget));
  }
}

bool WebReplay::turn(eng::Micros wall) {
  if (exit_) return false;
  const eng::Clock& clock = h_.runtime().clock();
  if (!started_) {
    started_ = true;
    // Makes the first target equal the current game time, whatever wall starts at.
    gameStart_ = clock.now() - wall;
  }
  const eng::Micros target = gameStart_ + wall;
  while (next_ < script_.commands.size() && !exit_) {
    const Command& c = script_.commands[next_];
    if (c.op == Command::Op::Wait || c.op == Command::Op::WaitFor) {
      if (!timed(c, target)) return true;
      timing_ = false;
    } else if (std::optional<Replay::Stop> stop = replay_.runOne(c)) {
      end(stop->code, &c, stop->message);
    }
    // A condition that measures the game (its peak memory) tells what it read when it held.
    if (!exit_ && (c.op == Command::Op::Expect || c.op == Command::Op::WaitFor))
      if (const Outcome read = reading(c.cond, h_)) say(c, *read);
    ++next_;
  }
  if (!exit_) end(kReplayOk, nullptr, "");
  return false;
}

}  // namespace app
