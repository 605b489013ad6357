/*
 * Holds the regular steps of the level's chain as a constant table and interprets them.
 * registerChainRows binds each row to its name; when that step fires, runChainRow switches on the
 * act, drives the ChainKit and schedules the next step. Rows that wait for the player (Ready,
 * Card, StylePage) name no next step, and the chain goes on from a press or a tool: funAAs3 opens
 * a card, and the nextBut1 test in PressHandler names funAA4. Names such as funAA37 and funAA88
 * lead out of the table to steps in HandSteps, so a renamed step must be changed in all these
 * places.
 */
#include "levels/wash_braid/ChainRows.h"

#include "levels/wash_braid/ChainKit.h"
#include "levels/wash_braid/ScenePaths.h"
#include "shell/activity/ActivityContext.h"

namespace game::wash {

namespace {

using A = ChainAct;
// The channels that PutAway rows stop: water in funAA23, funAA28, funAA75 and funAA80, the dryer
// in funAA34 and funAA84.
constexpr const char* kWater = "watersoundChannel";
constexpr const char* kDryer = "dryersoundChannel";

// In the order of the chain.
constexpr ChainRow kRows[] = {
    // Arrival and mane choice
    {.name = "funAA3", .act = A::StylePage, .frame = 1},
    {.name = "funAAs3", .act = A::Card, .frame = 1},
    // Card 1: germs
    {.name = "funAA4", .act = A::Ready, .use = 1},
    {.name = "funAA6", .act = A::Ready, .use = 2},
    {.name = "funAA8", .act = A::ShowBubble, .next = "funAA9", .delay = 2800},
    {.name = "funAA9", .act = A::HideBubble, .next = "funAA10", .delay = 500},
    {.name = "funAA10", .act = A::Card, .frame = 3, .bubble = BubbleFirst::Empty},
    // Card 2: dust, spray, clock, comb, cut
    {.name = "funAA11", .act = A::Ready, .use = 3},
    {.name = "funAA12", .act = A::PutAway, .tool = "toolsMc3", .next = "funAA13", .delay = 500},
    {.name = "funAA13", .act = A::Ready, .use = 4},
    {.name = "funAA16", .act = A::PutAway, .tool = "toolsMc5", .next = "funAA17", .delay = 500},
    {.name = "funAA17", .act = A::Ready, .use = 6},
    {.name = "funAA19", .act = A::ShowBubble, .next = "funAA20", .delay = 2800},
    {.name = "funAA20", .act = A::HideBubble, .next = "funAA21", .delay = 500},
    {.name = "funAA21", .act = A::Card, .frame = 4, .bubble = BubbleFirst::Empty},
    // Card 3: wash
    {.name = "funAA22", .act = A::Ready, .use = 7},
    {.name = "funAA23", .act = A::PutAway, .tool = "toolsMc7", .loop = kWater, .next = "funAA24", .delay = 600},
    {.name = "funAA24", .act = A::Ready, .use = 8},
    {.name = "funAA25", .act = A::Ready, .use = 9, .idle = "toolsMc8"},
    {.name = "funAA26", .act = A::PutAway, .tool = "toolsMc9", .next = "funAA27", .delay = 600},
    {.name = "funAA27", .act = A::Ready, .use = 10},
    {.name = "funAA28", .act = A::PutAway, .tool = "toolsMc7", .loop = kWater, .zoomBack = true, .next = "funAA29", .delay = 600},
    {.name = "funAA29", .act = A::ShowBubble, .next = "funAA30", .delay = 2800},
    {.name = "funAA30", .act = A::Card, .frame = 5, .bubble = BubbleFirst::Exit},
    // Card 4: drying, combing; the mane braid follows
    {.name = "funAA31", .act = A::Ready, .use = 11},
    {.name = "funAA32", .act = A::PutAway, .tool = "toolsMc10", .next = "funAA33", .delay = 500},
    {.name = "funAA33", .act = A::Ready, .use = 12},
    {.name = "funAA34", .act = A::PutAway, .tool = "toolsMc11", .loop = kDryer, .side = path::dryerS, .next = "funAA35", .delay = 500},
    {.name = "funAA35", .act = A::Ready, .use = 13},
    {.name = "funAA36", .act = A::PutAway, .tool = "toolsMc5", .next = "funAA37", .delay = 500},
    {.name = "FinalFunS", .act = A::ShowBubble, .zoomBack = true, .next = "funAA72", .delay = 2800},
    {.name = "funAA72", .act = A::HideBubble, .next = "funAA73", .delay = 500},
    {.name = "funAA73", .act = A::StylePage, .frame = 2},
    // Tail
    {.name = "funAA75", .act = A::PutAway, .tool = "toolsMc7", .loop = kWater, .next = "funAA76", .delay = 500},
    {.name = "funAA76", .act = A::ShowBubble, .next = "funAAs76", .delay = 2800},
    {.name = "funAAs76", .act = A::Ready, .use = 15, .hideBubble = true},
    {.name = "funAA77", .act = A::ShowBubble, .idle = "toolsMc8", .next = "funAAs77", .delay = 2800},
    {.name = "funAAs77", .act = A::Ready, .use = 16, .hideBubble = true},
    {.name = "funAA78", .act = A::PutAway, .tool = "toolsMc9", .next = "funAA79", .delay = 500},
    {.name = "funAA79", .act = A::ShowBubble, .next = "funAAs79", .delay = 2800},
    {.name = "funAAs79", .act = A::Ready, .use = 17, .hideBubble = true},
    {.name = "funAA80", .act = A::PutAway, .tool = "toolsMc7", .loop = kWater, .next = "funAA81", .delay = 500},
    {.name = "funAA81", .act = A::ShowBubble, .next = "funAAs82", .delay = 2800},
    {.name = "funAAs82", .act = A::Ready, .use = 18, .hideBubble = true},
    {.name = "funAA82", .act = A::PutAway, .tool = "toolsMc10", .next = "funAA83", .delay = 500},
    {.name = "funAA83", .act = A::ShowBubble, .next = "funAAs84", .delay = 2800},
    {.name = "funAAs84", .act = A::Ready, .use = 19, .hideBubble = true},
    {.name = "funAA84", .act = A::PutAway, .tool = "toolsMc11", .loop = kDryer, .side = path::dryerS1, .next = "funAA85", .delay = 500},
    {.name = "funAA85", .act = A::ShowBubble, .next = "funAAs85", .delay = 2800},
    {.name = "funAAs85", .act = A::Ready, .use = 20, .hideBubble = true},
    {.name = "funAA86", .act = A::PutAway, .tool = "toolsMc5", .next = "funAA87", .delay = 500},
    {.name = "funAA87", .act = A::ShowBubble, .next = "funAA88", .delay = 2800},
};

}  // namespace

// The rows have static storage, so the span stays valid for the whole run.
std::span<const ChainRow> chainRows() { return kRows; }

// Traced for funAA28: toolsMc7 is put away, the water channel stops, dressupsound plays, out and
// zoomBack run, and funAA29 is scheduled 600 ms later.
void runChainRow(ActivityContext& m, ChainKit& kit, const ChainRow& r) {
  // A field takes effect only if the case of its row's act reads it: use and hideBubble count for
  // Ready, loop and side for PutAway, bubble for Card, while idle serves Ready and ShowBubble, and
  // zoomBack serves PutAway and ShowBubble.
  switch (r.act) {
    case A::Ready:
      // The tail steps do without a HideBubble row: funAA76 shows the bubble, and 2800 ms later
      // funAAs76 hides it and readies use 15 in one step.
      if (r.hideBubble) kit.hideBubble();
      if (r.idle) kit.idle(r.idle);
      // The same use number appears in a pickUp test of PressHandler, which is how the player's
      // press continues from here.
      kit.readyUse(r.use);
      break;
    case A::PutAway:
      kit.putAway(r.tool);
      if (r.loop) m.sounds().stopChannel(r.loop);
      m.sounds().play("dressupsound");
      kit.out();
      if (r.zoomBack) kit.zoomBack();
      // ScrubRows holds this clip on frame 2 while strokes count; the row returns it to frame 1 as
      // the tool leaves the hand.
      if (r.side) m.with(r.side, [](eng::Clip& c) { c.gotoAndStop(1); });
      break;
    case A::ShowBubble:
      m.sounds().play("panel2sound");
      if (r.idle) kit.idle(r.idle);
      if (r.zoomBack) kit.zoomBack();
      kit.bubbleIn();
      break;
    case A::HideBubble:
      kit.hideBubble();
      break;
    case A::Card:
      // Empty follows a HideBubble row, as funAA10 follows funAA9. Exit is for funAA30, which
      // comes straight after the ShowBubble row funAA29 and so has the card step take the bubble
      // out.
      if (r.bubble == BubbleFirst::Empty) kit.emptyBubble();
      kit.showCard(r.frame, r.bubble == BubbleFirst::Exit);
      break;
    case A::StylePage:
      // Frame 1 is opened by funAA3 for the mane, frame 2 by funAA73 for the tail.
      kit.showStylePage(r.frame);
      break;
  }
  // Reached by every act, so waiting rows pass a null next and a delay of 0.
  kit.then(r.next, r.delay);
}

// Rows are linked by name, so their order in the table has no effect on the order in which they
// run.
void registerChainRows(ActivityContext& m, ChainKit& kit) {
  // Capturing r by reference is sound because it refers to an element of the static table, not to
  // a loop copy; m and kit must outlive the registered steps.
  for (const ChainRow& r : kRows)
    m.ops().step(scene::level1, r.name, [&m, &kit, &r] { runChainRow(m, kit, r); });
}

}  // namespace game::wash
