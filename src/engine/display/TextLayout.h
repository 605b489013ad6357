// How a text element's lines are laid out: the same rule for its bounds, its hit box and
// its drawing.
#pragma once

#include <string_view>

namespace eng::text {

inline constexpr double kAscent = 0.8;      // of the size, above the baseline
inline constexpr double kLineHeight = 1.2;  // of the size, baseline to baseline

// Lines are split on '\n'; calls f(line, index).
template <class F>
void forEachLine(std::string_view text, F&& f) {
  int i = 0;
  for (;;) {
    const size_t nl = text.find('\n');
    f(text.substr(0, nl), i++);
    if (nl == std::string_view::npos) return;
    text.remove_prefix(nl + 1);
  }
}

}  // namespace eng::text
