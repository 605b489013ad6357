// The words of a replay line: plain words and quoted texts, split on spaces and tabs, with
// `#` outside quotes starting a comment.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace app {

struct Word {
  std::string text;
  bool quoted = false;
};
using Words = std::vector<Word>;
using WordSpan = std::span<const Word>;

// Appends the line's words to `out`; false with `error` set for a malformed quoted text.
bool splitWords(std::string_view line, Words& out, std::string& error);

// "@a.b" -> "a.b"; "@" alone is the root. Nothing for anything else, or for empty parts ("@a..b").
std::optional<std::string> pathOf(const Word& w);
// A plain word that is a finite number.
std::optional<double> numberOf(const Word& w);

// `s` in double quotes with `"` and `\` escaped, as a script writes it.
std::string quoteText(std::string_view s);

}  // namespace app
