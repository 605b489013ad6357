#include "app/monkey/Run.h"

#include <random>
#include <sstream>

#include "app/Harness.h"
#include "app/HeadlessGame.h"
#include "app/Replay.h"
#include "app/ReplayScript.h"
#include "app/monkey/Events.h"
#include "app/monkey/Journal.h"
#include "app/monkey/Probes.h"
#include "app/monkey/StartingPoint.h"
#include "engine/Runtime.h"

namespace app::monkey {

namespace {

// Runs replay lines through the same runner as --replay, and writes them to the journal.
class Lines {
 public:
  Lines(Harness& h, Journal& j) : h_(h), j_(j) {}

  // nullopt when the line held (or was done); else the replay's message.
  std::optional<std::string> run(const std::string& line) {
    lastLine_ = j_.add(line);
    ParsedScript p = parseScript(line);
    if (!p.ok()) return "the monkey wrote a malformed line: " + p.error->describe();
    std::ostringstream err;
    if (Replay(h_, {}).run(p.script, err) == kReplayOk) return std::nullopt;
    std::string m = err.str();
    if (const size_t colon = m.find(": "); m.rfind("line ", 0) == 0 && colon != std::string::npos) m.erase(0, colon + 2);
    while (!m.empty() && m.back() == '\n') m.pop_back();
    return m;
  }
  int lastLine() const { return lastLine_; }

 private:
  Harness& h_;
  Journal& j_;
  int lastLine_ = 0;
};

// The options of a run with the simulated ad network, as the game's command line takes them.
constexpr const char* kTestAds = "--ads test --ad-sim consent=not-required";

bool exited(const Harness& h) { return h.runtime().stage().exitRequested(); }

}  // namespace

uint64_t runSeed(uint64_t seed, int run) {
  std::seed_seq seq{uint32_t(seed), uint32_t(seed >> 32), uint32_t(run)};
  uint32_t out[2];
  seq.generate(out, out + 2);
  return (uint64_t(out[0]) << 32 | out[1]) & 0x7fffffffffffull;
}

RunResult runOnce(const RunSettings& s) {
  RunResult out;
  Journal journal;
  journal.open(s.journal);
  journal.note("A monkey run: random input over the game, with its rules checked after every event.");
  const std::string options = "--seed " + std::to_string(s.seed) + (s.testAds ? " " + std::string(kTestAds) : "");
  journal.note("Replay it with: unicorn-salon --headless " + options + " --replay FILE");
  journal.add("#options: " + options);

  GameSettings settings;
  settings.seed = s.seed;
  if (s.testAds) {
    settings.testAds.emplace();
    settings.testAds->set("consent=not-required");
  }
  HeadlessGame world(std::move(settings));
  Harness& h = world.harness();

  Lines lines(h, journal);
  std::mt19937_64 rng(s.seed);
  auto broke = [&](Broken b) {
    out.broken = std::move(b);
    out.failingLine = lines.lastLine();
  };

  if (s.start) {
    const std::string how = s.start->reach(h, rng, [&](const std::string& l) { journal.add(l); });
    journal.note("The start: " + how + ". The random events follow.");
  }
  journal.flush();

  Events events(rng());
  for (; out.events < s.events && !exited(h) && !out.broken; ++out.events) {
    for (const std::string& l : events.next(h))
      // A command aimed at a clip that went away in the middle of the event changes
      // nothing; it stays in the script as a comment.
      if (auto saw = lines.run(l)) {
        journal.unsend(*saw);
        // The finger still lands or lifts, where the pointer is.
        for (const char* button : {"press", "release"})
          if (l.rfind(std::string(button) + " ", 0) == 0 && lines.run(button)) journal.unsend("no pointer");
      }
    ++out.eventsIn[std::string(h.runtime().stage().sceneLabel())];
    std::optional<Broken> b = firstBroken(h);
    if (!b && s.extraRule) b = s.extraRule(h);
    if (b) {
      lines.run("expect " + b->expect);
      broke(std::move(*b));
    }
    journal.flush();
  }
  if (!out.broken && !exited(h)) {
    journal.note("The end of the run: the exit panel and the way back to the chooser.");
    auto run = [&](const std::string& l) { return lines.run(l); };
    if (events.pointerDown()) run("release");
    std::optional<Broken> b = exitPanelCloses(h, run);
    if (!b) b = menuReachesChooser(h, run);
    if (b) broke(std::move(*b));
  }
  out.exited = exited(h);
  if (out.broken) journal.note("Broken: " + out.broken->rule + ". " + out.broken->message);
  out.script = journal.text();
  journal.close();
  return out;
}

}  // namespace app::monkey
