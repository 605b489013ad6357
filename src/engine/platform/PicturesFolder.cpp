/*
 * Finds the pictures directory by trying the environment, then the user-dirs file, then a folder
 * under HOME, taking the first that gives a non-empty answer. With neither XDG_PICTURES_DIR nor
 * HOME set, the path is empty, so callers must expect that.
 */
#include "engine/platform/PicturesFolder.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace eng {

namespace {

std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

// XDG_PICTURES_DIR="$HOME/Pictures" from user-dirs.dirs, with $HOME expanded.
std::string fromUserDirs(const std::string& home) {
  const std::string config = env("XDG_CONFIG_HOME").empty() ? home + "/.config" : env("XDG_CONFIG_HOME");
  // A file that cannot be opened yields no lines, and the function returns "".
  std::ifstream in(config + "/user-dirs.dirs");
  const std::string key = "XDG_PICTURES_DIR=";
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(key, 0) != 0) continue;
    std::string v = line.substr(key.size());
    // The size test keeps a lone quote from counting as both ends.
    if (v.size() >= 2 && v.front() == '"' && v.back() == '"') v = v.substr(1, v.size() - 2);
    if (v.rfind("$HOME", 0) == 0) v = home + v.substr(5);
    // The first matching line decides: a relative or empty value gives "", and the caller falls
    // back.
    return v.empty() || v.front() != '/' ? "" : v;
  }
  return "";
}

}  // namespace

std::filesystem::path picturesFolder() {
  if (const std::string d = env("XDG_PICTURES_DIR"); !d.empty()) return d;
  const std::string home = env("HOME");
  if (home.empty()) return {};
  if (const std::string d = fromUserDirs(home); !d.empty()) return d;
  return std::filesystem::path(home) / "Pictures";
}

}  // namespace eng
