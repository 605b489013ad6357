// The steps of the first activity's chain that follow a few patterns, as rows of data with
// one interpreter: readying a tool, a tool's hook putting it away, the bubble shown, the
// bubble hidden, a step card opened and a style page opened. The steps unlike these are
// written out in HandSteps.
#pragma once

#include <span>

namespace game {
class ActivityContext;
}

namespace game::wash {

class ChainKit;

enum class ChainAct {
  Ready,       // [hide the bubble] [tool `idle` to frame 1] ready the button of `use`
  PutAway,     // put `tool` away [stop `loop`] dressupsound, out [zoom back] [`side` to 1]
  ShowBubble,  // panel2sound [`idle` to 1] [zoom back] bubble in
  HideBubble,  // bubble out
  Card,        // [bubble empty | bubble out] card `frame` in
  StylePage,   // dressupsound, backdrop in, style page `frame` in
};

// What the card step does with the bubble first.
enum class BubbleFirst { Keep, Empty, Exit };

struct ChainRow {
  const char* name;
  ChainAct act;
  int use = 0;                 // Ready: the tool use (1..20), giving button and frame
  const char* tool = nullptr;  // PutAway: the toolbox button
  int frame = 0;               // card frame or style page
  const char* idle = nullptr;  // a button shown on frame 1 first
  bool hideBubble = false;     // Ready: the bubble leaves as the tool is readied
  BubbleFirst bubble = BubbleFirst::Keep;
  const char* loop = nullptr;  // PutAway: the looping channel to stop
  bool zoomBack = false;
  const char* side = nullptr;  // PutAway: a working side clip sent back to frame 1
  const char* next = nullptr;  // the step scheduled after `delay` ms
  double delay = 0;
};

std::span<const ChainRow> chainRows();

// Runs one row.
void runChainRow(ActivityContext& m, ChainKit& kit, const ChainRow& row);

// Registers every row as a step of "level1".
void registerChainRows(ActivityContext& m, ChainKit& kit);

}  // namespace game::wash
