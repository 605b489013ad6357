#include "app/ReplayScript.h"

#include <array>
#include <cctype>
#include <cmath>
#include <fstream>
#include <sstream>

#include "app/KeyNames.h"
#include "app/Numbers.h"

namespace app {

std::string ScriptError::describe() const {
  return line > 0 ? "line " + std::to_string(line) + ": " + message : message;
}

namespace {

struct Token {
  std::string text;
  bool quoted = false;
};
using Tokens = std::vector<Token>;

// Splits a line into words and quoted texts; `#` outside quotes ends the line.
bool tokenize(std::string_view line, Tokens& out, std::string& error) {
  size_t i = 0;
  while (i < line.size()) {
    const char c = line[i];
    if (c == ' ' || c == '\t' || c == '\r') {
      ++i;
      continue;
    }
    if (c == '#') break;
    Token t;
    if (c == '"') {
      t.quoted = true;
      ++i;
      bool closed = false;
      while (i < line.size()) {
        const char q = line[i++];
        if (q == '"') {
          closed = true;
          break;
        }
        if (q == '\\') {
          if (i >= line.size() || (line[i] != '"' && line[i] != '\\')) {
            error = "unknown escape in quoted text (only \\\" and \\\\)";
            return false;
          }
          t.text += line[i++];
          continue;
        }
        t.text += q;
      }
      if (!closed) {
        error = "unterminated quoted text";
        return false;
      }
      if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#') {
        error = "quoted text must be followed by a space";
        return false;
      }
    } else {
      while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r' && line[i] != '#')
        t.text += line[i++];
    }
    out.push_back(std::move(t));
  }
  return true;
}

std::string quoteText(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + '"';
}


// "@a.b" -> "a.b"; "@" is the root. Empty parts ("a..b") are malformed.
std::optional<std::string> pathOf(const Token& t) {
  if (t.quoted || t.text.empty() || t.text[0] != '@') return std::nullopt;
  std::string p = t.text.substr(1);
  if (!p.empty()) {
    if (p.front() == '.' || p.back() == '.' || p.find("..") != std::string::npos) return std::nullopt;
  }
  return p;
}

std::optional<double> numberOf(const Token& t) {
  if (t.quoted) return std::nullopt;
  return parseNumber(t.text);
}

std::optional<bool> yesNo(const Token& t, std::string_view yes = "yes", std::string_view no = "no") {
  if (t.quoted) return std::nullopt;
  if (t.text == yes) return true;
  if (t.text == no) return false;
  return std::nullopt;
}

bool whole(double v) { return std::floor(v) == v; }

// The conditions as data: the word, its kind and its arguments, one letter each:
// P @path, W a word (or quoted), I a whole number, N a number, B yes|no, S shown|hidden,
// Q quoted text, X a property name.
struct CondSpec {
  std::string_view word;
  Condition::Kind kind;
  std::string_view args;
  std::string_view usage;
};

constexpr std::array<CondSpec, 18> kConditions = {{
    {"scene", Condition::Kind::Scene, "W", "scene LABEL"},
    {"frame", Condition::Kind::Frame, "PI", "frame @path N"},
    {"label", Condition::Kind::Label, "PW", "label @path NAME"},
    {"visible", Condition::Kind::Visible, "PB", "visible @path yes|no"},
    {"exists", Condition::Kind::Exists, "PB", "exists @path yes|no"},
    {"prop", Condition::Kind::Prop, "PXN", "prop @path x|y|scaleX|scaleY|alpha VALUE"},
    {"field", Condition::Kind::Field, "WN", "field NAME VALUE"},
    {"log", Condition::Kind::Log, "Q", "log \"TEXT\""},
    {"nolog", Condition::Kind::NoLog, "Q", "nolog \"TEXT\""},
    {"sound", Condition::Kind::Sound, "W", "sound OP"},
    {"nosound", Condition::Kind::NoSound, "W", "nosound OP"},
    {"playing", Condition::Kind::Playing, "WB", "playing CHANNEL yes|no"},
    {"volume", Condition::Kind::Volume, "WN", "volume CHANNEL VALUE"},
    {"cursor", Condition::Kind::Cursor, "I", "cursor N"},
    {"pointer", Condition::Kind::Pointer, "S", "pointer shown|hidden"},
    {"framerate", Condition::Kind::FrameRate, "N", "framerate N"},
    {"exited", Condition::Kind::Exited, "B", "exited yes|no"},
    {"opened", Condition::Kind::Opened, "Q", "opened \"URL\""},
}};

constexpr std::array<std::string_view, 5> kProps = {"x", "y", "scaleX", "scaleY", "alpha"};

std::string conditionFrom(const Tokens& t, size_t from, size_t to, Condition& c) {
  if (from >= to) return "a condition is missing";
  const Token& head = t[from];
  const CondSpec* spec = nullptr;
  for (auto& s : kConditions)
    if (!head.quoted && s.word == head.text) spec = &s;
  if (!spec) return "unknown condition \"" + head.text + "\"";
  const std::string usage = "usage: " + std::string(spec->usage);
  if (to - from - 1 != spec->args.size()) return usage;
  c = Condition{};
  c.kind = spec->kind;
  for (size_t a = 0; a < spec->args.size(); ++a) {
    const Token& tok = t[from + 1 + a];
    switch (spec->args[a]) {
      case 'P': {
        auto p = pathOf(tok);
        if (!p) return "bad path \"" + tok.text + "\" (" + usage + ")";
        c.path = *p;
        break;
      }
      case 'W':  // a quoted "" names the empty label
        c.name = tok.text;
        break;
      case 'X': {
        bool known = false;
        for (auto p : kProps) known |= !tok.quoted && p == tok.text;
        if (!known) return "unknown property \"" + tok.text + "\" (" + usage + ")";
        c.name = tok.text;
        break;
      }
      case 'I':
      case 'N': {
        auto v = numberOf(tok);
        if (!v) return "\"" + tok.text + "\" is not a number (" + usage + ")";
        if (spec->args[a] == 'I' && !whole(*v)) return "\"" + tok.text + "\" is not a whole number (" + usage + ")";
        c.number = *v;
        break;
      }
      case 'B':
      case 'S': {
        auto b = spec->args[a] == 'B' ? yesNo(tok) : yesNo(tok, "shown", "hidden");
        if (!b) return "\"" + tok.text + "\" is not " + (spec->args[a] == 'B' ? "yes or no" : "shown or hidden") + " (" + usage + ")";
        c.yes = *b;
        break;
      }
      case 'Q':
        if (!tok.quoted) return "the text must be in double quotes (" + usage + ")";
        c.text = tok.text;
        break;
    }
  }
  return {};
}

// Parses a target at t[i..]; advances i. Returns false when there is none there.
bool targetFrom(const Tokens& t, size_t& i, Target& out) {
  if (i >= t.size()) return false;
  if (auto p = pathOf(t[i])) {
    out = Target::clip(*p);
    ++i;
    return true;
  }
  if (i + 1 < t.size()) {
    auto x = numberOf(t[i]), y = numberOf(t[i + 1]);
    if (x && y) {
      out = Target::point(*x, *y);
      i += 2;
      return true;
    }
  }
  return false;
}

bool endsWithPng(std::string_view f) {
  if (f.size() < 5) return false;
  std::string ext(f.substr(f.size() - 4));
  for (auto& ch : ext) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  return ext == ".png";
}

struct OpSpec {
  std::string_view word;
  Command::Op op;
};

constexpr std::array<OpSpec, 15> kOps = {{
    {"wait", Command::Op::Wait},       {"waitfor", Command::Op::WaitFor},
    {"move", Command::Op::Move},       {"press", Command::Op::Press},
    {"release", Command::Op::Release}, {"click", Command::Op::Click},
    {"hot", Command::Op::Hot},         {"rub", Command::Op::Rub},
    {"key", Command::Op::Key},         {"deactivate", Command::Op::Deactivate},
    {"activate", Command::Op::Activate}, {"shot", Command::Op::Shot},
    {"dump", Command::Op::Dump},       {"expect", Command::Op::Expect},
    {"clear", Command::Op::Clear},
}};

// Parses one command from its words; returns an error message or "".
std::string commandFrom(const Tokens& t, Command& c) {
  const Token& head = t[0];
  const OpSpec* spec = nullptr;
  for (auto& s : kOps)
    if (!head.quoted && s.word == head.text) spec = &s;
  if (!spec) return "unknown command \"" + head.text + "\"";
  c.op = spec->op;
  const std::string w(spec->word);
  size_t i = 1;
  auto rest = [&](std::string_view what) -> std::string {
    if (i < t.size()) return "unexpected \"" + t[i].text + "\" after " + std::string(what);
    return {};
  };
  switch (c.op) {
    case Command::Op::Wait: {
      std::optional<double> ms = t.size() > 1 ? numberOf(t[1]) : std::nullopt;
      if (!ms || *ms < 0) return "usage: wait MS (milliseconds, 0 or more)";
      c.ms = *ms;
      i = 2;
      return rest("wait MS");
    }
    case Command::Op::WaitFor: {
      if (t.size() < 2) return "usage: waitfor CONDITION [MS]";
      c.ms = kDefaultWaitForMs;
      if (t.size() > 2) {
        if (auto ms = numberOf(t.back())) {
          Condition cond;
          if (conditionFrom(t, 1, t.size() - 1, cond).empty()) {
            if (*ms < 0) return "usage: waitfor CONDITION [MS] (MS 0 or more)";
            c.cond = std::move(cond);
            c.ms = *ms;
            return {};
          }
        }
      }
      return conditionFrom(t, 1, t.size(), c.cond);
    }
    case Command::Op::Move:
    case Command::Op::Click:
      if (!targetFrom(t, i, c.target)) return "usage: " + w + " X Y | " + w + " @path";
      return rest(w + " TARGET");
    case Command::Op::Press:
    case Command::Op::Release:
      if (t.size() > 1 && !targetFrom(t, i, c.target)) return "usage: " + w + " [X Y | @path]";
      return rest(w + " TARGET");
    case Command::Op::Hot:
    case Command::Op::Dump: {
      std::optional<std::string> p = t.size() > 1 ? pathOf(t[1]) : std::nullopt;
      if (!p) return "usage: " + w + " @path";
      c.target = Target::clip(*p);
      i = 2;
      return rest(w + " @path");
    }
    case Command::Op::Rub: {
      std::optional<std::string> p = t.size() > 1 ? pathOf(t[1]) : std::nullopt;
      std::optional<double> n = t.size() > 2 ? numberOf(t[2]) : std::nullopt;
      if (!p || !n || *n < 1 || !whole(*n) || *n > 1e6) return "usage: rub @path N (N moves, 1 or more)";
      c.target = Target::clip(*p);
      c.count = int(*n);
      i = 3;
      return rest("rub @path N");
    }
    case Command::Op::Key: {
      if (t.size() < 2 || t[1].quoted) return "usage: key back|menu|home|escape|space|LETTER|CODE";
      auto code = keyCode(t[1].text);
      if (!code) return "unknown key \"" + t[1].text + "\" (back, menu, home, escape, space, a letter or a code)";
      c.key = *code;
      i = 2;
      return rest("key NAME");
    }
    case Command::Op::Shot:
      if (t.size() < 2 || !endsWithPng(t[1].text)) return "usage: shot FILE.png";
      c.file = t[1].text;
      i = 2;
      return rest("shot FILE.png");
    case Command::Op::Expect:
      if (t.size() < 2) return "usage: expect CONDITION";
      return conditionFrom(t, 1, t.size(), c.cond);
    case Command::Op::Deactivate:
    case Command::Op::Activate:
    case Command::Op::Clear:
      return rest(w);
  }
  return {};
}

}  // namespace

std::string describe(const Condition& c) {
  for (auto& s : kConditions) {
    if (s.kind != c.kind) continue;
    std::string out(s.word);
    for (char a : s.args) {
      out += ' ';
      switch (a) {
        case 'P': out += "@" + c.path; break;
        case 'W': {
          const bool plain = !c.name.empty() && c.name.find_first_of(" \t\"#") == std::string::npos;
          out += plain ? c.name : quoteText(c.name);
          break;
        }
        case 'X': out += c.name; break;
        case 'I':
        case 'N': out += formatNumber(c.number); break;
        case 'B': out += c.yes ? "yes" : "no"; break;
        case 'S': out += c.yes ? "shown" : "hidden"; break;
        case 'Q': out += quoteText(c.text); break;
      }
    }
    return out;
  }
  return "?";
}

ParsedCondition parseCondition(std::string_view body) {
  ParsedCondition out;
  Tokens t;
  if (!tokenize(body, t, out.error)) return out;
  out.error = conditionFrom(t, 0, t.size(), out.cond);
  return out;
}

ParsedScript parseScript(std::string_view text) {
  ParsedScript out;
  int line = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view l = text.substr(pos, end - pos);
    pos = end + 1;
    ++line;
    Tokens t;
    std::string error;
    if (tokenize(l, t, error) && !t.empty()) {
      Command c;
      c.line = line;
      error = commandFrom(t, c);
      if (error.empty()) out.script.commands.push_back(std::move(c));
    }
    if (!error.empty()) {
      out.error = ScriptError{line, error};
      return out;
    }
    if (end == text.size()) break;
  }
  return out;
}

ParsedScript loadScript(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ParsedScript out;
    out.error = ScriptError{0, "cannot read the replay script " + path};
    return out;
  }
  std::stringstream ss;
  ss << in.rdbuf();
  return parseScript(ss.str());
}

}  // namespace app
