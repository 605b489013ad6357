// unicorn-monkey: random input across every scene of the game, headless, with the game's
// rules checked after every event. Each failing run leaves a replay script that shows it.
//
//   unicorn-monkey [--events N] [--seed S] [--run-length N] [--out DIR] [--from FILE]...
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "app/monkey/Run.h"
#include "app/monkey/StartingPoint.h"

namespace fs = std::filesystem;

namespace {

// Settings from the command line; a field keeps its default unless parse() overwrites it.
struct Options {
  long long events = 3000;
  uint64_t seed = 1;
  int runLength = 200;
  fs::path out = "monkey-out";
  std::vector<std::string> from;
  bool keepAll = false;
};

const char* kUsage =
    "usage: unicorn-monkey [options]\n"
    "  --events N      random events in all, over as many runs as they take (default 3000)\n"
    "  --seed S        the monkey's seed (default 1); each run draws its own from it\n"
    "  --run-length N  events of a run on average (default 200; each run 1 to 2N)\n"
    "  --out DIR       where the reproducers of failing runs go (default monkey-out)\n"
    "  --from FILE     start the runs from prefixes of this whole-game replay script\n"
    "                  (repeatable) instead of playing there with the autoplay bot\n"
    "  --keep-all      keep the script of every run, not only of the failing ones\n";

// Reads all of `s` as a number no smaller than `lo`. from_chars stops at the first character it
// cannot use, so the end pointer check rejects "12x"; an empty string, a leading space or a value
// too big for T fails through `ec`. `v` and `lo` must have the same type, hence the 1LL and
// uint64_t(0) at the calls.
template <class T>
bool whole(const std::string& s, T& v, T lo) {
  auto r = std::from_chars(s.data(), s.data() + s.size(), v);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && v >= lo;
}

bool parse(int argc, char** argv, Options& o, std::string& error) {
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // The two options without a value come first, so that they also work as the last argument.
    if (a == "--help") {
      std::cout << kUsage;
      std::exit(0);
    }
    if (a == "--keep-all") {
      o.keepAll = true;
      continue;
    }
    if (i + 1 >= argc) {
      // The last argument has nothing after it: a known option lacks its value, anything else is
      // unknown.
      error = a == "--events" || a == "--seed" || a == "--run-length" || a == "--out" || a == "--from"
                  ? a + " needs a value"
                  : "unknown option \"" + a + "\"";
      return false;
    }
    // Takes the next argument whatever it looks like, so `--out --seed` names a folder "--seed".
    const std::string v = argv[++i];
    bool ok = true;
    if (a == "--events") ok = whole(v, o.events, 1LL);
    else if (a == "--seed") ok = whole(v, o.seed, uint64_t(0));
    else if (a == "--run-length") ok = whole(v, o.runLength, 1);
    else if (a == "--out") o.out = v;
    else if (a == "--from") o.from.push_back(v);
    else {
      error = "unknown option \"" + a + "\"";
      return false;
    }
    if (!ok) {
      error = a + " needs a whole number, not \"" + v + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace

// Starts run after run until the events asked for are spent. Returns 0 when no rule broke, 1 when
// some run failed, 2 when the arguments or the start scripts cannot be used.
int main(int argc, char** argv) {
  Options o;
  std::string error;
  if (!parse(argc, argv, o, error)) {
    std::cerr << "unicorn-monkey: " << error << "\n" << kUsage;
    return 2;
  }
  // The bot takes each run to its starting point, unless scripts are given to start from.
  auto start = o.from.empty() ? app::monkey::botPlay() : app::monkey::scriptPrefixes(o.from, error);
  if (!start) {
    std::cerr << "unicorn-monkey: " << error << "\n";
    return 2;
  }
  std::error_code ec;
  fs::create_directories(o.out, ec);
  // The closing screen's camera saves into a folder of the run's own, removed at the end.
  const fs::path pictures = o.out / ("pictures-" + std::to_string(o.seed));
  // Set before the first run makes its game; the 1 replaces a value inherited from the
  // environment.
  setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);

  const auto wallStart = std::chrono::steady_clock::now();
  // Draws only the run lengths; each run's own seed comes from runSeed() and the run's number.
  std::mt19937_64 lengths(o.seed);
  long long sent = 0;
  int runs = 0, faults = 0, exits = 0;
  std::map<std::string, int> byRule;
  std::map<std::string, long long> byScene;
  // Every run journals to this one path, flushed after each event, so a run that kills the process
  // still leaves its commands here.
  const fs::path running = o.out / ("seed-" + std::to_string(o.seed) + ".running.replay");
  while (sent < o.events) {
    app::monkey::RunSettings s;
    s.seed = app::monkey::runSeed(o.seed, runs);
    // Cuts the last run to what is left: with 2900 of 3000 events sent, a draw of 350 becomes 100.
    s.events = int(std::min<long long>(o.events - sent, std::uniform_int_distribution<int>(1, 2 * o.runLength)(lengths)));
    s.start = start.get();
    s.testAds = runs % 3 == 2;  // every third run with the simulated ad network
    s.journal = running;
    const app::monkey::RunResult r = app::monkey::runOnce(s);
    // A game that exits on the way to its starting point sends no events; counting it as one keeps
    // the loop finite.
    sent += std::max(r.events, 1);
    ++runs;
    exits += r.exited;
    for (const auto& [scene, n] : r.eventsIn) byScene[scene.empty() ? "logo" : scene] += n;
    // `runs` has already moved on, so minus one gives the number that seeded this run.
    const fs::path kept = o.out / ("seed-" + std::to_string(o.seed) + "-run-" + std::to_string(runs - 1) + ".replay");
    if (o.keepAll || r.broken) std::ofstream(kept) << r.script;
    if (!r.broken) continue;
    ++faults;
    ++byRule[r.broken->rule];
    std::cout << kept.string() << ":" << r.failingLine << ": " << r.broken->rule << ": " << r.broken->message << "\n";
  }
  fs::remove_all(pictures, ec);
  const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
  std::printf("seed %llu: %lld events in %d runs (%d ended by the game's exit) in %.1f s: %d failing runs\n",
              (unsigned long long)o.seed, sent, runs, exits, wall, faults);
  std::printf("  events left the game in:");
  // `sent` is at least 1 here, since parse() refuses fewer than one event and each run adds one or
  // more.
  for (const auto& [scene, n] : byScene) std::printf(" %s %.0f%%", scene.c_str(), 100.0 * double(n) / double(sent));
  std::printf("\n");
  for (const auto& [rule, n] : byRule) std::printf("  %d x %s\n", n, rule.c_str());
  return faults ? 1 : 0;
}
