// The autoplay bot as the monkey's way to a starting point.
#include <random>
#include <string_view>

#include "app/Harness.h"
#include "app/Numbers.h"
#include "app/autoplay/Bot.h"
#include "app/monkey/StartingPoint.h"
#include "engine/Runtime.h"

namespace app::monkey {

namespace {

// Steps the bot may take to reach a scene, and at most within it.
constexpr long kMostStepsTo = 200000;
constexpr int kMostStepsIn = 400;

// Joins consecutive waits into one (the same game time passes, and nothing comes between).
class Waits {
 public:
  explicit Waits(const std::function<void(const std::string&)>& out) : out_(out) {}
  void add(const std::string& line) {
    if (line.rfind("wait ", 0) == 0)
      if (auto ms = parseNumber(std::string_view(line).substr(5))) {
        pending_ += eng::msToMicros(*ms);
        return;
      }
    flush();
    out_(line);
  }
  void flush() {
    if (pending_ > 0) out_("wait " + formatMs(pending_));
    pending_ = 0;
  }

 private:
  const std::function<void(const std::string&)>& out_;
  eng::Micros pending_ = 0;
};

class BotPlay final : public StartingPoint {
 public:
  std::string reach(Harness& h, std::mt19937_64& rng, const std::function<void(const std::string&)>& record) override {
    const std::string scene =
        kStartScenes[std::uniform_int_distribution<size_t>(0, std::size(kStartScenes) - 1)(rng)];
    autoplay::BotOptions o;
    o.seed = rng() & 0xffffffffffull;
    autoplay::Bot bot(h, o);
    Waits waits(record);
    h.onInput([&waits](const std::string& l) { waits.add(l); });
    auto label = [&h] { return std::string(h.runtime().stage().sceneLabel()); };
    bot.runUntil([&] { return label() == scene; }, kMostStepsTo);
    const int more = std::uniform_int_distribution<int>(0, kMostStepsIn)(rng);
    if (label() == scene) bot.runUntil([&] { return label() != scene; }, more);
    h.onInput(nullptr);
    waits.flush();
    return "the autoplay bot (seed " + std::to_string(o.seed) + ") to scene \"" + scene + "\" and up to " +
           std::to_string(more) + " of its steps in it, now in \"" + label() + "\"";
  }
};

}  // namespace

std::unique_ptr<StartingPoint> botPlay() { return std::make_unique<BotPlay>(); }

}  // namespace app::monkey
