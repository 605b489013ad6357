/*
 * Builds the bot's queue of moves: each builder call fills one Move, appends it and returns the
 * plan, so calls chain in playing order. Script lines and conditions are parsed as they are
 * planned, so a malformed one throws then rather than when its turn comes.
 */
#include "app/autoplay/Plan.h"

#include <stdexcept>

namespace app::autoplay {

Plan& Plan::say(std::string_view scriptLine) {
  ParsedScript p = parseScript(scriptLine);
  // A Move holds one command, so a line that parses to none or to several is refused as well.
  if (!p.ok() || p.script.commands.size() != 1)
    throw std::logic_error("autoplay route: bad line \"" + std::string(scriptLine) + "\"" +
                           (p.error ? ": " + p.error->message : ""));
  Move m;
  m.what = std::string(scriptLine);
  m.cmd = std::move(p.script.commands.front());
  moves_.push_back(std::move(m));
  return *this;
}

Plan& Plan::sayIfThere(std::string_view scriptLine) {
  say(scriptLine);
  // The move just appended by say is the last one, so the flag lands on this line.
  moves_.back().optional = true;
  return *this;
}

Plan& Plan::await(std::string_view condition, double retryMs) {
  ParsedCondition p = parseCondition(condition);
  if (!p.ok()) throw std::logic_error("autoplay route: bad condition \"" + std::string(condition) + "\": " + p.error);
  Move m;
  m.kind = Move::Kind::Await;
  m.what = std::string(condition);
  m.cond = std::move(p.cond);
  m.retryMs = retryMs;
  moves_.push_back(std::move(m));
  return *this;
}

Plan& Plan::until(std::string what, std::function<bool()> pred, double retryMs) {
  Move m;
  m.kind = Move::Kind::Until;
  m.what = std::move(what);
  m.pred = std::move(pred);
  m.retryMs = retryMs;
  moves_.push_back(std::move(m));
  return *this;
}

Plan& Plan::then(std::string what, std::function<void(Plan&)> decide) {
  Move m;
  m.kind = Move::Kind::Decide;
  m.what = std::move(what);
  m.decide = std::move(decide);
  moves_.push_back(std::move(m));
  return *this;
}

Plan& Plan::finish() {
  Move m;
  m.kind = Move::Kind::Finish;
  m.what = "the end";
  moves_.push_back(std::move(m));
  return *this;
}

void Plan::prepend(Plan&& p) {
  // Goes backwards because each push_front lands before the previous one: putting a, b before c
  // pushes b, then a, and gives a, b, c.
  for (auto it = p.moves_.rbegin(); it != p.moves_.rend(); ++it) moves_.push_front(std::move(*it));
  p.moves_.clear();
}

}  // namespace app::autoplay
