// The scene labels of the main timeline, frames 2 to 7.
#pragma once

#include <string_view>

namespace game::scene {

inline constexpr std::string_view title = "startPage";
inline constexpr std::string_view chooser = "selectPage";
inline constexpr std::string_view level1 = "level1";
inline constexpr std::string_view level2 = "level2";
inline constexpr std::string_view level3 = "level3";
inline constexpr std::string_view closing = "finalPage";

}  // namespace game::scene
