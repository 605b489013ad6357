// The third activity: the intro card, then each wish read from her bubble and served from the
// things panel (its strip stepped so the treat is in view), sometimes a wrong treat or a drop
// beside her mouth first; the treat that must be cut goes through the cutting board first.
#include <memory>

#include "app/autoplay/Route.h"

namespace app::autoplay {

namespace {

// What each bubble frame of @drmSc wishes for: the treat itemMc<n> of the things panel.
struct Wish {
  int bubble;
  int item;
};
constexpr Wish kWishes[] = {{3, 3}, {5, 5}, {2, 2}, {4, 4}, {6, 6}, {1, 1}, {7, 7}, {10, 4}, {11, 1}, {12, 5}};

// The strip stop (0..3) that shows each treat whole between the tray's covers.
constexpr int kStopOf[] = {0, 0, 0, 0, 1, 1, 3, 3};
// The treat cut on the board before it is served, and its frame while still whole.
constexpr int kCutItem = 6, kWhole = 1;
constexpr int kTreatTries = 3;

// The cutting board, in order: carry a piece, take the knife, or stroke along the knife's arrow.
enum class Cut { Carry, Knife, Stroke };
struct CutRow {
  Cut what;
  std::string_view from = {}, to = {};
};
constexpr CutRow kCutting[] = {
    {Cut::Carry, "hitAc2", "hitAc3"}, {Cut::Knife, "hitAc4"}, {Cut::Stroke},  {Cut::Stroke},
    {Cut::Stroke},                    {Cut::Carry, "hitAc5", "hitAc6"},       {Cut::Carry, "hitAc7", "hitAc3"},
    {Cut::Knife, "hitAc8"},           {Cut::Stroke},  {Cut::Stroke},          {Cut::Stroke},
    {Cut::Carry, "hitAc9", "hitAc6"},
};

struct Tray {
  int stop = 0;
  int served = 0;  // the bubble last served
  int tries = 0;   // serving tries of the bubble on show
  int bubble = 0;
};

const Wish* wishOf(int bubble) {
  for (const Wish& w : kWishes)
    if (w.bubble == bubble) return &w;
  return nullptr;
}

std::string treat(int item) { return line("@thingsPanel.Mjj.itemMc", item); }

void reach(Plan& p, Tray& tray, int item) {
  const int want = kStopOf[item];
  for (; tray.stop < want; ++tray.stop) p.say("click @thingsPanel.Nss1").say("wait 1100");
  for (; tray.stop > want; --tray.stop) p.say("click @thingsPanel.bss1").say("wait 1100");
}

void cutting(Turn& t, Plan& p) {
  p.say(line("click ", treat(kCutItem))).say("wait 1100");
  bool missedPiece = false, missedStroke = false;
  for (const CutRow& r : kCutting) {
    switch (r.what) {
      case Cut::Carry:
        if (!missedPiece && t.dice.chance(0.2)) {  // dropped off the board: it goes back
          missedPiece = true;
          t.note("miss piece");
          p.say(line("press @arrMs.", r.from)).say("hot @thingsPanel").say("release").say("wait 300");
        }
        p.say(line("press @arrMs.", r.from)).say(line("hot @arrMs.", r.to)).say("release").say("wait 600");
        break;
      case Cut::Knife: p.say(line("click @arrMs.", r.from)); break;
      case Cut::Stroke:
        p.await("exists @dragarr2.arrowhit1 yes");
        if (!missedStroke && t.dice.chance(0.15)) {  // from the end without the start: nothing counts
          missedStroke = true;
          t.note("miss stroke");
          p.say("hot @dragarr2.arrowhit4").say("press").say("hot @dragarr2.arrowhit4").say("release");
        }
        p.say("hot @dragarr2.arrowhit1").say("press").say("hot @dragarr2.arrowhit1");
        p.sayIfThere("hot @dragarr2.arrowhit4").sayIfThere("hot @dragarr2.arrowhit4").say("release").say("wait 700");
        break;
    }
  }
  p.say("wait 1100");
}

void nextWish(Turn& t, Plan& p, const std::shared_ptr<Tray>& tray);

void serve(Turn& t, Plan& p, const std::shared_ptr<Tray>& tray, const Wish& w) {
  reach(p, *tray, w.item);
  const int stop = kStopOf[w.item];
  if (t.dice.chance(0.2)) {  // a treat she did not wish for: it does not come off the tray
    int other = 0;
    for (int i = 1, seen = 0; i < int(std::size(kStopOf)); ++i)
      if (kStopOf[i] == stop && i != w.item && i != kCutItem && t.dice.below(++seen) == 0) other = i;
    if (other) {
      t.note(line("wrong treat ", other));
      p.say(line("press ", treat(other))).say("hot @Model1").say("release").say("wait 400");
    }
  }
  if (t.dice.chance(0.15)) {  // dropped beside her mouth: it goes back to the tray
    t.note("miss treat");
    p.say(line("press ", treat(w.item))).say("hot @thingsPanel").say("release").say("wait 400");
  }
  p.say("clear").say(line("press ", treat(w.item))).say("hot @arrMs.hitAc1").say("release");
  p.then("her wish eaten", [&t, tray, w](Plan& q) {
    if (t.eyes.heard("clicksound")) {
      tray->served = w.bubble;
      q.await("sound eatsound");
    } else {
      q.say("wait 500");
    }
    nextWish(t, q, tray);
  });
}

void nextWish(Turn& t, Plan& p, const std::shared_ptr<Tray>& tray) {
  p.until("a new wish or the closing panel",
          [&t, tray] {
            if (t.eyes.visible("finaltxtS1")) return true;
            const int b = t.eyes.frame("drmSc");
            if (!wishOf(b) || b == tray->served) return false;
            // The same wish tried too often: wait for something else to show.
            return !(b == tray->bubble && tray->tries >= kTreatTries);
          })
      .then("the wish in her bubble", [&t, tray](Plan& q) {
        if (t.eyes.visible("finaltxtS1")) {
          q.say("wait 1100").say("click @finaltxtS1.nextButW2").await("scene finalPage");
          return;
        }
        const Wish& w = *wishOf(t.eyes.frame("drmSc"));
        if (w.bubble != tray->bubble) tray->bubble = w.bubble, tray->tries = 0;
        ++tray->tries;
        t.note(line("wish ", w.item));
        q.say("wait 1100");
        if (w.item == kCutItem && t.eyes.frame(treat(kCutItem)) == kWhole) {
          reach(q, *tray, kCutItem);
          cutting(t, q);
        }
        serve(t, q, tray, w);
      });
}

}  // namespace

void planTreats(Turn& t) {
  Plan& p = t.plan;
  p.await("visible @txtPanelS yes").say("wait 1100").say("click @txtPanelS.nextButs1").say("wait 1900");
  nextWish(t, p, std::make_shared<Tray>());
}

}  // namespace app::autoplay
