/*
 * Turns script text into commands, or into the first error with its line number. loadScript reads
 * the file within a size bound and passes the text to parseScript, which cuts it into lines, has
 * splitWords cut each line into words and commandFrom fill a Command from them. commandFrom
 * reports errors as text, empty for success, and parseScript adds the line. Commands before a
 * faulty line stay in the result, so only ok() tells whether the script is complete.
 */
#include "app/ReplayScript.h"

#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <memory>

#include "app/KeyNames.h"
#include "app/Numbers.h"

namespace app {

std::string ScriptError::describe() const {
  return line > 0 ? "line " + std::to_string(line) + ": " + message : message;
}

namespace {


bool whole(double v) { return std::floor(v) == v; }

// "from 0 to 86400000, a day"
std::string upToADay() { return "from 0 to " + formatNumber(kLongestWaitMs) + ", a day"; }

// A wait's or a waitfor's milliseconds: from 0 to a day.
std::optional<double> waitMsOf(const Word& t) {
  auto ms = numberOf(t);
  // Both ends are allowed: 0 and 86400000 pass, -1 and 86400001 do not.
  if (!ms || *ms < 0 || *ms > kLongestWaitMs) return std::nullopt;
  return ms;
}

// Parses a target at t[i..]; advances i. Returns false when there is none there.
bool targetFrom(const Words& t, size_t& i, Target& out) {
  if (i >= t.size()) return false;
  // A path takes one word and a point two, so i moves on by 1 or 2; on failure i and out stay as
  // they were.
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
  // A name must precede the extension: ".png" has 4 characters and is refused, "a.png" has 5 and
  // passes.
  if (f.size() < 5) return false;
  std::string ext(f.substr(f.size() - 4));
  // The cast is needed because tolower is undefined for negative values other than EOF, which a
  // plain char may hold.
  for (auto& ch : ext) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  return ext == ".png";
}

struct OpSpec {
  std::string_view word;
  Command::Op op;
};

// commandFrom finds the operation here and its switch reads the arguments, so a new command needs
// a row, a larger array size and a case.
constexpr std::array<OpSpec, 16> kOps = {{
    {"wait", Command::Op::Wait},       {"waitfor", Command::Op::WaitFor},
    {"move", Command::Op::Move},       {"press", Command::Op::Press},
    {"release", Command::Op::Release}, {"click", Command::Op::Click},
    {"hot", Command::Op::Hot},         {"rub", Command::Op::Rub},
    {"key", Command::Op::Key},         {"deactivate", Command::Op::Deactivate},
    {"activate", Command::Op::Activate}, {"shot", Command::Op::Shot},
    {"dump", Command::Op::Dump},       {"expect", Command::Op::Expect},
    {"clear", Command::Op::Clear},     {"ad", Command::Op::Ad},
}};

// Parses one command from its words; returns an error message or "".
std::string commandFrom(const Words& t, Command& c) {
  const Word& head = t[0];
  const OpSpec* spec = nullptr;
  for (auto& s : kOps)
    if (!head.quoted && s.word == head.text) spec = &s;
  if (!spec) return "unknown command \"" + head.text + "\"";
  c.op = spec->op;
  const std::string w(spec->word);
  size_t i = 1;
  // Refuses leftover words. i is the first word not yet consumed, so `wait 5 6` fails at "6".
  auto rest = [&](std::string_view what) -> std::string {
    if (i < t.size()) return "unexpected \"" + t[i].text + "\" after " + std::string(what);
    return {};
  };
  switch (c.op) {
    case Command::Op::Wait: {
      std::optional<double> ms = t.size() > 1 ? waitMsOf(t[1]) : std::nullopt;
      if (!ms) return "usage: wait MS (milliseconds " + upToADay() + ")";
      c.ms = *ms;
      i = 2;
      return rest("wait MS");
    }
    case Command::Op::WaitFor: {
      if (t.size() < 2) return "usage: waitfor CONDITION [MS]";
      c.ms = kDefaultWaitForMs;
      const WordSpan words(t);
      // A number at the end may be the limit or belong to the condition. It is the limit only if
      // the words between the command and it form a condition by themselves: in `waitfor framerate
      // 0` the 0 is a limit only if `framerate` alone can be read. Otherwise the whole rest is the
      // condition and the default limit stays.
      if (t.size() > 2 && numberOf(t.back())) {
        Condition cond;
        if (readCondition(words.subspan(1, t.size() - 2), cond).empty()) {
          auto ms = waitMsOf(t.back());
          if (!ms) return "usage: waitfor CONDITION [MS] (MS " + upToADay() + ")";
          c.cond = std::move(cond);
          c.ms = *ms;
          return {};
        }
      }
      return readCondition(words.subspan(1), c.cond);
    }
    case Command::Op::Move:
    case Command::Op::Click:
      if (!targetFrom(t, i, c.target)) return "usage: " + w + " X Y | " + w + " @path";
      return rest(w + " TARGET");
    case Command::Op::Press:
    case Command::Op::Release:
      // Without arguments the target stays Current, so the button acts where the pointer already
      // is.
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
      // The range is checked before the cast to int below, which could otherwise overflow. 0, 2.5
      // and 1000001 are all refused.
      if (!p || !n || *n < 1 || !whole(*n) || *n > kMostRubMoves)
        return "usage: rub @path N (N moves, from 1 to " + std::to_string(kMostRubMoves) + ")";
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
      // The name may be quoted, which lets it contain spaces or `#`.
      if (t.size() < 2 || !endsWithPng(t[1].text)) return "usage: shot FILE.png";
      c.file = t[1].text;
      i = 2;
      return rest("shot FILE.png");
    case Command::Op::Expect:
      if (t.size() < 2) return "usage: expect CONDITION";
      return readCondition(WordSpan(t).subspan(1), c.cond);
    case Command::Op::Deactivate:
    case Command::Op::Activate:
    case Command::Op::Clear:
      return rest(w);
    case Command::Op::Ad: {
      std::string words;
      for (size_t k = 1; k < t.size() && !t[k].quoted; ++k) words += (k > 1 ? " " : "") + t[k].text;
      auto a = ads::readAction(words);
      if (!a) return "usage: ad dismiss | ad consent yes|no | ad tracking allow|deny";
      c.adAction = *a;
      return {};
    }
  }
  return {};
}

}  // namespace

ParsedScript parseScript(std::string_view text) {
  ParsedScript out;
  int line = 0;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t end = text.find('\n', pos);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view l = text.substr(pos, end - pos);
    pos = end + 1;
    // Blank lines and comments count too, so the numbers in messages match the file.
    ++line;
    Words t;
    std::string error;
    if (splitWords(l, t, error) && !t.empty()) {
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
  ParsedScript out;
  auto refuse = [&](std::string message) {
    out.error = ScriptError{0, std::move(message)};
    return out;
  };
  // Read in pieces up to the bound: a device or a pipe tells no size before it is read.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!in) return refuse("cannot read the replay script " + path);
  std::string text;
  char buf[1 << 16];
  while (size_t n = std::fread(buf, 1, sizeof buf, in.get())) {
    // Checked before appending, so text stays within the bound; a file of exactly that size is
    // accepted.
    if (text.size() + n > kLargestScriptBytes)
      return refuse("the replay script " + path + " is larger than " + std::to_string(kLargestScriptBytes >> 20) +
                    " MiB");
    text.append(buf, n);
  }
  // fread returns 0 at the end of the file and on an error alike, so this must be asked before a
  // partly read script is parsed.
  if (std::ferror(in.get())) return refuse("cannot read the replay script " + path);  // a directory, say
  return parseScript(text);
}

}  // namespace app
