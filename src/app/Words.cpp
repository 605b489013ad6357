/*
 * Splits a replay line into words and reads single words as paths or numbers. splitWords notes
 * which words were quoted, and pathOf and numberOf refuse those, so quoted text stays text even
 * when it looks like a path or a number.
 */
#include "app/Words.h"

#include "app/Numbers.h"

namespace app {

namespace {

// `#` also ends a plain word: `a#b` gives `a` and a comment.
bool endsWord(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '#'; }

}  // namespace

bool splitWords(std::string_view line, Words& out, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
    Word w;
    if (c == '"') {
      w.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char q = line[i++];
        if (q == '"') {
          closed = true;
          break;
        }
        if (q == '\\') {
          // The length is tested first, since the backslash may be the line's last character.
          if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
            error = "unknown escape in quoted text (only \\\" and \\\\)";
            return false;
          }
          w.text += line[i++];
          continue;
        }
        w.text += q;
      }
      if (!closed) {
        error = "unterminated quoted text";
        return false;
      }
      // Keeps `"a"b` from being read as two words.
      if (i < line.size() && !endsWord(line[i])) {
        error = "quoted text must be followed by a space";
        return false;
      }
    } else {
      while (i < line.size() && !endsWord(line[i])) w.text += line[i++];
    }
    out.push_back(std::move(w));
  }
  return true;
}

std::optional<std::string> pathOf(const Word& w) {
  if (w.quoted || w.text.empty() || w.text[0] != '@') return std::nullopt;
  std::string p = w.text.substr(1);
  // A bare `@` leaves an empty path, for which front() and back() would be undefined.
  if (!p.empty() && (p.front() == '.' || p.back() == '.' || p.find("..") != std::string::npos))
    return std::nullopt;
  return p;
}

std::optional<double> numberOf(const Word& w) {
  if (w.quoted) return std::nullopt;
  return parseNumber(w.text);
}

std::string quoteText(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}

}  // namespace app
