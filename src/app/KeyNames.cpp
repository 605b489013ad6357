/*
 * Turns a script's key name into a code, trying the named keys, then a single letter, then a
 * decimal number.
 */
#include "app/KeyNames.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

#include "engine/display/Events.h"

namespace app {

namespace {

constexpr std::array<std::pair<std::string_view, int>, 5> kNamed = {{
    {"back", eng::key::Back},
    {"menu", eng::key::Menu},
    {"home", eng::key::Home},
    {"escape", eng::key::Escape},
    {"space", eng::key::Space},
}};

}  // namespace

std::optional<int> keyCode(std::string_view name) {
  for (auto& [n, code] : kNamed)
    if (n == name) return code;
  // "a" and "A" both give 65. A lone digit is not a letter and falls through, so "7" is code 7.
  if (name.size() == 1 && std::isalpha(static_cast<unsigned char>(name[0])))
    return std::toupper(static_cast<unsigned char>(name[0]));
  int code = 0;
  auto r = std::from_chars(name.data(), name.data() + name.size(), code);
  // The number must use up the whole word: "12x" gives nothing, and so does "-5".
  if (!name.empty() && r.ec == std::errc() && r.ptr == name.data() + name.size() && code >= 0) return code;
  return std::nullopt;
}

}  // namespace app
