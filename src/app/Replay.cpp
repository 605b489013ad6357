#include "app/Replay.h"

#include <chrono>
#include <ostream>
#include <thread>

#include "app/FetchPacer.h"
#include "app/Harness.h"
#include "engine/Runtime.h"
#include "engine/platform/Host.h"

namespace app {

int Replay::run(const Script& script, std::ostream& err) {
  const auto wallStart = std::chrono::steady_clock::now();
  const eng::Micros gameStart = h_.runtime().clock().now();
  FetchPacer pacer(opt_.realTime ? nullptr : opt_.fetching);
  auto step = [&] {
    pacer.step(h_.runtime().clock().now());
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
    step();
    if (!stop && opt_.window && opt_.window->quitRequested()) stop = Stop{kReplayFailed, "the window was closed"};
    if (stop) {
      err << "line " << c.line << ": " << stop->message << "\n";
      h_.onFrame(nullptr);
      return stop->code;
    }
  }
  h_.onFrame(nullptr);
  return kReplayOk;
}

std::optional<Replay::Stop> Replay::runOne(const Command& c) {
  using Op = Command::Op;
  Outcome failed;
  switch (c.op) {
    case Op::Wait: h_.wait(c.ms); break;
    case Op::WaitFor: failed = h_.waitFor(c.cond, c.ms); break;
    case Op::Move: failed = h_.move(c.target); break;
    case Op::Press: failed = h_.press(c.target); break;
    case Op::Release: failed = h_.release(c.target); break;
    case Op::Click: failed = h_.click(c.target); break;
    case Op::Hot: failed = h_.hot(c.target.path); break;
    case Op::Rub: failed = h_.rub(c.target.path, c.count); break;
    case Op::Key: h_.key(c.key); break;
    case Op::Deactivate: h_.deactivate(); break;
    case Op::Activate: h_.activate(); break;
    case Op::Shot:
      // A file that cannot be written is a fault of the script, not of the game.
      if (Outcome e = h_.shot(c.file, opt_.shotWidth, opt_.shotHeight)) return Stop{kReplayMalformed, *e};
      break;
    case Op::Dump: failed = h_.dump(c.target.path); break;
    case Op::Expect: failed = h_.expect(c.cond); break;
    case Op::Clear: h_.clear(); break;
    case Op::Ad: failed = h_.ad(c.adAction); break;
  }
  if (failed) return Stop{kReplayFailed, *failed};
  return std::nullopt;
}

}  // namespace app
