/*
 * Handles the presses and releases of the dressing scene. The panels keep no state of their own:
 * the open category is read from the item panel's frame, the item in hand from the tool cursor's
 * frame, and a strip's stop from its y. Picking up only changes the cursor, and a later release
 * decodes that frame again to find the item. Drops on the unicorn and background presses both end
 * in dress(), which sets the layers and flashes them.
 */
#include "levels/decoration/Panels.h"

#include <array>

#include "levels/decoration/Categories.h"
#include "levels/decoration/ScenePaths.h"
#include "levels/decoration/Strips.h"
#include "shell/activity/ActivityContext.h"

namespace game::deco {

namespace {
constexpr int kFlyFrom = 6;  // the right edge, middle
constexpr double kFlashSeconds = 0.5;
}  // namespace

void Panels::open(std::string_view button) {
  m_.sounds().play("panel2sound");
  m_.with(path::items, [&](eng::Clip& panel) {
    panel.setX(kShownX);
    // The frame shown now keeps its strip and arrows as they were left.
    const int frame = openFrame(button, m_.state(), panel.currentFrame());
    if (frame != panel.currentFrame()) panel.gotoAndStop(frame);
    panel.stop();
    m_.motion().flyIn(panel, kFlyFrom, 0.7);
  });
  m_.with(path::categories, [&](eng::Clip& c) { m_.motion().move(c, {{eng::Prop::X, kAwayX}}, 1); });
}

void Panels::close() {
  m_.sounds().play("panel2sound");
  m_.with(path::items, [&](eng::Clip& panel) { m_.motion().flyOut(panel, kFlyFrom, 0.7); });
  m_.with(path::categories, [&](eng::Clip& c) { m_.motion().move(c, {{eng::Prop::X, kShownX}}, 1); });
}

void Panels::enableArrow(eng::Clip& a) {
  a.gotoAndStop(1);
  m_.controls().live(a);
}

void Panels::disableArrow(eng::Clip& a) {
  m_.controls().disable(a, true);
  a.gotoAndStop(2);
}

void Panels::step(const ArrowRef& a, eng::Clip& arrow) {
  const Strip& s = *a.strip;
  // Button mode is what marks an arrow as enabled here.
  if (!arrow.buttonMode()) return;
  if (s.panelFrame) {
    const eng::Clip* panel = m_.find(path::items);
    // The category strip has panelFrame 0 and skips this test, since it does not depend on the
    // item panel's frame.
    if (!panel || panel->currentFrame() != s.panelFrame) return;
  }
  eng::Clip* strip = m_.find(s.strip);
  eng::Clip* forward = m_.find(s.forward);
  eng::Clip* back = m_.find(s.back);
  if (!strip || !forward || !back) return;
  // While the strip is still sliding, its y is between stops and the press does nothing, so quick
  // presses cannot push it past an end.
  const auto move = stepFrom(s, strip->y(), a.forward);
  if (!move) return;
  const int last = int(s.stops.size()) - 1;
  m_.sounds().play("rollsound");
  m_.motion().move(*strip, {{eng::Prop::Y, s.stops[size_t(move->to)]}}, 1);
  if (a.forward) {
    // The opposite arrow needs enabling only when the strip leaves an end. With two stops, a
    // forward step from 0 to 1 does both: back is enabled and forward disabled.
    if (move->from == 0) enableArrow(*back);
    if (move->to == last) disableArrow(*forward);
  } else {
    if (move->from == last) enableArrow(*forward);
    if (move->to == 0) disableArrow(*back);
  }
}

void Panels::pickUp(const ItemRef& item) {
  m_.sounds().play("rollsound");
  m_.cursor().take(item.category->cursorBase + item.k);
}

void Panels::applyBackground(const ItemRef& item) {
  m_.sounds().play("rollsound");
  dress(item);
}

void Panels::clear() {
  m_.sounds().play("rollsound");
  const eng::Clip* panel = m_.find(path::items);
  const Category* c = panel ? categoryOfFrame(panel->currentFrame()) : nullptr;
  // Item 0 stands for the cleared state. The empty span asks for no list of changed layers, as
  // clearing flashes nothing.
  if (c) setLayers(m_.stage().root(), *c, 0, {});
}

void Panels::drop() {
  const ItemRef item = itemOfCursor(m_.cursor().frame());
  if (!item.category) return;
  const eng::Clip* model = m_.find(path::model);
  // The hit test uses the cursor's hot spot, so it must come before putAway() parks the cursor.
  const bool onUnicorn = model && m_.cursor().hotOver(*model);
  m_.sounds().play(onUnicorn ? "correctsound" : "wrongsound");
  m_.cursor().putAway(ToolCursor::kParkFar);
  if (onUnicorn) dress(item);
}

void Panels::putBack() {
  if (itemOfCursor(m_.cursor().frame()).category) m_.cursor().putAway(ToolCursor::kParkFar);
}

void Panels::dress(const ItemRef& item) {
  std::array<eng::Clip*, kMaxReceived> received{};
  // Only the first n entries are filled; the rest stay null and must not be dereferenced.
  const int n = setLayers(m_.stage().root(), *item.category, item.k, received);
  for (int i = 0; i < n; ++i) m_.motion().photoIn(*received[size_t(i)], kFlashSeconds);
}

}  // namespace game::deco
