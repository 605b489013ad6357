/*
 * Lets the child slide the strip of treats, pick one up and give it to the unicorn. A press is
 * tried by arrow() and then by take(), which checks the bubble's current wish and puts the treat
 * on the cursor; the release goes to drop(). What is in hand is recorded by the cursor's frame
 * alone, which drop() and putBack() turn back into a row of the wish table. take() puts the hit
 * targets on the mouth frame, and both outcomes of a drop return them to frame 1.
 */
#include "levels/treats/Tray.h"

#include <string>

#include "levels/treats/ScenePaths.h"
#include "levels/treats/Wishes.h"
#include "shell/activity/ActivityContext.h"

namespace game::treats {

namespace {

// Each `to` must equal the `from` of the rows that leave that stop, since arrow() compares x
// exactly. Two forward presses from 461 lead to 66 and then to -290.
constexpr StripStep kSteps[] = {
    {true, 461, 66, StripStep::EnableBack},    {true, 66, -290},  {true, -290, -454, StripStep::DisableForward},
    {false, -454, -290, StripStep::EnableForward}, {false, -290, 66}, {false, 66, 461, StripStep::DisableBack},
};
constexpr int kMouthFrame = 2;
constexpr const char* kCutItem = "itemMc6";

std::string itemPath(const char* item) { return std::string(path::strip) + "." + item; }

}  // namespace

std::span<const StripStep> stripSteps() { return kSteps; }

bool Tray::arrow(eng::Clip& target) {
  eng::Clip* fwd = m_.find(path::forward);
  eng::Clip* bck = m_.find(path::back);
  const bool forward = &target == fwd;
  if (!forward && &target != bck) return false;
  eng::Clip* strip = m_.find(path::strip);
  if (!strip || !target.buttonMode()) return true;
  for (const StripStep& s : kSteps) {
    // Only from a stop: while the strip slides its x matches none.
    if (s.forward != forward || strip->x() != s.from) continue;
    m_.sounds().play("rollsound");
    m_.motion().move(*strip, {{eng::Prop::X, s.to}}, 1);
    auto on = [&](eng::Clip* a) {
      if (!a) return;
      a->gotoAndStop(1);
      m_.controls().live(*a);
    };
    auto off = [&](eng::Clip* a) {
      if (!a) return;
      m_.controls().disable(*a, true);
      a->gotoAndStop(2);
    };
    switch (s.toggle) {
      case StripStep::EnableBack: on(bck); break;
      case StripStep::DisableForward: off(fwd); break;
      case StripStep::EnableForward: on(fwd); break;
      case StripStep::DisableBack: off(bck); break;
      case StripStep::None: break;
    }
    break;
  }
  return true;
}

bool Tray::take(eng::Clip& target) {
  // The strip's items, told from the cut panel's treat of the same name by their parent.
  eng::Clip* strip = m_.find(path::strip);
  if (!strip || target.parent() != strip) return false;
  if (!target.buttonMode()) return true;
  const std::string_view name = target.name();
  // The uncut treat stands on frame 1 and opens the cut panel whatever the bubble shows, so this
  // test comes before the wish lookup.
  if (name == kCutItem && target.currentFrame() == 1) return openCut_();
  eng::Clip* bubble = m_.find(path::bubble);
  const Wish* w = bubble ? wishFor(bubble->currentFrame(), name) : nullptr;
  if (!w) return true;
  // A needs[0] of 0 lets any frame through. itemMc6 lists 2 and 5, so after a missed drop leaves
  // it on frame 5 it can be taken again.
  if (w->needs[0] && target.currentFrame() != w->needs[0] && target.currentFrame() != w->needs[1]) return true;
  m_.sounds().play("rollsound");
  m_.cursor().take(w->cursor);
  target.gotoAndStop(w->carried);
  m_.with(path::targets, [](eng::Clip& t) { t.gotoAndStop(kMouthFrame); });
  return true;
}

bool Tray::drop() {
  const Wish* w = wishCarried(m_.cursor().frame());
  if (!w) return false;
  eng::Clip* mouth = m_.find(path::mouth);
  // Tested before putAway() parks the cursor and while the targets still show the mouth frame.
  const bool good = mouth && m_.cursor().hotOver(*mouth);
  m_.sounds().play(good ? "clicksound" : "wrongsound");
  m_.cursor().putAway(ToolCursor::kParkFar);
  if (!good) {
    back(*w);
    return true;
  }
  m_.with(itemPath(w->item), [&](eng::Clip& c) {
    c.gotoAndStop(w->carried);
    // take() ignores a served treat until its button mode is set again.
    c.setButtonMode(false);
  });
  // Served: at her mouth, the bubble goes, she eats.
  m_.with(path::food, [&](eng::Clip& c) { c.gotoAndStop(w->food); });
  m_.with(path::bubble, [&](eng::Clip& c) { m_.motion().zoomOut(c, 1); });
  m_.with(path::eating, [&](eng::Clip& c) { c.gotoAndPlay(w->eat); });
  m_.with(path::targets, [](eng::Clip& t) { t.gotoAndStop(1); });
  return true;
}

void Tray::back(const Wish& w) {
  m_.with(itemPath(w.item), [&](eng::Clip& c) { c.gotoAndStop(w.missed); });
  m_.with(path::targets, [](eng::Clip& t) { t.gotoAndStop(1); });
}

void Tray::putBack() {
  if (const Wish* w = wishCarried(m_.cursor().frame())) {
    m_.cursor().putAway(ToolCursor::kParkFar);
    back(*w);
  }
}

}  // namespace game::treats
