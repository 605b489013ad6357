// Prefixes of whole-game replay scripts as the monkey's way to a starting point.
#include "app/monkey/StartingPoint.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/Harness.h"
#include "app/HeadlessGame.h"
#include "app/Numbers.h"
#include "app/Replay.h"
#include "app/ReplayScript.h"
#include "engine/Runtime.h"

namespace app::monkey {

namespace {

struct Prefixable {
  std::string name;
  std::vector<std::string> lines;  // the file's lines
  Script script;
  std::vector<std::string> sceneAfter;  // the scene after each number of commands (0: none run)
};

// Runs command `c` of a script; false when it failed.
bool runPrefixCommand(Harness& h, const Command& c) {
  Script one;
  one.commands.push_back(c);
  std::ostringstream quiet;
  return Replay(h, {}).run(one, quiet) == kReplayOk;
}

// Plays the whole script once on a fresh game to learn which scene each prefix ends in.
void learnScenes(Prefixable& s) {
  HeadlessGame world;
  eng::Stage& stage = world.runtime().stage();
  s.sceneAfter.push_back(std::string(stage.sceneLabel()));
  for (const Command& c : s.script.commands) {
    if (c.op != Command::Op::Shot && !runPrefixCommand(world.harness(), c)) break;
    s.sceneAfter.push_back(std::string(stage.sceneLabel()));
  }
}

class ScriptPrefixes final : public StartingPoint {
 public:
  explicit ScriptPrefixes(std::vector<Prefixable> s) : scripts_(std::move(s)) {}

  std::string reach(Harness& h, std::mt19937_64& rng, const std::function<void(const std::string&)>& record) override {
    // A scene first, then a prefix ending in it, so that every scene gets its share.
    const char* scene = kStartScenes[std::uniform_int_distribution<size_t>(0, std::size(kStartScenes) - 1)(rng)];
    std::vector<std::pair<const Prefixable*, size_t>> ends;
    for (const Prefixable& s : scripts_)
      for (size_t n = 0; n < s.sceneAfter.size(); ++n)
        if (s.sceneAfter[n] == scene) ends.emplace_back(&s, n);
    if (ends.empty()) ends.emplace_back(&scripts_.front(), 0);
    const auto [s, n] = ends[std::uniform_int_distribution<size_t>(0, ends.size() - 1)(rng)];
    size_t done = 0;
    for (; done < n; ++done) {
      const Command& c = s->script.commands[done];
      if (c.op == Command::Op::Shot) continue;  // pictures are not the monkey's business
      const eng::Micros before = h.runtime().clock().now();
      if (runPrefixCommand(h, c)) {
        record(s->lines[size_t(c.line) - 1]);
        continue;
      }
      // Off the script (the game's own generator drew differently): keep only the time
      // the failed command took.
      const eng::Micros spent = h.runtime().clock().now() - before;
      if (spent > 0) record("wait " + formatMs(spent));
      break;
    }
    return s->name + " up to its command " + std::to_string(done) + " of " + std::to_string(s->script.commands.size());
  }

 private:
  std::vector<Prefixable> scripts_;
};

}  // namespace

std::unique_ptr<StartingPoint> scriptPrefixes(std::vector<std::string> files, std::string& error) {
  std::vector<Prefixable> scripts;
  for (const std::string& f : files) {
    ParsedScript p = loadScript(f);
    if (!p.ok()) {
      error = f + ": " + p.error->describe();
      return nullptr;
    }
    Prefixable s{std::filesystem::path(f).filename().string(), {}, std::move(p.script)};
    std::ifstream in(f);
    for (std::string line; std::getline(in, line);) s.lines.push_back(line);
    learnScenes(s);
    scripts.push_back(std::move(s));
  }
  if (scripts.empty()) {
    error = "no scripts to start from";
    return nullptr;
  }
  return std::make_unique<ScriptPrefixes>(std::move(scripts));
}

}  // namespace app::monkey
