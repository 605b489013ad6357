// The screens around the activities: the logo and title, the chooser, the closing screen.
#include "app/autoplay/Route.h"

namespace app::autoplay {

void planTitle(Turn& t) {
  t.rounds.counted = false;
  if (t.eyes.scene().empty()) {
    t.plan.await("scene startPage");
    return;
  }
  // The play button until the chooser shows (a consent form may take the first tap).
  t.plan.say("wait 1500").say("click @playbut").await("scene selectPage", 3000);
}

void planChooser(Turn& t) {
  t.plan.say("wait 1200").then("an open activity on the chooser", [&t](Plan& p) {
    int open = 0, locked = 0;
    for (int i = 1; i <= 3; ++i) {
      const int f = t.eyes.frame(line("iconMc", i));
      if (f == 1 && !open) open = i;
      if (f == 2 && !locked) locked = i;
    }
    if (!open) {  // all played: the closing screen comes by itself
      p.await("scene finalPage");
      return;
    }
    // A child often tries a locked picture first; it only wobbles.
    if (locked && t.dice.chance(0.3)) {
      t.note(line("locked ", locked));
      p.say(line("click @iconMc", locked)).say("wait 600");
    }
    p.say(line("click @iconMc", open)).await(line("scene level", open), 3000);
  });
}

void planClosing(Turn& t) {
  t.plan.await("exists @replayBut yes").say("wait 1200").then("Replay or the end", [&t](Plan& p) {
    if (!t.rounds.counted) ++t.rounds.done;
    t.rounds.counted = true;
    if (t.rounds.wanted && t.rounds.done >= t.rounds.wanted) {
      p.finish();
      return;
    }
    p.say("click @replayBut").await("scene startPage", 3000);
  });
}

}  // namespace app::autoplay
