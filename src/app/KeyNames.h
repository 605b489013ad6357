// Key names of the replay scripts: back, menu, home, escape, space, a letter, or a code.
#pragma once

#include <optional>
#include <string_view>

namespace app {

// The key code for a name (letters are upper-case ASCII), or nothing for an unknown name.
std::optional<int> keyCode(std::string_view name);

}  // namespace app
