// Where pictures go: the environment's XDG pictures directory, else the one named in the
// user-dirs file, else ~/Pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/platform/PicturesFolder.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for one scope and puts the old value back.
struct Env {
  std::string name;
  std::optional<std::string> old;
  Env(const char* n, const char* v) : name(n) {
    if (const char* o = std::getenv(n)) old = o;
    v ? setenv(n, v, 1) : unsetenv(n);
  }
  ~Env() { old ? setenv(name.c_str(), old->c_str(), 1) : unsetenv(name.c_str()); }
};

struct Case {
  const char* name;
  const char* xdg;       // XDG_PICTURES_DIR, or null
  const char* userDirs;  // the line in user-dirs.dirs, or null for no file
  const char* want;      // below the temporary home, or absolute
};

TEST(PicturesFolder, TheXdgDirectoryThenTheUserDirsFileThenPictures) {
  char tmpl[] = "/tmp/unicorn-home-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const fs::path home = tmpl;
  const Case cases[] = {
      {"environment", "/srv/kids/pictures", "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "/srv/kids/pictures"},
      {"user-dirs", nullptr, "XDG_PICTURES_DIR=\"$HOME/Bilder\"", "Bilder"},
      {"user-dirs relative is ignored", nullptr, "XDG_PICTURES_DIR=\"Bilder\"", "Pictures"},
      {"nothing set", nullptr, nullptr, "Pictures"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(home / ".config");
    if (c.userDirs) {
      fs::create_directories(home / ".config");
      std::ofstream(home / ".config" / "user-dirs.dirs") << "# made by a test\n" << c.userDirs << "\n";
    }
    Env h("HOME", home.c_str()), x("XDG_PICTURES_DIR", c.xdg), cfg("XDG_CONFIG_HOME", nullptr);
    const fs::path want = c.want[0] == '/' ? fs::path(c.want) : home / c.want;
    EXPECT_EQ(picturesFolder(), want);
  }
  fs::remove_all(home);
}

}  // namespace
}  // namespace eng
