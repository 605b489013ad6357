// A replay script parsed into commands: one command a line, `#` starts a comment.
// Targets are `X Y` in stage units or `@path` (the centre of that clip's stage box).
// The full grammar is in docs/replay.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/AdActions.h"
#include "app/Observation.h"

namespace app {

// Where pointer input goes.
struct Target {
  enum class Kind { Current, Point, Path };
  Kind kind = Kind::Current;  // Current: where the pointer already is
  double x = 0, y = 0;
  std::string path;  // dotted, without the '@'

  static Target point(double x, double y) { return {Kind::Point, x, y, {}}; }
  static Target clip(std::string path) { return {Kind::Path, 0, 0, std::move(path)}; }
};

struct Command {
  enum class Op {
    Wait, WaitFor, Move, Press, Release, Click, Hot, Rub, Key,
    Deactivate, Activate, Shot, Dump, Expect, Clear, Ad,
  };
  Op op = Op::Wait;
  int line = 0;
  Target target;        // Move, Press, Release, Click, Hot, Rub, Dump
  double ms = 0;        // Wait; WaitFor's limit
  int count = 0;        // Rub
  int key = 0;          // Key: the code
  std::string file;     // Shot
  Condition cond;       // Expect, WaitFor
  ads::Action adAction = ads::Action::Dismiss;  // Ad
};

inline constexpr double kDefaultWaitForMs = 10000;
// A wait or a waitfor limit is at most a day of game time.
inline constexpr double kLongestWaitMs = 24 * 60 * 60 * 1000.0;
// A rub is at most this many moves.
inline constexpr int kMostRubMoves = 1000000;
// A script file larger than this is refused before it is read.
inline constexpr size_t kLargestScriptBytes = 8 << 20;

struct ScriptError {
  int line = 0;  // 0: not about a line (the file itself)
  std::string message;
  std::string describe() const;  // "line N: message"
};

struct Script {
  std::vector<Command> commands;
};

struct ParsedScript {
  Script script;
  std::optional<ScriptError> error;  // the first malformed line
  bool ok() const { return !error; }
};

ParsedScript parseScript(std::string_view text);
ParsedScript loadScript(const std::string& path);

}  // namespace app
