// The first activity: the mane style, the wash tool by tool, the mane braid stroke by stroke,
// the tail style, its wash and braid, and the closing panel.
#include <vector>

#include "app/autoplay/Route.h"

namespace app::autoplay {

namespace {

constexpr std::string_view kHorse = "@horseMc.horseMc1.";

enum class Use {
  Card,   // a card of the step panel: wait for its frame, press its next button
  Hover,  // pass the tool over each target in turn
  Tap,    // drop the tool on each target in turn; it comes back to the hand after each
  Rub,    // scrub the target until the tool is put away
};

// One tool use (or card): the toolbox button and the frame it shows when the tool is ready,
// the cursor frame while it is in hand, and its targets on the unicorn (any order).
struct WashRow {
  Use use;
  std::string_view button;  // toolbox button, or the card's next button
  int ready;                // the button's frame when ready, or the card's stepPanel frame
  int cursor = 0;
  std::string_view targets = {};
};

constexpr WashRow kMane[] = {
    {Use::Card, "nextBut1", 1},
    {Use::Hover, "toolsMc1", 2, 2, "germsMc1 germsMc2 germsMc3 germsMc4 germsMc5 germsMc6"},
    {Use::Tap, "toolsMc2", 2, 3, "germsMc1 germsMc2 germsMc3 germsMc4 germsMc5 germsMc6"},
    {Use::Card, "nextBut2", 3},
    {Use::Rub, "toolsMc3", 2, 4, "dustM1"},
    {Use::Tap, "toolsMc4", 2, 5, "spray1 spray2 spray3"},
    {Use::Rub, "toolsMc5", 2, 6, "combhair"},
    {Use::Tap, "toolsMc6", 2, 7, "extra1.hit extra2.hit extra3.hit extra4.hit"},
    {Use::Card, "nextBut3", 4},
    {Use::Rub, "toolsMc7", 2, 8, "waterMc"},
    {Use::Tap, "toolsMc8", 2, 9, "shampooM"},
    {Use::Rub, "toolsMc9", 2, 10, "waterMc"},
    {Use::Rub, "toolsMc7", 4, 11, "waterMc"},
    {Use::Card, "nextBut4", 5},
    {Use::Rub, "toolsMc10", 2, 12, "waterMc"},
    {Use::Rub, "toolsMc11", 2, 13, "dryerMc"},
    {Use::Rub, "toolsMc5", 4, 14, "dryerMc"},
};

constexpr WashRow kTail[] = {
    {Use::Rub, "toolsMc7", 5, 16, "waterr"},  {Use::Tap, "toolsMc8", 4, 17, "shampooM1"},
    {Use::Rub, "toolsMc9", 4, 18, "waterr"},  {Use::Rub, "toolsMc7", 6, 19, "waterr"},
    {Use::Rub, "toolsMc10", 4, 20, "waterr"}, {Use::Rub, "toolsMc11", 4, 21, "waterr"},
    {Use::Rub, "toolsMc5", 5, 22, "hrrk"},
};

// The braid pen's cursor frame while a stroke is due.
constexpr int kPen = 15;
// A rub gives up (and the bot waits, then reports) after this many moves.
constexpr int kMostRub = 2000;

std::vector<std::string_view> words(std::string_view s) {
  std::vector<std::string_view> out;
  while (!s.empty()) {
    const size_t end = s.find(' ');
    out.push_back(s.substr(0, end));
    s = end == std::string_view::npos ? std::string_view{} : s.substr(end + 1);
  }
  return out;
}

void use(Turn& t, const WashRow& r) {
  Plan& p = t.plan;
  if (r.use == Use::Card) {
    p.await(line("frame @stepPanel ", r.ready)).say("wait 1100").say(line("click @stepPanel.", r.button));
    return;
  }
  p.await(line("frame @toolbox.", r.button, " ", r.ready))
      .say(line("click @toolbox.", r.button))
      .await(line("cursor ", r.cursor));
  std::vector<std::string_view> targets = words(r.targets);
  t.dice.shuffle(targets);
  for (size_t i = 0; i < targets.size(); ++i) {
    const std::string at = line(kHorse, targets[i]);
    switch (r.use) {
      case Use::Hover: p.say(line("hot ", at)); break;
      case Use::Tap:
        p.say(line("hot ", at)).say("press").say("release");
        if (i + 1 < targets.size()) p.await(line("cursor ", r.cursor));
        break;
      case Use::Rub: p.say(line("rub ", at, " ", kMostRub)); break;
      case Use::Card: break;
    }
  }
  p.await("cursor 1");
}

// A style page: perhaps a first look at another style, then the chosen one and next.
void chooseStyle(Turn& t, std::string_view option, std::string_view next, std::string_view what) {
  const int style = t.dice.between(1, 4);
  t.note(line(what, " ", style));
  if (t.dice.chance(0.4)) {
    const int other = 1 + (style + t.dice.between(0, 2)) % 4;
    t.plan.say(line("click @selectPanel.", option, other)).say("wait 600");
  }
  t.plan.say(line("click @selectPanel.", option, style)).say("wait 600").say(line("click @selectPanel.", next));
}

// Braid strokes along the arrow for as long as the pen is offered, until `done` shows.
void braid(Turn& t, Plan& p, const std::string& done) {
  const Condition over = parseCondition(done).cond;
  p.until(line("a braid arrow or ", done),
          [&t, over] { return (t.eyes.cursor() == kPen && t.eyes.exists("dragarr1.arrowhit1")) || t.eyes.holds(over); })
      .then("a braid stroke", [&t, over, done](Plan& q) {
        if (t.eyes.holds(over)) return;
        q.say("hot @dragarr1.arrowhit1")
            .say("press")
            .say("hot @dragarr1.arrowhit1")
            .sayIfThere("hot @dragarr1.arrowhit4")
            .sayIfThere("hot @dragarr1.arrowhit4")
            .say("release");
        braid(t, q, done);
      });
}

}  // namespace

void planWashBraid(Turn& t) {
  Plan& p = t.plan;
  p.await("visible @selectPanel yes").say("wait 1100");
  chooseStyle(t, "hairMc", "nextbutM", "mane");
  for (const WashRow& r : kMane) use(t, r);
  braid(t, p, "frame @selectPanel 2");
  p.say("wait 1100");
  chooseStyle(t, "hairMs", "nextbutM1", "tail");
  for (const WashRow& r : kTail) use(t, r);
  braid(t, p, "visible @finaltxtS yes");
  p.say("wait 700").say("click @finaltxtS.nextButW1").await("scene selectPage");
}

}  // namespace app::autoplay
