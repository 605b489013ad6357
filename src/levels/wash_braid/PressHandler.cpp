/*
 * Turns a press into a level action by matching the pressed clip against a fixed table. press
 * first arms the braid stroke, then compares the clip's name, button mode and frame with each
 * test, and act passes a match on to the style pages, the kit, the tool uses or the finish.
 * Pick-up tests take their name and frame from toolUses, so one toolbox button can serve several
 * uses, told apart by its ready frame.
 */
#include "levels/wash_braid/PressHandler.h"

#include "levels/wash_braid/ChainKit.h"
#include "levels/wash_braid/StrokeSeam.h"
#include "levels/wash_braid/StyleChoice.h"
#include "levels/wash_braid/ToolUses.h"
#include "shell/activity/ActivityContext.h"

namespace game::wash {

namespace {

using Act = PressAct;
// The name stays null because nameOf reads it from the use.
constexpr PressTest pickUp(int use) { return {Act::PickUp, nullptr, use}; }

constexpr PressTest kTests[] = {
    // the mane page and the first card
    {Act::ManeStyle, "hairMc1", 1}, {Act::ManeStyle, "hairMc2", 2}, {Act::ManeStyle, "hairMc3", 3},
    {Act::ManeStyle, "hairMc4", 4}, {Act::ManeNext, "nextbutM"}, {Act::CloseCard, "nextBut1", 0, "funAA4"},
    // the pick-ups and the next buttons of the cards, in chain order
    pickUp(1), pickUp(2), {Act::CloseCard, "nextBut2", 0, "funAA11"}, pickUp(3), pickUp(4), pickUp(5), pickUp(6),
    {Act::CloseCard, "nextBut3", 0, "funAA22"}, pickUp(7), pickUp(8), pickUp(9), pickUp(10), pickUp(11),
    {Act::CloseCard, "nextBut4", 0, "funAA31"}, pickUp(12), pickUp(13),
    // the tail page
    {Act::TailStyle, "hairMs1", 1}, {Act::TailStyle, "hairMs2", 2}, {Act::TailStyle, "hairMs3", 3},
    {Act::TailStyle, "hairMs4", 4}, {Act::TailNext, "nextbutM1"},
    // the tail's pick-ups
    pickUp(14), pickUp(15), pickUp(16), pickUp(17), pickUp(18), pickUp(19), pickUp(20),
    // the closing panel
    {Act::Finish, "nextButW1"},
};

}  // namespace

std::span<const PressTest> pressTests() { return kTests; }

const char* PressHandler::nameOf(const PressTest& t) {
  // Uses count from 1, so pickUp(1) reads entry 0; arg must never be 0 for a PickUp.
  return t.act == Act::PickUp ? toolUses()[size_t(t.arg - 1)].button : t.name;
}

int PressHandler::readyFrameOf(const PressTest& t) {
  return t.act == Act::PickUp ? toolUses()[size_t(t.arg - 1)].readyFrame : 0;
}

bool PressHandler::press(const eng::PointerEvent& e) {
  // Stands before the target check, so a press that hits no clip still reaches the stroke.
  stroke_.strokeArm();
  if (!e.target) return false;
  const eng::ClipPtr target = e.target->shared_from_this();  // an action may take it off the tree
  bool acted = false;
  for (const PressTest& t : kTests) {
    // Name and button mode are read anew for each test, so later tests see what an earlier action
    // changed.
    if (target->name() != nameOf(t) || !target->buttonMode()) continue;
    // A ready frame of 0, as for style and next buttons, skips the frame check.
    if (const int f = readyFrameOf(t); f && target->currentFrame() != f) continue;
    act(t, *target);
    acted = true;
  }
  return acted;
}

void PressHandler::act(const PressTest& t, eng::Clip& target) {
  switch (t.act) {
    case Act::ManeStyle: styles_.choose(manePage(), t.arg, target); break;
    case Act::TailStyle: styles_.choose(tailPage(), t.arg, target); break;
    case Act::ManeNext: styles_.confirm(manePage(), target); break;
    case Act::TailNext: styles_.confirm(tailPage(), target); break;
    case Act::CloseCard: kit_.closeCard(target, t.next); break;
    case Act::PickUp: uses_.pickUp(t.arg, target); break;
    case Act::Finish:
      m_.sounds().play("rollsound");
      m_.controls().disable(target);
      m_.finish();
      break;
  }
}

}  // namespace game::wash
