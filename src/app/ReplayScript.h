// A replay script parsed into commands: one command a line, `#` starts a comment.
// Targets are `X Y` in stage units or `@path` (the centre of that clip's stage box).
// The full grammar is in docs/replay.md.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The body of an `expect` (and of a `waitfor`).
struct Condition {
  enum class Kind {
    Scene, Frame, Label, Visible, Exists, Prop, Field, Log, NoLog, Sound, NoSound,
    Playing, Volume, Cursor, Pointer, FrameRate, Exited, Opened,
  };
  Kind kind = Kind::Scene;
  std::string path;  // Frame, Label, Visible, Exists, Prop (dotted, without the '@')
  std::string name;  // Scene label, Label name, Prop and Field name, Sound op, channel
  std::string text;  // Log, NoLog, Opened
  double number = 0; // Frame, Prop, Field, Volume, Cursor, FrameRate
  bool yes = true;   // Visible, Exists, Playing, Exited; Pointer: shown
};

// The condition as a script writes it ("frame @horseMc 3"), for messages.
std::string describe(const Condition& c);

struct Command {
  enum class Op {
    Wait, WaitFor, Move, Press, Release, Click, Hot, Rub, Key,
    Deactivate, Activate, Shot, Dump, Expect, Clear,
  };
  Op op = Op::Wait;
  int line = 0;
  Target target;        // Move, Press, Release, Click, Hot, Rub, Dump
  double ms = 0;        // Wait; WaitFor's limit
  int count = 0;        // Rub
  int key = 0;          // Key: the code
  std::string file;     // Shot
  Condition cond;       // Expect, WaitFor
};

inline constexpr double kDefaultWaitForMs = 10000;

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

// One condition as written after `expect` (a line's words, without the command).
struct ParsedCondition {
  Condition cond;
  std::string error;  // empty when it parsed
  bool ok() const { return error.empty(); }
};
ParsedCondition parseCondition(std::string_view body);

}  // namespace app
