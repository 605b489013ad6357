// The decoration scene's clips by path from the root: every path the level's code and
// tables use, built from a few prefixes. The names are the art's instance names.
#pragma once

#include "shell/MakeoverState.h"
#include "shell/activity/ClipPath.h"

namespace game::deco::path {

// The scene's own clips on the main timeline.
inline constexpr ClipPath model{"Model"};
inline constexpr ClipPath background{"bgM"};
inline constexpr ClipPath categories{"iconMc"};  // the category panel
inline constexpr ClipPath items{"SubPanel"};     // the item panel, one frame per category
inline constexpr ClipPath menu{"menuBut2"};
inline constexpr ClipPath finish{"showbut"};
inline constexpr ClipPath moreGames{"moregames2"};
inline constexpr ClipPath loading{"Loading"};

// The unicorn: her mane and tail (one frame per style, each with its layer aa1) and her
// body with the decoration layers.
inline constexpr auto mane = model / "deco1";
inline constexpr auto tail = model / "deco2";
inline constexpr auto maneItem = mane / "aa1";
inline constexpr auto tailItem = tail / "aa1";
inline constexpr auto body = model / "Model1";
inline constexpr auto maneBody = body / "deco3";  // the mane item's second layer, on the neck
inline constexpr auto horn = body / "deco4";
inline constexpr auto eyes = body / "deco5";
inline constexpr auto chest = body / "deco6";
inline constexpr auto wings = body / "deco7";
inline constexpr auto tattoo = body / "deco8";
inline constexpr auto guards = body / "deco88";
inline constexpr auto hoof1 = body / "leg1" / "deco9";
inline constexpr auto hoof2 = body / "leg2" / "deco9";
inline constexpr auto hoof3 = body / "leg3" / "deco9";
inline constexpr auto hoof4 = body / "leg4" / "deco9";
inline constexpr auto bg1 = background / "deco10";
inline constexpr auto bg2 = background / "deco11";
inline constexpr auto bg3 = background / "deco12";
inline constexpr auto bg4 = background / "deco13";
inline constexpr auto bg5 = background / "deco14";
// Where the makeover record's decoration layers sit in this scene.
inline constexpr LayerHolders layers{body, background, mane, tail};

// The category panel's strip of category buttons and its arrows.
inline constexpr auto categoryStrip = categories / "Mcc";
inline constexpr auto categoryForward = categories / "Noo1";
inline constexpr auto categoryBack = categories / "boo1";
// On frame n of the item panel: the strip of its item buttons and its two arrows.
#define DECO_ITEM_STRIP(n)                                 \
  inline constexpr auto itemStrip##n = items / "Mk" #n;   \
  inline constexpr auto itemForward##n = items / "No" #n; \
  inline constexpr auto itemBack##n = items / "bo" #n;
DECO_ITEM_STRIP(1) DECO_ITEM_STRIP(2) DECO_ITEM_STRIP(3) DECO_ITEM_STRIP(4)
DECO_ITEM_STRIP(5) DECO_ITEM_STRIP(6) DECO_ITEM_STRIP(7) DECO_ITEM_STRIP(8)
DECO_ITEM_STRIP(9) DECO_ITEM_STRIP(10) DECO_ITEM_STRIP(11) DECO_ITEM_STRIP(12)
DECO_ITEM_STRIP(13) DECO_ITEM_STRIP(14) DECO_ITEM_STRIP(15) DECO_ITEM_STRIP(16)
#undef DECO_ITEM_STRIP
// On every frame of the item panel.
inline constexpr auto clear = items / "clrbtn";
inline constexpr auto close = items / "clsbtn";

}  // namespace game::deco::path
