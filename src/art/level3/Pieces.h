// The pieces of the treats scene, each built once; Level3Placement puts them on the main
// timeline. Every piece is centred on its origin unless its comment says otherwise.
#pragma once

#include <string>
#include <vector>

#include "engine/display/Symbol.h"

namespace art::level3 {

// `thingsPanel`, origin at the tray's top left: the strip `Mjj` with itemMc1..7, the covers
// beside the window and the arrows `bss1` (back) and `Nss1` (forward). Its frame-1 script
// rests bss1 on its inactive frame and makes Nss1 a live button.
eng::SymbolPtr thingsPanel();
// Item k of the strip: its frames (see the items' table in ThingsPanel.cpp).
eng::SymbolPtr treatItem(int k);
int itemFrames(int k);

// `drmSc`: frames 1..7 the wish for item 1..7, 8 the happy interlude, 9 nothing, 10..12 the
// second wishes for items 4, 1 and 5, 13 labelled "end" (parked, nothing). `drk` is the
// picture in the carrots' wish (frame 6): 1..4 whole carrots, 5 cut. Rests where it is sent.
eng::SymbolPtr wishBubble();
inline constexpr int kBubbleFrames = 13;

// `ldS`, drawn so that at x = 49 its clips line up with Model1: frame 1 nothing; one frame
// per label "a1".."a11" holding that label's eating clip, and it holds on every frame.
eng::SymbolPtr eatingClips();
// `foodMc`, in the unicorn's own units at her mouth.
eng::SymbolPtr foodAtMouth();

// One eating clip: its `ldS` label, the frames that ask for the munch and the step it calls
// at its last frame. The foodMc frame that is served with it bites on the same frames.
struct EatingClip {
  const char* label;
  int bites[4];
  const char* step;
  int treat;     // the treat eaten
  int foodFrame;
};
inline constexpr int kEatFrames = 35;
const std::vector<EatingClip>& eatingTable();

// `cutPanel`: the card with the plate of carrots `itemMc6` (frames 1..5), the board `cutS`
// (1 empty, 2 with `cab`, 3 with `cab1`; each piece 1 whole, 2..4 cut, 5 lifted off) and
// the `knife` lying below it.
eng::SymbolPtr cutPanel();
// `arrMs`, at the stage's top left: frame 1 nothing, frame n + 1 the target hitAc<n>.
eng::SymbolPtr hitTargets();
// `dragarr2`, at the stage's top left: frames 2..4 and 5..7 the cuts of the two carrots.
eng::SymbolPtr cutArrows();

// `screen2`, at the stage's top left: frame 1 clear, frame 2 the shade behind panels.
eng::SymbolPtr shade();
// `txtPanelS`: how to play, with `nextButs1`; its frame-1 script holds it and makes the
// button live.
eng::SymbolPtr introPanel();
// `finaltxtS1`: well fed!, with `nextButW2`, made live by its frame-1 script.
eng::SymbolPtr closingPanel();
// `starMc`: rests empty on frame 1; played from frame 2 stars burst from her and keep
// twinkling.
eng::SymbolPtr celebration();


}  // namespace art::level3
