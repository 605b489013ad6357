/*
 * Drives the treats scene from its entry to its end as a table of rows run by one switch. Rows
 * with a next step schedule it themselves; the intro card, the wishes and the end name none, so
 * the chain rests there until another step is started from outside this table. After the second,
 * fourth, seventh and ninth wishes come an interlude and a bubble zoom-out before the next wish.
 * The cutting's steps, funUU13 to funUU23, fill the gap in the names and are registered elsewhere.
 */
#include "levels/treats/Chain.h"

#include "levels/treats/ScenePaths.h"
#include "levels/treats/Wishes.h"
#include "shell/Scenes.h"
#include "shell/activity/ActivityContext.h"

namespace game::treats {

namespace {

constexpr double kLink = 500, kInterlude = 2800;
constexpr int kInterludeBubble = 8;
// Each pair is a position on stage and one out of the way: the eating clips travel in x, the
// things panel in y.
constexpr double kEatOnX = 49, kEatAwayX = -500, kPanelOnY = 450, kPanelAwayY = 1000;

// Steps are started by name, so renaming a row means changing the `next` that points to it too.
// For example, funUU6 shows the interlude for 2800 ms, funUU7 sends the bubble out, and 500 ms
// later funUU8 shows wish 3.
constexpr ChainRow kRows[] = {
    {"funUU1", Link::Buttons, 0, false, false, "funUU2", kLink},
    {"funUU2", Link::IntroCard},
    {"funUU3", Link::PanelUp, 0, false, false, "funUU4", kLink},
    {"funUU4", Link::Wish, 1, false, true},
    {"funUU5", Link::Wish, 2, true},
    {"funUU6", Link::Interlude, 0, true, false, "funUU7", kInterlude},
    {"funUU7", Link::BubbleOut, 0, false, false, "funUU8", kLink},
    {"funUU8", Link::Wish, 3},
    {"funUU9", Link::Wish, 4, true},
    {"funUU10", Link::Interlude, 0, true, false, "funUU11", kInterlude},
    {"funUU11", Link::BubbleOut, 0, false, false, "funUU12", kLink},
    {"funUU12", Link::Wish, 5},
    {"funUU24", Link::Interlude, 0, true, false, "funUU25", kInterlude},
    {"funUU25", Link::BubbleOut, 0, false, false, "funUU26", kLink},
    {"funUU26", Link::Wish, 6},
    {"funUU27", Link::Wish, 7, true},
    {"funUU28", Link::Interlude, 0, true, false, "funUU29", kInterlude},
    {"funUU29", Link::BubbleOut, 0, false, false, "funUU30", kLink},
    {"funUU30", Link::Wish, 8},
    {"funUU31", Link::Wish, 9, true},
    {"funUU32", Link::Interlude, 0, true, false, "funUU33", kInterlude},
    {"funUU33", Link::BubbleOut, 0, false, false, "funUU34", kLink},
    {"funUU34", Link::Wish, 10},
    {"funUU35", Link::End},
};

// The frame is set before the zoom starts, so the bubble grows with its new content already
// showing.
void bubbleIn(ActivityContext& m, int frame) {
  m.with(path::bubble, [&](eng::Clip& b) {
    b.gotoAndStop(frame);
    m.motion().zoomIn(b, 1);
  });
}

void clearFood(ActivityContext& m) {
  m.with(path::food, [](eng::Clip& f) { f.gotoAndStop(1); });
}

}  // namespace

std::span<const ChainRow> chainRows() { return kRows; }

void runChainRow(ActivityContext& m, const ChainRow& r) {
  switch (r.link) {
    case Link::Buttons:
      m.sounds().play("dressupsound");
      for (std::string_view b : {std::string_view(path::moreGames), std::string_view(path::menu)})
        m.with(b, [&](eng::Clip& c) { m.motion().zoomIn(c, 1); });
      break;
    case Link::IntroCard:
      m.sounds().play("iconsound");
      // Frame 2 of the shade is the one that covers the scene.
      m.with(path::shade, [](eng::Clip& c) { c.gotoAndStop(2); });
      m.with(path::intro, [&](eng::Clip& c) { m.motion().zoomIn(c, 1); });
      break;
    case Link::PanelUp:
      m.sounds().play("iconsound");
      m.with(path::things, [&](eng::Clip& c) {
        m.motion().move(c, {{eng::Prop::Y, kPanelOnY}}, 1);
        m.motion().photoIn(c, 1.2);
      });
      break;
    case Link::Wish: {
      // Wishes count from 1 and the table from 0, so wish 1 reads entry 0. A Wish row must set its
      // number: the default 0 would index far outside the table.
      const Wish& w = wishes()[size_t(r.wish - 1)];
      m.sounds().play("correctsound");
      if (r.clearsFood) clearFood(m);
      // Set for wish 1 alone; the eating clips then stay at x 49 until the End row slides them to
      // -500.
      if (r.eatingIn) m.with(path::eating, [&](eng::Clip& c) { m.motion().move(c, {{eng::Prop::X, kEatOnX}}, 1); });
      bubbleIn(m, w.bubble);
      // Items take the press as one object and show no hover feedback.
      m.with(std::string(path::strip) + "." + w.item, [](eng::Clip& c) {
        c.setMouseChildren(false);
        c.setButtonMode(true);
      });
      break;
    }
    case Link::Interlude:
      m.sounds().play("correctsound");
      // The treat from the wish before is removed here, so the wish after an interlude needs no
      // clearsFood.
      clearFood(m);
      bubbleIn(m, kInterludeBubble);
      break;
    case Link::BubbleOut:
      m.with(path::bubble, [&](eng::Clip& b) { m.motion().zoomOut(b, 1); });
      break;
    case Link::End:
      clearFood(m);
      m.with(path::things, [&](eng::Clip& c) { m.motion().move(c, {{eng::Prop::Y, kPanelAwayY}}, 1); });
      m.with(path::eating, [&](eng::Clip& c) { m.motion().move(c, {{eng::Prop::X, kEatAwayX}}, 1); });
      m.with(path::burst, [](eng::Clip& c) { c.gotoAndPlay(2); });
      m.with(path::closing, [&](eng::Clip& c) { m.motion().zoomIn(c, 0.5); });
      break;
  }
  // The time counts from the start of the row. A bubble's zoom-out lasts 1 s but its next row
  // comes after 500 ms, so the two overlap.
  if (r.next) m.after(r.afterMs, r.next);
}

void registerChain(ActivityContext& m) {
  // The lambda keeps a reference to the table row, which holds because kRows is static.
  for (const ChainRow& r : kRows) m.ops().step(scene::level3, r.name, [&m, &r] { runChainRow(m, r); });
}

}  // namespace game::treats
