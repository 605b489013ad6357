/*
 * Carries out one parsed replay command by calling the matching Harness operation and handing its
 * Outcome back unchanged. Operations that return nothing cannot report a failure, so their cases
 * count as done and return nullopt.
 */
#include "app/HarnessCommand.h"

namespace app {

Outcome runCommand(Harness& h, const Command& c, int shotWidth, int shotHeight) {
  using Op = Command::Op;
  switch (c.op) {
    case Op::Wait: h.wait(c.ms); return std::nullopt;
    case Op::WaitFor: return h.waitFor(c.cond, c.ms);
    case Op::Move: return h.move(c.target);
    case Op::Press: return h.press(c.target);
    case Op::Release: return h.release(c.target);
    case Op::Click: return h.click(c.target);
    case Op::Hot: return h.hot(c.target.path);
    case Op::Rub: return h.rub(c.target.path, c.count);
    case Op::Key: h.key(c.key); return std::nullopt;
    case Op::Deactivate: h.deactivate(); return std::nullopt;
    case Op::Activate: h.activate(); return std::nullopt;
    case Op::Shot: return h.shot(c.file, shotWidth, shotHeight);
    case Op::Dump: return h.dump(c.target.path);
    case Op::Expect: return h.expect(c.cond);
    case Op::Clear: h.clear(); return std::nullopt;
    case Op::Ad: return h.ad(c.adAction);
  }
  // Every case above returns, so control gets here only for an op that has no case.
  return std::nullopt;
}

}  // namespace app
