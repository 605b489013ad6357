// The names a level's tables use: art paths that must resolve in the real art on the
// frame where the table uses them, and steps that must be registered on the level's scene.
// Each level gives its names through one function; name_contract_test.cpp lists them.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game::test {

struct PathUse {
  std::string row;   // the table row, for the message
  std::string path;  // from the root
  // Clips sent to these frames first, in order (the frame on which the row uses the path).
  std::vector<std::pair<std::string, int>> on = {};
  int frames = 0;  // when set, the clip at `path` has at least this many frames
};

struct LevelNames {
  std::vector<PathUse> paths;
  std::vector<std::pair<std::string, std::string>> steps;  // {row, step} named by the tables
};

struct LevelContract {
  const char* scene;
  LevelNames (*names)();
};

LevelNames washBraidNames();
LevelNames decorationNames();
LevelNames treatsNames();

}  // namespace game::test
