// The command line: unicorn-salon [options]. See docs/replay.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
  bool headless = false;
  std::string replay;  // script to run
  std::string trace;   // where to write the trace
  std::string record;  // where to record the player's input
  bool autoplay = false;
  int autoplayRounds = 0;  // closing screens the bot reaches; 0: once headless, for ever in the window
  std::optional<uint64_t> seed;
  bool noAds = false;
  std::string ads = "none";  // none | test
  std::vector<std::string> adSim;  // KEY=VALUE scenario knobs of the simulated network, in order
  std::string feedHost;      // empty: the build setting
  std::string caFile;        // a certificate authority trusted besides the system's
  std::optional<bool> parentalGate;  // unset: the build setting
  int width = 800, height = 600;
  bool help = false;
};

struct ParsedOptions {
  Options options;
  std::string error;  // empty when the command line is good
  bool ok() const { return error.empty(); }
};

// `args` without the program name.
ParsedOptions parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace app
