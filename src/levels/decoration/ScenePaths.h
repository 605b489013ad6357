// Instance paths of the decoration scene's clips, from the root.
#pragma once

#include <string_view>

namespace game::deco::path {

inline constexpr std::string_view model = "Model";
inline constexpr std::string_view mane = "Model.deco1";
inline constexpr std::string_view tail = "Model.deco2";
inline constexpr std::string_view background = "bgM";
inline constexpr std::string_view categories = "iconMc";
inline constexpr std::string_view items = "SubPanel";
inline constexpr std::string_view menu = "menuBut2";
inline constexpr std::string_view finish = "showbut";
inline constexpr std::string_view moreGames = "moregames2";
inline constexpr std::string_view loading = "Loading";

// The layers that rest on "end" until an item is dropped, sent there on every arrival.
inline constexpr const char* endLayers[] = {
    "Model.Model1.deco3", "Model.Model1.deco4", "Model.Model1.deco5", "Model.Model1.deco6",
    "Model.Model1.deco7", "Model.Model1.deco8", "Model.Model1.deco88",
    "Model.Model1.leg1.deco9", "Model.Model1.leg2.deco9", "Model.Model1.leg3.deco9",
    "Model.Model1.leg4.deco9", "bgM.deco10", "bgM.deco11", "bgM.deco12", "bgM.deco13", "bgM.deco14"};

}  // namespace game::deco::path
