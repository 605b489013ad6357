// The pieces of the first activity's controls, each built once; Level1Placement puts them
// on the main timeline. Every piece is centred on its origin unless its comment says so.
#pragma once

#include "engine/display/Symbol.h"

namespace art::level1::ui {

// `toolbox`: the tray of tool buttons toolsMc1..toolsMc11, its origin at its left edge and
// the middle of its height. Each button rests on frame 1 (idle); 2, 4, 5, 6 ready, 3 in hand.
eng::SymbolPtr toolbox();
eng::SymbolPtr toolButton(int n);
inline constexpr int kToolButtonFrames = 6;

// `hintMc`: frame 1 blank, frames 2..16 the hint card of one tool use each.
eng::SymbolPtr hintCard();
inline constexpr int kHintFrames = 16;

// `loaderClip`: frame k + 1 holds meter `ldM<k>`, k = 1..14; frame 1 holds none.
eng::SymbolPtr meterHolder();
eng::SymbolPtr meter(int k);
inline constexpr int kMeters = 14;
int meterFrames(int k);  // 180 for ldM1, 200 for the others

// `selectPanel`: frame 1 the mane page (hairMc1..4, nextbutM), frame 2 the tail page
// (hairMs1..4, nextbutM1). Style buttons: frame 1 normal, frame 2 selected.
eng::SymbolPtr stylePanel();
eng::SymbolPtr styleButton(bool tail, int style);

// `stepPanel`: frames 1, 3, 4, 5 the cards 1..4 with nextBut1..4; frame 2 blank.
eng::SymbolPtr stepPanel();

// `screen1`, placed at the stage's top left: frame 1 clear, frame 2 the veil behind panels.
eng::SymbolPtr backdropVeil();

// `drmMc`: frame 1 the well-done bubble, frame 2 empty.
eng::SymbolPtr wellDoneBubble();

// `clockMc`: frame 1 empty, frame 2 the countdown (which plays by itself).
eng::SymbolPtr waitClock();
eng::SymbolPtr countdown();
inline constexpr int kCountdownFrames = 100;

// `finaltxtS`: the celebration card with `nextButW1`.
eng::SymbolPtr closingPanel();
// `starMc`: rests empty on frame 1; played from frame 2 it sparkles and keeps sparkling.
eng::SymbolPtr endSparkle();

}  // namespace art::level1::ui
