// The bot's plan: what it will do next, as the operations a replay script issues (one script
// line each), waits on observed conditions, and decisions taken when they are reached.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "app/ReplayScript.h"

namespace app::autoplay {

class Plan;

// Builds a line from words and numbers: line("click @iconMc", 2) is "click @iconMc2".
template <class... A>
std::string line(const A&... parts) {
  std::string out;
  auto add = [&out](const auto& p) {
    if constexpr (std::is_arithmetic_v<std::decay_t<decltype(p)>>)
      out += std::to_string(p);
    else
      out += p;
  };
  (add(parts), ...);
  return out;
}

struct Move {
  enum class Kind {
    Script,  // one replay command
    Await,   // wait for a condition (an `expect` body)
    Until,   // wait for a predicate over what the bot sees
    Decide,  // look, then plan what follows
    Finish,  // the bot's play is over
  };
  Kind kind = Kind::Script;
  std::string what;  // the script line, or what is awaited
  Command cmd;       // Script
  bool optional = false;  // Script: skipped when its target is gone (the gesture it ends is done)
  Condition cond;    // Await
  std::function<bool()> pred;         // Until
  std::function<void(Plan&)> decide;  // Decide
  // Await and Until: > 0, give up after this long, forget the rest of the plan and look
  // again (a retry); 0, wait with the bot's patience.
  double retryMs = 0;
};

class Plan {
 public:
  // One line of a replay script. A line that does not read is a fault of the route itself.
  Plan& say(std::string_view scriptLine);
  // A line whose target may be gone by the time it runs, when what it finishes is done
  // already (the last moves of a stroke whose arrow has gone): then it is skipped.
  Plan& sayIfThere(std::string_view scriptLine);
  // Waits until `condition` (an `expect` body) holds.
  Plan& await(std::string_view condition, double retryMs = 0);
  // Waits until `pred` holds; `what` names it in the no-progress message.
  Plan& until(std::string what, std::function<bool()> pred, double retryMs = 0);
  // When reached: looks at the game and plans what follows (placed before the rest).
  Plan& then(std::string what, std::function<void(Plan&)> decide);
  Plan& finish();

  bool empty() const { return moves_.empty(); }
  Move& front() { return moves_.front(); }
  void pop() { moves_.pop_front(); }
  void clear() { moves_.clear(); }
  // Puts `p`'s moves before this plan's, in their order.
  void prepend(Plan&& p);

 private:
  std::deque<Move> moves_;
};

}  // namespace app::autoplay
