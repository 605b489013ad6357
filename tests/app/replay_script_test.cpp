#include <gtest/gtest.h>

#include "app/ReplayScript.h"

namespace app {
namespace {

using Op = Command::Op;
using K = Condition::Kind;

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
  EXPECT_EQ(one("wait 33.334").ms, 33.334);
  EXPECT_EQ(one("wait 0").ms, 0);
  Command rub = one("rub @horseMc 40");
  EXPECT_EQ(rub.op, Op::Rub);
  EXPECT_EQ(rub.target.path, "horseMc");
  EXPECT_EQ(rub.count, 40);
  Command shot = one("shot \"my shots/title.png\"");
  EXPECT_EQ(shot.op, Op::Shot);
  EXPECT_EQ(shot.file, "my shots/title.png");
  EXPECT_EQ(one("shot a.PNG").file, "a.PNG");

  struct KeyCase {
    const char* line;
    int code;
  };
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
    K kind;
    const char* path;
    const char* name;
    const char* text;
    double number;
    bool yes;
  };
  const Case cases[] = {
      {"scene level1", K::Scene, "", "level1", "", 0, true},
      {"frame @horseMc.waterMc 200", K::Frame, "horseMc.waterMc", "", "", 200, true},
      {"label @ selectPage", K::Label, "", "selectPage", "", 0, true},
      {"label @a \"\"", K::Label, "a", "", "", 0, true},
      {"visible @closeBtn no", K::Visible, "closeBtn", "", "", 0, false},
      {"exists @mcExitAnim yes", K::Exists, "mcExitAnim", "", "", 0, true},
      {"prop @ldM3 scaleX 0.5", K::Prop, "ldM3", "scaleX", "", 0.5, true},
      {"prop @a alpha 1", K::Prop, "a", "alpha", "", 1, true},
      {"field selectNo1 1", K::Field, "", "selectNo1", "", 1, true},
      {"log \"Banner: \\\"not supported\\\" \\\\ ok\"", K::Log, "", "", "Banner: \"not supported\" \\ ok", 0, true},
      {"nolog \"a # not a comment\"", K::NoLog, "", "", "a # not a comment", 0, true},
      {"sound rollsound1", K::Sound, "", "rollsound1", "", 0, true},
      {"nosound clicksound", K::NoSound, "", "clicksound", "", 0, true},
      {"playing bg1soundChannel yes", K::Playing, "", "bg1soundChannel", "", 0, true},
      {"volume bg2soundChannel 0.4", K::Volume, "", "bg2soundChannel", "", 0.4, true},
      {"cursor 8", K::Cursor, "", "", "", 8, true},
      {"pointer hidden", K::Pointer, "", "", "", 0, false},
      {"pointer shown", K::Pointer, "", "", "", 0, true},
      {"framerate 0", K::FrameRate, "", "", "", 0, true},
      {"exited no", K::Exited, "", "", "", 0, false},
      {"opened \"market://details?id=x\"", K::Opened, "", "", "market://details?id=x", 0, true},
  };
  for (const Case& c : cases) {
    Command cmd = one(std::string("expect ") + c.body);
    EXPECT_EQ(cmd.op, Op::Expect) << c.body;
    const Condition& k = cmd.cond;
    EXPECT_EQ(k.kind, c.kind) << c.body;
    EXPECT_EQ(k.path, c.path) << c.body;
    EXPECT_EQ(k.name, c.name) << c.body;
    EXPECT_EQ(k.text, c.text) << c.body;
    EXPECT_EQ(k.number, c.number) << c.body;
    EXPECT_EQ(k.yes, c.yes) << c.body;
    // Written back the way a script writes it, and read again the same.
    ParsedCondition again = parseCondition(describe(k));
    ASSERT_TRUE(again.ok()) << describe(k) << ": " << again.error;
    EXPECT_EQ(describe(again.cond), describe(k));
  }
}

TEST(ReplayScript, WaitforTakesATrailingLimitOnlyAfterAWholeCondition) {
  struct Case {
    const char* line;
    K kind;
    double number;
    double ms;
  };
  const Case cases[] = {
      {"waitfor scene level1", K::Scene, 0, kDefaultWaitForMs},
      {"waitfor scene level1 3000", K::Scene, 0, 3000},
      {"waitfor frame @a 5", K::Frame, 5, kDefaultWaitForMs},  // "frame @a" is not whole
      {"waitfor frame @a 5 200", K::Frame, 5, 200},
      {"waitfor cursor 3", K::Cursor, 3, kDefaultWaitForMs},
      {"waitfor exited yes 0", K::Exited, 0, 0},
      {"waitfor log \"x\" 10", K::Log, 0, 10},
  };
  for (const Case& c : cases) {
    Command cmd = one(c.line);
    EXPECT_EQ(cmd.op, Op::WaitFor) << c.line;
    EXPECT_EQ(cmd.cond.kind, c.kind) << c.line;
    EXPECT_EQ(cmd.cond.number, c.number) << c.line;
    EXPECT_EQ(cmd.ms, c.ms) << c.line;
  }
}

TEST(ReplayScript, MalformedLinesSayWhatAndWhere) {
  struct Case {
    const char* script;
    int line;
    const char* message;
  };
  const Case cases[] = {
      {"jump 3", 1, "unknown command \"jump\""},
      {"wait 1\n\nWAIT 2", 3, "unknown command \"WAIT\""},
      {"wait", 1, "usage: wait MS (milliseconds, 0 or more)"},
      {"wait soon", 1, "usage: wait MS (milliseconds, 0 or more)"},
      {"wait -1", 1, "usage: wait MS (milliseconds, 0 or more)"},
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
      {"rub @a", 1, "usage: rub @path N (N moves, 1 or more)"},
      {"rub @a 0", 1, "usage: rub @path N (N moves, 1 or more)"},
      {"rub @a 2.5", 1, "usage: rub @path N (N moves, 1 or more)"},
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
      {"expect frame @a three", 1, "\"three\" is not a number (usage: frame @path N)"},
      {"expect frame @a 2.5", 1, "\"2.5\" is not a whole number (usage: frame @path N)"},
      {"expect visible @a maybe", 1, "\"maybe\" is not yes or no (usage: visible @path yes|no)"},
      {"expect prop @a rotation 3", 1, "unknown property \"rotation\" (usage: prop @path x|y|scaleX|scaleY|alpha VALUE)"},
      {"expect log hello", 1, "the text must be in double quotes (usage: log \"TEXT\")"},
      {"expect log \"hello", 1, "unterminated quoted text"},
      {"expect log \"a\\nb\"", 1, "unknown escape in quoted text (only \\\" and \\\\)"},
      {"expect log \"a\"b", 1, "quoted text must be followed by a space"},
      {"expect pointer yes", 1, "\"yes\" is not shown or hidden (usage: pointer shown|hidden)"},
      {"expect exited", 1, "usage: exited yes|no"},
      {"expect opened \"a\" \"b\"", 1, "usage: opened \"URL\""},
      {"waitfor", 1, "usage: waitfor CONDITION [MS]"},
      {"waitfor scene a -5", 1, "usage: waitfor CONDITION [MS] (MS 0 or more)"},
      {"waitfor soon 100", 1, "unknown condition \"soon\""},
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

TEST(ReplayScript, MissingFileIsAnError) {
  ParsedScript p = loadScript("/nonexistent/dir/x.replay");
  ASSERT_FALSE(p.ok());
  EXPECT_EQ(p.error->line, 0);
  EXPECT_EQ(p.error->describe(), "cannot read the replay script /nonexistent/dir/x.replay");
}

}  // namespace
}  // namespace app
