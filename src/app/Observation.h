// The conditions of `expect` and `waitfor`: each form is one row of data (its word and its
// arguments as its usage text writes them), read and written back by one small interpreter.
// The forms are in ConditionForms.h; what each checks in the running game is in
// ConditionChecks.cpp, so reading a script needs none of the game.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "app/Words.h"

namespace app {

// nullopt: it held (or it was done); otherwise what went wrong, for the player of the script.
using Outcome = std::optional<std::string>;

struct Observation;

// A condition as read from a script: its form and the values of its arguments.
struct Condition {
  const Observation* form = nullptr;
  std::string path;    // @path, dotted, without the '@'
  std::string name;    // an upper-case placeholder (LABEL, NAME, OP, CHANNEL)
  std::string text;    // a quoted text ("TEXT", "URL")
  std::string choice;  // the word given for a choice (yes|no)
  double number = 0;   // N or VALUE
};

struct Observation {
  std::string_view word;  // the first word; rows may share it (then they are alternatives)
  std::string_view args;  // the arguments, each in one of the shapes of ArgShape
};

// What an argument in a row's `args` stands for, read from how it is written.
enum class ArgShape {
  Path,    // @path: a clip path
  Whole,   // N: a whole number from 0 to kLargestWhole (frames, counts)
  Number,  // VALUE: any finite number (measures, compared within 0.01)
  Quoted,  // "TEXT": a text in double quotes
  Choice,  // a|b|c: one of these words
  Fixed,   // a single lower-case word: that word must stand there
  Name,    // any other upper-case name: one word, plain or quoted
};

inline constexpr double kLargestWhole = 2147483647;

constexpr ArgShape shapeOf(std::string_view a) {
  if (a == "@path") return ArgShape::Path;
  if (a == "N") return ArgShape::Whole;
  if (a == "VALUE") return ArgShape::Number;
  if (a.front() == '"') return ArgShape::Quoted;
  if (a.find('|') != std::string_view::npos) return ArgShape::Choice;
  if (a.front() >= 'a' && a.front() <= 'z') return ArgShape::Fixed;
  return ArgShape::Name;
}

// A row can be read: single spaces between arguments, and each slot of Condition filled by
// at most one of them.
constexpr bool wellFormed(const Observation& o) {
  if (o.word.empty()) return false;
  int seen[7] = {};
  std::string_view rest = o.args;
  while (!rest.empty()) {
    const size_t end = rest.find(' ');
    const std::string_view a = rest.substr(0, end);
    if (a.empty()) return false;
    const ArgShape s = shapeOf(a);
    if (s != ArgShape::Fixed && ++seen[int(s)] > 1) return false;
    if (seen[int(ArgShape::Whole)] + seen[int(ArgShape::Number)] > 1) return false;  // one number
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
  }
  return true;
}

// Every form `expect` knows (ConditionForms.h).
std::span<const Observation> observations();

// "visible @path yes|no"
std::string usageOf(const Observation& o);
// The same, without making it: whether `usage` is the row's usage text.
constexpr bool hasUsage(const Observation& o, std::string_view usage) {
  if (!usage.starts_with(o.word)) return false;
  const std::string_view rest = usage.substr(o.word.size());
  return o.args.empty() ? rest.empty() : rest.size() == o.args.size() + 1 && rest[0] == ' ' && rest.substr(1) == o.args;
}
// The condition as a script writes it ("frame @horseMc 3"), for messages.
std::string describe(const Condition& c);

// Reads a condition from its words against `forms`; returns the error, or "" when it read.
std::string readCondition(WordSpan words, Condition& out, std::span<const Observation> forms = observations());

// One condition as written after `expect` (a line's words, without the command).
struct ParsedCondition {
  Condition cond;
  std::string error;  // empty when it parsed
  bool ok() const { return error.empty(); }
};
ParsedCondition parseCondition(std::string_view body);

}  // namespace app
