#include "app/Replay.h"

#include <ostream>

#include "app/Harness.h"
#include "engine/platform/Host.h"

namespace app {

int Replay::run(const Script& script, std::ostream& err) {
  if (opt_.window) h_.onFrame([this] {
    opt_.window->pump();
    opt_.window->present();
  });
  for (const Command& c : script.commands) {
    std::optional<Stop> stop = runOne(c);
    if (opt_.window) {
      opt_.window->pump();
      opt_.window->present();
      if (!stop && opt_.window->quitRequested()) stop = Stop{kReplayFailed, "the window was closed"};
    }
    if (opt_.afterCommand) opt_.afterCommand();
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
  }
  if (failed) return Stop{kReplayFailed, *failed};
  return std::nullopt;
}

}  // namespace app
