// The second activity: categories opened from the category strip in an order of the bot's
// own, an item of each dragged onto the unicorn (a background pressed), some dropped beside
// her first, perhaps one cleared or replaced, then the finish through the loading overlay.
#include <memory>
#include <vector>

#include "app/autoplay/Route.h"

namespace app::autoplay {

namespace {

// An item panel, by the frame @SubPanel shows for it.
struct ItemPanel {
  char letter;   // its items are Mk<frame>.<letter><k>
  int items;
  bool dragged;  // dragged onto the unicorn; otherwise pressed (the backgrounds)
  int inView;    // items its strip shows at once
  int stops;     // strip positions
};

constexpr ItemPanel kPanels[] = {
    {'a', 7, true, 3, 3},  {'b', 10, true, 3, 4}, {'c', 5, true, 3, 2}, {'d', 8, true, 3, 3},
    {'e', 8, true, 3, 3},  {'f', 8, true, 3, 3},  {'g', 8, true, 3, 3}, {'h', 9, true, 2, 5},
    {'i', 9, true, 2, 5},  {'j', 9, true, 2, 5},  {'k', 9, true, 2, 5}, {'l', 9, true, 2, 5},
    {'m', 9, true, 2, 5},  {'n', 9, true, 2, 5},  {'o', 9, true, 2, 5}, {'p', 9, false, 3, 3},
};

// The category strip: buttons butMc1..butMc10, three in view, four stops.
constexpr int kCategories = 10, kCategoriesInView = 3, kCategoryStops = 4;
// Tries of one drop before the bot moves on.
constexpr int kTries = 3;

struct Strips {
  int categoryStop = 0;
  int shown = 1;  // the item panel's frame; another frame's strip starts at its first stop
  int itemStop = 0;
};

// Steps a strip with its arrows from `now` to the stop that shows `index`.
int reach(Plan& p, int index, int inView, int stops, int now, std::string_view forward, std::string_view back) {
  const int want = std::min(index / inView, stops - 1);
  for (int i = now; i < want; ++i) p.say(line("click ", forward)).say("wait 1100");
  for (int i = now; i > want; --i) p.say(line("click ", back)).say("wait 1100");
  return want;
}

void dropItem(Turn& t, Plan& p, const std::string& item, int tries) {
  p.say("clear").say(line("press ", item)).say("hot @Model").say("release");
  p.then("the item on her", [&t, item, tries](Plan& q) {
    if (t.eyes.heard("correctsound") || tries <= 1) return;
    t.note("again " + item);  // it went back: try once more
    dropItem(t, q, item, tries - 1);
  });
}

// Opens category button `n`, then picks an item of the panel that shows.
void category(Turn& t, const std::shared_ptr<Strips>& s, int n) {
  Plan& p = t.plan;
  s->categoryStop = reach(p, n - 1, kCategoriesInView, kCategoryStops, s->categoryStop, "@iconMc.Noo1", "@iconMc.boo1");
  p.say(line("click @iconMc.Mcc.butMc", n)).say("wait 1100");
  p.then("the item panel", [&t, s, n](Plan& q) {
    const int frame = t.eyes.frame("SubPanel");
    if (frame < 1 || frame > int(std::size(kPanels))) return;
    const ItemPanel& panel = kPanels[frame - 1];
    if (frame != s->shown) s->shown = frame, s->itemStop = 0;
    const int k = t.dice.between(1, panel.items);
    s->itemStop = reach(q, k - 1, panel.inView, panel.stops, s->itemStop, line("@SubPanel.No", frame),
                        line("@SubPanel.bo", frame));
    const std::string item = line("@SubPanel.Mk", frame, ".", std::string(1, panel.letter), k);
    t.note(line("category ", n, " item ", k));
    if (!panel.dragged) {
      q.say(line("click ", item));
    } else {
      if (t.dice.chance(0.25)) {  // dropped beside her: it goes back to the panel
        t.note("miss");
        q.say(line("press ", item)).say("hot @SubPanel.clsbtn").say("release").say("wait 300");
      }
      dropItem(t, q, item, kTries);
      if (t.dice.chance(0.1)) {
        t.note("cleared");
        q.say("wait 500").say("click @SubPanel.clrbtn");
      }
    }
    q.say("wait 600").say("click @SubPanel.clsbtn").say("wait 1100");
  });
}

}  // namespace

void planDecoration(Turn& t) {
  Plan& p = t.plan;
  p.await("visible @showbut yes").say("wait 1100");
  std::vector<int> order;
  for (int n = 1; n <= kCategories; ++n) order.push_back(n);
  t.dice.shuffle(order);
  order.resize(size_t(t.dice.between(4, kCategories)));
  if (t.dice.chance(0.3)) order.push_back(order[size_t(t.dice.below(int(order.size())))]);  // a second look
  auto strips = std::make_shared<Strips>();
  for (int n : order) category(t, strips, n);
  p.say("wait 600").say("click @showbut").await("scene selectPage");
}

}  // namespace app::autoplay
