// A dotted instance path from the root, joined at compile time from a prefix and a name
// (`body / "waterMc"` is "horseMc.horseMc1.waterMc"), so a level writes each prefix once and
// its tables still hold plain constant strings.
#pragma once

#include <cstddef>
#include <string_view>

namespace game {

template <std::size_t N>  // N counts the terminator
struct ClipPath {
  char text[N] = {};

  constexpr ClipPath() = default;
  constexpr ClipPath(const char (&s)[N]) {
    for (std::size_t i = 0; i < N; ++i) text[i] = s[i];
  }
  constexpr const char* c_str() const { return text; }
  constexpr operator const char*() const { return text; }
  constexpr operator std::string_view() const { return {text, N - 1}; }
};

// The child `name` of the clip at `parent`.
template <std::size_t N, std::size_t M>
constexpr ClipPath<N + M> operator/(const ClipPath<N>& parent, const char (&name)[M]) {
  ClipPath<N + M> p;
  std::size_t i = 0;
  for (; i + 1 < N; ++i) p.text[i] = parent.text[i];
  p.text[i++] = '.';
  for (std::size_t j = 0; j < M; ++j) p.text[i + j] = name[j];
  return p;
}

}  // namespace game
