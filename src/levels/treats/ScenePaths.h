// The treats scene's clips by path from the root: every path the level's code and tables
// use, built from a few prefixes. The names are the art's instance names.
#pragma once

#include "shell/MakeoverState.h"
#include "shell/activity/ClipPath.h"

namespace game::treats::path {

// The unicorn as the first two activities left her, and her background.
inline constexpr ClipPath model{"Model1"};
inline constexpr ClipPath background{"bgM1"};
inline constexpr auto body = model / "Model11";
inline constexpr auto mane = model / "deco1";
inline constexpr auto tail = model / "deco2";
inline constexpr auto maneItem = mane / "aa1";
inline constexpr auto tailItem = tail / "aa1";
inline constexpr auto food = model / "foodMc";  // the treat at her mouth
// Where the makeover record's decoration layers sit in this scene.
inline constexpr LayerHolders layers{body, background, mane, tail};

// The scene's own clips.
inline constexpr ClipPath bubble{"drmSc"};  // the wish bubble
inline constexpr auto bubbleCarrots = bubble / "drk";
inline constexpr ClipPath eating{"ldS"};
inline constexpr ClipPath intro{"txtPanelS"};
inline constexpr auto introNext = intro / "nextButs1";
inline constexpr ClipPath shade{"screen2"};
inline constexpr ClipPath closing{"finaltxtS1"};
inline constexpr auto closingNext = closing / "nextButW2";
inline constexpr ClipPath burst{"starMc"};
inline constexpr ClipPath menu{"menuBut3"};
inline constexpr ClipPath moreGames{"moregames2"};

// The things panel: its strip of treats and the two arrows.
inline constexpr ClipPath things{"thingsPanel"};
inline constexpr auto strip = things / "Mjj";
inline constexpr auto forward = things / "Nss1";
inline constexpr auto back = things / "bss1";

// The cut panel: the treat on its plate, the board with its two pieces, the knife.
inline constexpr ClipPath cutPanel{"cutPanel"};
inline constexpr auto plate = cutPanel / "itemMc6";
inline constexpr auto board = cutPanel / "cutS";
inline constexpr auto piece1 = board / "cab";
inline constexpr auto piece2 = board / "cab1";
inline constexpr auto knife = cutPanel / "knife";

// The hit targets (one a frame) and the cut arrows with their two zones.
inline constexpr ClipPath targets{"arrMs"};
inline constexpr auto mouth = targets / "hitAc1";
inline constexpr ClipPath arrows{"dragarr2"};

inline constexpr ClipPath cursor{"dragMc"};
inline constexpr auto hotSpot = cursor / "hitMc";

}  // namespace game::treats::path
