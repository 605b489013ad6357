// The scene's step chain as rows: the intro, the wishes, the interludes between them and the
// end. One interpreter runs every row; the cutting's steps are Cutting's.
#pragma once

#include <span>

namespace game {
class ActivityContext;
}

namespace game::treats {

enum class Link {
  Buttons,    // the menu and more-games buttons zoom in
  IntroCard,  // the intro panel over the shade; waits for its next button
  PanelUp,    // the things panel slides up with a flash
  Wish,       // a wish: the bubble shows it and its treat is enabled; waits for the drop
  Interlude,  // the bubble without a wish, for a while
  BubbleOut,  // the bubble zooms out; the next wish zooms in while it goes
  End,        // the tray and the eating clips leave, the burst and the closing panel
};

struct ChainRow {
  const char* name;
  Link link;
  int wish = 0;              // Wish: 1..10
  bool clearsFood = false;   // Wish: the treat at her mouth goes first
  bool eatingIn = false;     // Wish: the eating clips come on stage (the first wish)
  const char* next = nullptr;
  double afterMs = 0;
};

std::span<const ChainRow> chainRows();

// Registers every row as a step of the scene.
void registerChain(ActivityContext& m);
// Runs one row (its scene test done by the registry).
void runChainRow(ActivityContext& m, const ChainRow& r);

}  // namespace game::treats
