/*
 * Gathers the small moves that the steps of the first activity are put together from: tool
 * buttons, bubble, cards, backdrop and the unicorn's zoom. Each call starts its sounds and motions
 * and returns without waiting, so a caller orders what follows by delay, through then(). Nothing
 * is remembered here between calls; the home pose is read from the shared scene fields.
 */
#include "levels/wash_braid/ChainKit.h"

#include <string>

#include "engine/core/Log.h"
#include "levels/wash_braid/SceneFields.h"
#include "levels/wash_braid/ScenePaths.h"
#include "levels/wash_braid/ToolUses.h"
#include "shell/activity/ActivityContext.h"

namespace game::wash {

eng::Clip* ChainKit::tool(std::string_view name) {
  eng::Clip* box = m_.find(path::toolbox);
  if (!box) return nullptr;
  eng::Clip* t = box->child(name);
  if (!t) eng::logLine("Missing clip toolbox." + std::string(name));
  return t;
}

void ChainKit::ready(std::string_view toolName, int frame) {
  m_.sounds().play("correctsound");
  if (eng::Clip* t = tool(toolName)) m_.controls().readyTool(*t, frame);
}

// Uses count from 1 and the table from 0, so use 1 reads entry 0. The number is not checked here
// and must lie within the table.
void ChainKit::readyUse(int n) {
  const ToolUse& u = toolUses()[size_t(n - 1)];
  ready(u.button, u.readyFrame);
}

void ChainKit::putAway(std::string_view toolName) {
  m_.cursor().putAway(ToolCursor::kParkFar);
  idle(toolName);
}

void ChainKit::idle(std::string_view toolName) {
  if (eng::Clip* t = tool(toolName)) t->gotoAndStop(1);
}

void ChainKit::out() {
  slideX(path::hint, -700);
  slideX(path::loader, -500);
}

void ChainKit::slideX(std::string_view p, double to) {
  m_.with(p, [&](eng::Clip& c) { m_.motion().move(c, {{eng::Prop::X, to}}, 1); });
}

// Returning to frame 1 first also undoes emptyBubble(), which leaves the bubble on frame 2.
void ChainKit::bubbleIn() {
  m_.with(path::bubble, [this](eng::Clip& c) {
    c.gotoAndStop(1);
    m_.motion().zoomIn(c, 1);
  });
}

void ChainKit::hideBubble() {
  m_.with(path::bubble, [this](eng::Clip& c) { m_.motion().zoomOut(c, 1); });
}

void ChainKit::emptyBubble() {
  m_.with(path::bubble, [](eng::Clip& c) { c.gotoAndStop(2); });
}

void ChainKit::backdropIn() {
  m_.with(path::backdrop, [this](eng::Clip& c) {
    c.gotoAndStop(2);
    m_.motion().fadeIn(c, 0.5);
  });
}

void ChainKit::showCard(int frame, bool bubbleOut) {
  m_.sounds().play("iconsound");
  if (bubbleOut) hideBubble();
  backdropIn();
  m_.with(path::cards, [this, frame](eng::Clip& c) {
    c.gotoAndStop(frame);
    m_.motion().zoomIn(c, 1);
  });
}

// Unlike showCard(), this also makes the clip visible, so a page that was hidden still appears.
void ChainKit::showStylePage(int frame) {
  m_.sounds().play("dressupsound");
  backdropIn();
  m_.with(path::styles, [this, frame](eng::Clip& c) {
    c.gotoAndStop(frame);
    c.setVisible(true);
    m_.motion().zoomIn(c, 1);
  });
}

// The button is disabled before the card starts its exit. `next` begins after 300 ms, while the
// card is still zooming out for 1 s.
void ChainKit::closeCard(eng::Clip& button, const char* next) {
  m_.sounds().play("rollsound");
  m_.sounds().play("dressupsound");
  m_.controls().disable(button);
  m_.with(path::cards, [this](eng::Clip& c) { m_.motion().zoomOut(c, 1); });
  m_.with(path::backdrop, [](eng::Clip& c) { c.gotoAndStop(1); });
  then(next, 300);
}

void ChainKit::pose(double x, double y, double sx, double sy) {
  m_.with(path::horse, [&](eng::Clip& c) {
    m_.motion().move(c, {{eng::Prop::X, x}, {eng::Prop::Y, y}, {eng::Prop::ScaleX, sx}, {eng::Prop::ScaleY, sy}}, 1);
  });
}

void ChainKit::zoomIn() { pose(318, 390, 1.7, 1.7); }

// The scene fields must already hold the home position and scale when this is called.
void ChainKit::zoomBack() { pose(f_.modelX1, f_.modelY1, f_.modelsX1, f_.modelsY1); }

// The null test lets closeCard() be used with no step to follow.
void ChainKit::then(const char* op, double ms) {
  if (op) m_.after(ms, op);
}

}  // namespace game::wash
