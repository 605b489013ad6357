// Instance paths of the first activity's clips, from the root.
#pragma once

#include <string_view>

namespace game::wash::path {

inline constexpr std::string_view horse = "horseMc";
inline constexpr std::string_view body = "horseMc.horseMc1";  // every clip the tools work on
inline constexpr std::string_view toolbox = "toolbox";
inline constexpr std::string_view hint = "hintMc";
inline constexpr std::string_view loader = "loaderClip";
inline constexpr std::string_view bubble = "drmMc";
inline constexpr std::string_view backdrop = "screen1";
inline constexpr std::string_view cards = "stepPanel";
inline constexpr std::string_view styles = "selectPanel";
inline constexpr std::string_view clock = "clockMc";
inline constexpr std::string_view closing = "finaltxtS";
inline constexpr std::string_view star = "starMc";
inline constexpr std::string_view menu = "menuBut1";
inline constexpr std::string_view moreGames = "moregames2";

inline constexpr const char* germs[] = {"horseMc.horseMc1.germsMc1", "horseMc.horseMc1.germsMc2",
                                        "horseMc.horseMc1.germsMc3", "horseMc.horseMc1.germsMc4",
                                        "horseMc.horseMc1.germsMc5", "horseMc.horseMc1.germsMc6"};
inline constexpr const char* sprays[] = {"horseMc.horseMc1.spray1", "horseMc.horseMc1.spray2",
                                         "horseMc.horseMc1.spray3"};
inline constexpr const char* hotSpot = "dragMc.hitMc";

// Where the tool cursor parks after a handler puts it away, just off the toolbox.
inline constexpr double cursorParkNear = 1200;

}  // namespace game::wash::path
