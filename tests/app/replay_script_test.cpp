/*
 * Pins the grammar of replay scripts from text to command, and the exact wording of what is
 * refused. The tests lean on tables: a line or a condition goes through the parser and the result
 * is compared with the row. Conditions are also written back and read again. The later tests go
 * below whole scripts to the table of condition forms: how rows sharing a word are chosen between,
 * which rows can be read at all and how a row is matched by its usage text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/ReplayScript.h"

namespace app {
namespace {

using Op = Command::Op;

// Parses a script of exactly one command. The checks are EXPECT because gtest's ASSERT returns
// without a value and cannot be used in a function that returns one; a failed parse is therefore
// reported and a default Command handed back instead of indexing an empty list.
Command one(std::string_view line) {
  ParsedScript p = parseScript(line);
  EXPECT_TRUE(p.ok()) << line << ": " << (p.error ? p.error->describe() : "");
  EXPECT_EQ(p.script.commands.size(), 1u) << line;
  return p.script.commands.empty() ? Command{} : p.script.commands[0];
}

TEST(ReplayScript, CommandsAndTheirArguments) {
  struct Case {
    const char* line;
    Op op;
    Target::Kind target;
    double x, y;
    const char* path;
  };
  // Without an argument, press and release get the Current kind. A bare @ is a Path target with an
  // empty path, which differs from having no target. Negative coordinates are accepted, and a
  // comment after a command is dropped. Fields a row does not use must stay at 0 or empty.
  const Case cases[] = {
      {"move 10 20.5", Op::Move, Target::Kind::Point, 10, 20.5, ""},
      {"move @horseMc.waterMc", Op::Move, Target::Kind::Path, 0, 0, "horseMc.waterMc"},
      {"press", Op::Press, Target::Kind::Current, 0, 0, ""},
      {"press 1 2", Op::Press, Target::Kind::Point, 1, 2, ""},
      {"release", Op::Release, Target::Kind::Current, 0, 0, ""},
      {"release @a", Op::Release, Target::Kind::Path, 0, 0, "a"},
      {"click @iconMc2", Op::Click, Target::Kind::Path, 0, 0, "iconMc2"},
      {"click -5 600", Op::Click, Target::Kind::Point, -5, 600, ""},
      {"hot @horseMc.horseMc1", Op::Hot, Target::Kind::Path, 0, 0, "horseMc.horseMc1"},
      {"dump @", Op::Dump, Target::Kind::Path, 0, 0, ""},
      {"deactivate", Op::Deactivate, Target::Kind::Current, 0, 0, ""},
      {"activate   # back again", Op::Activate, Target::Kind::Current, 0, 0, ""},
      {"clear", Op::Clear, Target::Kind::Current, 0, 0, ""},
  };
  for (const Case& c : cases) {
    Command cmd = one(c.line);
    EXPECT_EQ(cmd.op, c.op) << c.line;
    EXPECT_EQ(cmd.target.kind, c.target) << c.line;
    EXPECT_EQ(cmd.target.x, c.x) << c.line;
    EXPECT_EQ(cmd.target.y, c.y) << c.line;
    EXPECT_EQ(cmd.target.path, c.path) << c.line;
  }
}

TEST(ReplayScript, TimesCountsKeysAndFiles) {
  EXPECT_EQ(one("wait 250").ms, 250);
  // Fractions of a millisecond survive, which a recording needs to keep its microsecond times.
  EXPECT_EQ(one("wait 33.334").ms, 33.334);
  EXPECT_EQ(one("wait 0").ms, 0);
  Command rub = one("rub @horseMc 40");
  EXPECT_EQ(rub.op, Op::Rub);
  EXPECT_EQ(rub.target.path, "horseMc");
  EXPECT_EQ(rub.count, 40);
  Command shot = one("shot \"my shots/title.png\"");
  EXPECT_EQ(shot.op, Op::Shot);
  EXPECT_EQ(shot.file, "my shots/title.png");
  // The png ending is accepted in capitals too, and the name is kept as typed.
  EXPECT_EQ(one("shot a.PNG").file, "a.PNG");

  struct KeyCase {
    const char* line;
    int code;
  };
  // A single letter gives its capital's code whichever case is typed. A digit is read as a code,
  // not as a character: "key 5" is 5, while the character 5 would be 53.
  const KeyCase keys[] = {
      {"key back", 16777238}, {"key menu", 16777234}, {"key home", 16777232}, {"key escape", 27},
      {"key space", 32},      {"key a", 'A'},         {"key Z", 'Z'},         {"key 95", 95},
      {"key 5", 5},
  };
  for (auto& k : keys) EXPECT_EQ(one(k.line).key, k.code) << k.line;
}

TEST(ReplayScript, LinesCommentsAndBlanksKeepTheirNumbers) {
  ParsedScript p = parseScript("# a title\n\n  wait 10   # ten\r\nexpect scene startPage\n#end");
  ASSERT_TRUE(p.ok());
  ASSERT_EQ(p.script.commands.size(), 2u);
  EXPECT_EQ(p.script.commands[0].line, 3);
  EXPECT_EQ(p.script.commands[1].line, 4);
  EXPECT_TRUE(parseScript("").ok());
}

TEST(ReplayScript, EveryConditionForm) {
  struct Case {
    const char* body;
    const char* word;
    const char* path;
    const char* name;
    const char* text;
    const char* choice;
    double number;
  };
  // A form fills the slots it has and leaves the others empty or 0. The log row checks unescaping:
  // the script has a backslash before each inner quote and before the backslash itself, and the
  // text read keeps only the plain characters. In the nolog row the # stands inside quotes and so
  // starts no comment. The ad rows share one word among several forms, so the word alone does not
  // tell which form was taken.
  const Case cases[] = {
      {"scene level1", "scene", "", "level1", "", "", 0},
      {"scene \"\"", "scene", "", "", "", "", 0},
      {"frame @horseMc.waterMc 200", "frame", "horseMc.waterMc", "", "", "", 200},
      {"label @ selectPage", "label", "", "selectPage", "", "", 0},
      {"label @a \"\"", "label", "a", "", "", "", 0},
      {"visible @closeBtn no", "visible", "closeBtn", "", "", "no", 0},
      {"exists @mcExitAnim yes", "exists", "mcExitAnim", "", "", "yes", 0},
      {"prop @ldM3 scaleX 0.5", "prop", "ldM3", "", "", "scaleX", 0.5},
      {"prop @a alpha -1", "prop", "a", "", "", "alpha", -1},
      {"field selectNo1 1", "field", "", "selectNo1", "", "", 1},
      {"log \"Banner: \\\"not supported\\\" \\\\ ok\"", "log", "", "", "Banner: \"not supported\" \\ ok", "", 0},
      {"nolog \"a # not a comment\"", "nolog", "", "", "a # not a comment", "", 0},
      {"sound rollsound1", "sound", "", "rollsound1", "", "", 0},
      {"nosound clicksound", "nosound", "", "clicksound", "", "", 0},
      {"playing bg1soundChannel yes", "playing", "", "bg1soundChannel", "", "yes", 0},
      {"volume bg2soundChannel 0.4", "volume", "", "bg2soundChannel", "", "", 0.4},
      {"cursor 8", "cursor", "", "", "", "", 8},
      {"cursor 2147483647", "cursor", "", "", "", "", 2147483647},
      {"pointer hidden", "pointer", "", "", "", "hidden", 0},
      {"pointer shown", "pointer", "", "", "", "shown", 0},
      {"framerate 0", "framerate", "", "", "", "", 0},
      {"exited no", "exited", "", "", "", "no", 0},
      {"opened \"market://details?id=x\"", "opened", "", "", "market://details?id=x", "", 0},
      {"ad banner hidden", "ad", "", "", "", "hidden", 0},
      {"ad interstitial showing", "ad", "", "", "", "showing", 0},
      {"ad consent none", "ad", "", "", "", "none", 0},
      {"ad requests 3", "ad", "", "", "", "", 3},
      {"ad child-directed", "ad", "", "", "", "", 0},
  };
  for (const Case& c : cases) {
    Command cmd = one(std::string("expect ") + c.body);
    EXPECT_EQ(cmd.op, Op::Expect) << c.body;
    const Condition& k = cmd.cond;
    ASSERT_TRUE(k.form) << c.body;
    EXPECT_EQ(k.form->word, c.word) << c.body;
    EXPECT_EQ(k.path, c.path) << c.body;
    EXPECT_EQ(k.name, c.name) << c.body;
    EXPECT_EQ(k.text, c.text) << c.body;
    EXPECT_EQ(k.choice, c.choice) << c.body;
    EXPECT_EQ(k.number, c.number) << c.body;
    // Written back the way a script writes it, and read again the same.
    ParsedCondition again = parseCondition(describe(k));
    // The written form must parse again, so describe has to put quotes and escapes back where the
    // text needs them. Comparing the two descriptions covers the fields that describe writes.
    ASSERT_TRUE(again.ok()) << describe(k) << ": " << again.error;
    EXPECT_EQ(describe(again.cond), describe(k));
  }
}

TEST(ReplayScript, WaitforTakesATrailingLimitOnlyAfterAWholeCondition) {
  struct Case {
    const char* line;
    const char* word;
    double number;
    // The limit expected: the trailing number, or the default when the line gives none.
    double ms;
  };
  // The parser has to decide whether a last number belongs to the condition. In "frame @a 5",
  // taking 5 as the limit would leave "frame @a", which lacks its number, so 5 is the frame and
  // the default limit applies. In "frame @a 5 200" the rest is whole without the 200, which
  // becomes the limit. A limit of 0 is allowed.
  const Case cases[] = {
      {"waitfor scene level1", "scene", 0, kDefaultWaitForMs},
      {"waitfor scene level1 3000", "scene", 0, 3000},
      {"waitfor frame @a 5", "frame", 5, kDefaultWaitForMs},  // "frame @a" is not whole
      {"waitfor frame @a 5 200", "frame", 5, 200},
      {"waitfor cursor 3", "cursor", 3, kDefaultWaitForMs},
      {"waitfor exited yes 0", "exited", 0, 0},
      {"waitfor log \"x\" 10", "log", 0, 10},
      {"waitfor scene level1 86400000", "scene", 0, 86400000},  // a day at most
  };
  for (const Case& c : cases) {
    Command cmd = one(c.line);
    EXPECT_EQ(cmd.op, Op::WaitFor) << c.line;
    ASSERT_TRUE(cmd.cond.form) << c.line;
    EXPECT_EQ(cmd.cond.form->word, c.word) << c.line;
    EXPECT_EQ(cmd.cond.number, c.number) << c.line;
    EXPECT_EQ(cmd.ms, c.ms) << c.line;
  }
}

TEST(ReplayScript, MalformedLinesSayWhatAndWhere) {
  struct Case {
    const char* script;
    // Counted from 1; 0 marks a row that must parse.
    int line;
    const char* message;
  };
  // A missing argument is answered with the usage, an extra one mostly with "unexpected" and the
  // word itself; the ad command and the opened condition answer an extra word with their usage
  // too. Command words are case-sensitive, so WAIT is unknown. Limits are probed from just
  // outside: 86400000.001 ms is past the day, and 2147483648 is one more than a signed 32-bit
  // integer holds. In the escape row the doubled backslash puts a backslash and an n into the
  // script, not a newline.
  const Case cases[] = {
      {"jump 3", 1, "unknown command \"jump\""},
      {"wait 1\n\nWAIT 2", 3, "unknown command \"WAIT\""},
      {"wait", 1, "usage: wait MS (milliseconds from 0 to 86400000, a day)"},
      {"wait soon", 1, "usage: wait MS (milliseconds from 0 to 86400000, a day)"},
      {"wait -1", 1, "usage: wait MS (milliseconds from 0 to 86400000, a day)"},
      // Numbers that do not fit what they count.
      {"wait 9223372036854000", 1, "usage: wait MS (milliseconds from 0 to 86400000, a day)"},
      {"wait 1e308", 1, "usage: wait MS (milliseconds from 0 to 86400000, a day)"},
      {"wait 1e309", 1, "usage: wait MS (milliseconds from 0 to 86400000, a day)"},
      {"wait 1e12", 1, "usage: wait MS (milliseconds from 0 to 86400000, a day)"},
      {"wait 86400000.001", 1, "usage: wait MS (milliseconds from 0 to 86400000, a day)"},
      {"expect frame @ 1e300", 1, "\"1e300\" is not a whole number from 0 to 2147483647 (usage: frame @path N)"},
      {"expect frame @a -1", 1, "\"-1\" is not a whole number from 0 to 2147483647 (usage: frame @path N)"},
      {"expect cursor 1e19", 1, "\"1e19\" is not a whole number from 0 to 2147483647 (usage: cursor N)"},
      {"expect cursor 2147483648", 1, "\"2147483648\" is not a whole number from 0 to 2147483647 (usage: cursor N)"},
      {"waitfor cursor 1e19", 1, "\"1e19\" is not a whole number from 0 to 2147483647 (usage: cursor N)"},
      {"waitfor scene a 1e12", 1, "usage: waitfor CONDITION [MS] (MS from 0 to 86400000, a day)"},
      {"waitfor frame @a 5 9223372036854000", 1, "usage: waitfor CONDITION [MS] (MS from 0 to 86400000, a day)"},
      {"rub @a 1e7", 1, "usage: rub @path N (N moves, from 1 to 1000000)"},
      {"key 99999999999", 1, "unknown key \"99999999999\" (back, menu, home, escape, space, a letter or a code)"},
      {"wait 10 20", 1, "unexpected \"20\" after wait MS"},
      {"move", 1, "usage: move X Y | move @path"},
      {"move 10", 1, "usage: move X Y | move @path"},
      {"move horseMc", 1, "usage: move X Y | move @path"},
      {"move @a..b", 1, "usage: move X Y | move @path"},
      {"move 1 2 3", 1, "unexpected \"3\" after move TARGET"},
      {"press @", 0, ""},
      {"press x", 1, "usage: press [X Y | @path]"},
      {"click", 1, "usage: click X Y | click @path"},
      {"hot 1 2", 1, "usage: hot @path"},
      {"rub @a", 1, "usage: rub @path N (N moves, from 1 to 1000000)"},
      {"rub @a 0", 1, "usage: rub @path N (N moves, from 1 to 1000000)"},
      {"rub @a 2.5", 1, "usage: rub @path N (N moves, from 1 to 1000000)"},
      {"key", 1, "usage: key back|menu|home|escape|space|LETTER|CODE"},
      {"key enter", 1, "unknown key \"enter\" (back, menu, home, escape, space, a letter or a code)"},
      {"key -3", 1, "unknown key \"-3\" (back, menu, home, escape, space, a letter or a code)"},
      {"shot title.jpg", 1, "usage: shot FILE.png"},
      {"shot", 1, "usage: shot FILE.png"},
      {"dump horseMc", 1, "usage: dump @path"},
      {"deactivate now", 1, "unexpected \"now\" after deactivate"},
      {"clear all", 1, "unexpected \"all\" after clear"},
      {"expect", 1, "usage: expect CONDITION"},
      {"expect weather sunny", 1, "unknown condition \"weather\""},
      {"expect scene", 1, "usage: scene LABEL"},
      {"expect frame @a", 1, "usage: frame @path N"},
      {"expect frame a 3", 1, "bad path \"a\" (usage: frame @path N)"},
      {"expect frame @a three", 1, "\"three\" is not a whole number from 0 to 2147483647 (usage: frame @path N)"},
      {"expect frame @a 2.5", 1, "\"2.5\" is not a whole number from 0 to 2147483647 (usage: frame @path N)"},
      {"expect visible @a maybe", 1, "\"maybe\" is not yes or no (usage: visible @path yes|no)"},
      {"expect prop @a rotation 3", 1, "\"rotation\" is not x, y, scaleX, scaleY or alpha (usage: prop @path x|y|scaleX|scaleY|alpha VALUE)"},
      {"expect log hello", 1, "the text must be in double quotes (usage: log \"TEXT\")"},
      {"expect log \"hello", 1, "unterminated quoted text"},
      {"expect log \"a\\nb\"", 1, "unknown escape in quoted text (only \\\" and \\\\)"},
      {"expect log \"a\"b", 1, "quoted text must be followed by a space"},
      {"expect pointer yes", 1, "\"yes\" is not shown or hidden (usage: pointer shown|hidden)"},
      {"expect exited", 1, "usage: exited yes|no"},
      {"expect opened \"a\" \"b\"", 1, "usage: opened \"URL\" | opened none"},
      {"waitfor", 1, "usage: waitfor CONDITION [MS]"},
      {"waitfor scene a -5", 1, "usage: waitfor CONDITION [MS] (MS from 0 to 86400000, a day)"},
      {"waitfor soon 100", 1, "unknown condition \"soon\""},
      {"ad", 1, "usage: ad dismiss | ad consent yes|no | ad tracking allow|deny"},
      {"ad consent maybe", 1, "usage: ad dismiss | ad consent yes|no | ad tracking allow|deny"},
      {"ad dismiss now", 1, "usage: ad dismiss | ad consent yes|no | ad tracking allow|deny"},
      {"ad \"dismiss\"", 1, "usage: ad dismiss | ad consent yes|no | ad tracking allow|deny"},
      {"expect ad banner gone", 1, "\"gone\" is not none, shown or hidden (usage: ad banner none|shown|hidden)"},
      {"expect ad requests many", 1, "\"many\" is not a whole number from 0 to 2147483647 (usage: ad requests N)"},
  };
  for (const Case& c : cases) {
    ParsedScript p = parseScript(c.script);
    if (c.line == 0) {
      EXPECT_TRUE(p.ok()) << c.script;
      continue;
    }
    ASSERT_FALSE(p.ok()) << c.script;
    EXPECT_EQ(p.error->line, c.line) << c.script;
    EXPECT_EQ(p.error->message, c.message) << c.script;
    EXPECT_EQ(p.error->describe(), "line " + std::to_string(c.line) + ": " + c.message);
  }
}

TEST(ReplayScript, FilesThatCannotBeReadWholeAreRefused) {
  const std::string dir = std::filesystem::temp_directory_path().string();
  struct Case {
    std::string path;
    std::string message;
  };
  // On Linux a directory can be opened but not read, so a successful open is no proof that a
  // script can be loaded. /dev/zero never ends and reports no useful size, so the bound has to act
  // while reading.
  const Case cases[] = {
      {"/nonexistent/dir/x.replay", "cannot read the replay script /nonexistent/dir/x.replay"},
      {dir, "cannot read the replay script " + dir},
      // Endless: refused at the bound instead of read until memory runs out.
      {"/dev/zero", "the replay script /dev/zero is larger than 8 MiB"},
  };
  for (const Case& c : cases) {
    ParsedScript p = loadScript(c.path);
    ASSERT_FALSE(p.ok()) << c.path;
    EXPECT_EQ(p.error->line, 0) << c.path;
    EXPECT_EQ(p.error->describe(), c.message);
  }
}

// Forms that share their first word, as the ad and feed forms do.
constexpr Observation kAlternatives[] = {
    {"opened", "\"URL\""},
    {"opened", "none"},
    {"ad", "banner none|shown|hidden"},
    {"ad", "requests N"},
    {"ad", "child-directed"},
};

TEST(ReplayScript, FormsSharingAWordAreTriedInTurn) {
  struct Case {
    const char* body;
    int row;             // the form read; -1: none
    const char* result;  // the condition written back, or the error
  };
  // The two opened rows differ by their quotes alone: the bare none is the second form, the quoted
  // one a URL for the first. When no form fits, the error depends on how far the words matched. In
  // "ad banner maybe" the fixed word banner singles out one row, so its bad choice is named; with
  // "ad" alone no row stands out, and the usages of the rows with that word are joined. A quoted
  // "banner" does not count as the fixed word.
  const Case cases[] = {
      {"opened none", 1, "opened none"},
      {"opened \"none\"", 0, "opened \"none\""},
      {"ad banner shown", 2, "ad banner shown"},
      {"ad requests 3", 3, "ad requests 3"},
      {"ad child-directed", 4, "ad child-directed"},
      {"ad banner maybe", -1, "\"maybe\" is not none, shown or hidden (usage: ad banner none|shown|hidden)"},
      {"ad requests 1e19", -1, "\"1e19\" is not a whole number from 0 to 2147483647 (usage: ad requests N)"},
      {"ad", -1, "usage: ad banner none|shown|hidden | ad requests N | ad child-directed"},
      {"ad \"banner\" shown", -1, "usage: ad banner none|shown|hidden | ad requests N | ad child-directed"},
      {"opened maybe", -1, "usage: opened \"URL\" | opened none"},
      {"closed none", -1, "unknown condition \"closed\""},
  };
  for (const Case& c : cases) {
    Words words;
    std::string error;
    ASSERT_TRUE(splitWords(c.body, words, error)) << c.body;
    Condition cond;
    error = readCondition(words, cond, kAlternatives);
    if (c.row < 0) {
      EXPECT_EQ(error, c.result) << c.body;
      continue;
    }
    ASSERT_EQ(error, "") << c.body;
    // Compared by address: the condition points at the row in the table it was read with, so that
    // table must live as long as the condition.
    EXPECT_EQ(cond.form, &kAlternatives[c.row]) << c.body;
    EXPECT_EQ(describe(cond), c.result);
  }
}

TEST(ReplayScript, RowsWhoseArgumentsCannotBeReadAreCaught) {
  struct Case {
    Observation row;
    bool readable;
  };
  // A condition has one slot each for a path, a choice and a number. N and VALUE both go to the
  // number, so "N VALUE" asks for two and is refused, while "x|y VALUE" fills a choice and a
  // number. Arguments are separated by exactly one space, and a row needs a first word.
  const Case cases[] = {
      {{"prop", "@path x|y VALUE"}, true},
      {{"ad", "banner none|shown"}, true},
      {{"frame", "@path N N"}, false},      // one number slot
      {{"within", "N VALUE"}, false},
      {{"between", "@path @path"}, false},  // one path slot
      {{"both", "yes|no on|off"}, false},   // one choice slot
      {{"gap", "@path  N"}, false},
      {{"", "N"}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(wellFormed(c.row), c.readable) << c.row.word << " " << c.row.args;
}

// Each check is matched to its form by the form's usage text when the game builds.
TEST(ReplayScript, AFormIsKnownByItsWholeUsageText) {
  struct Case {
    Observation row;
    const char* usage;
    bool same;
  };
  // The usage is the word, one space and the arguments, or the word alone when there are no
  // arguments. The match is exact: a missing tail, an additional N, a doubled space or a trailing
  // space makes it a different text.
  const Case cases[] = {
      {{"ad", "requests N"}, "ad requests N", true},
      {{"exited", ""}, "exited", true},
      {{"ad", "requests N"}, "ad requests", false},
      {{"ad", "requests N"}, "ad requests N N", false},
      {{"ad", "requests N"}, "adrequests N", false},
      {{"opened", "none"}, "opened  none", false},
      {{"exited", ""}, "exited ", false},
      {{"follower", "none"}, "follow none", false},
  };
  for (const Case& c : cases) EXPECT_EQ(hasUsage(c.row, c.usage), c.same) << c.usage;
}

}  // namespace
}  // namespace app
