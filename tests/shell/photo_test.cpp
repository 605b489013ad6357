// The closing screen's camera through the whole game: a flash, the shutter, her picture in
// the pictures folder (a temporary one) with its path in the trace; a folder that cannot be
// written is logged and the game goes on.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "shell/game_fixture.h"

namespace game::test {
namespace {

namespace fs = std::filesystem;

struct ClosingPhoto : GameFixture {
  fs::path dir;
  std::string oldXdg;
  void SetUp() override {
    char tmpl[] = "/tmp/unicorn-pictures-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    if (const char* o = std::getenv("XDG_PICTURES_DIR")) oldXdg = o;
    GameFixture::SetUp();
  }
  void TearDown() override {
    oldXdg.empty() ? unsetenv("XDG_PICTURES_DIR") : setenv("XDG_PICTURES_DIR", oldXdg.c_str(), 1);
    fs::remove_all(dir);
  }
  void toClosing(const fs::path& pictures) {
    setenv("XDG_PICTURES_DIR", pictures.c_str(), 1);
    toTitle();
    main().goToScene("finalPage");
    h->wait(1200);
    h->clear();
  }
};

TEST_F(ClosingPhoto, TheCameraFlashesAndSavesHerPictureWithoutHoldingTheGame) {
  toClosing(dir / "missing" / "pictures");
  expectOk(h->click("cameraBut"));
  expectHolds("sound shuttersound");
  expectHolds("frame @flashMc 2");
  expectOk(h->click("cameraBut"));  // while the first is being written: one picture
  h->wait(100);
  expectHolds("photo written");
  const fs::path folder = dir / "missing" / "pictures" / "Unicorn Salon";
  ASSERT_TRUE(fs::is_directory(folder));
  int pictures = 0;
  for (const auto& f : fs::directory_iterator(folder)) pictures += f.path().extension() == ".png";
  EXPECT_EQ(pictures, 1);
  const std::string saved = fs::directory_iterator(folder)->path().string();
  expectHolds("log \"Photo saved to " + saved + "\"");
  // Another press makes another picture beside it.
  h->wait(1000);
  expectOk(h->click("cameraBut"));
  expectHolds("photo written");
  pictures = 0;
  for (const auto& f : fs::directory_iterator(folder)) pictures += f.path().extension() == ".png";
  EXPECT_EQ(pictures, 2);
  expectOk(h->click("replayBut"));
  EXPECT_EQ(scene(), "startPage");
}

TEST_F(ClosingPhoto, AFolderThatCannotBeWrittenIsLoggedAndTheGameGoesOn) {
  for (const char* where : {"/dev/full", "/dev/null/pictures"}) {
    SCOPED_TRACE(where);
    start();
    toClosing(where);
    expectOk(h->click("cameraBut"));
    expectHolds("photo failed");
    const std::vector<std::string> logs = h->logLines();
    EXPECT_TRUE(std::any_of(logs.begin(), logs.end(),
                            [](const std::string& l) { return l.rfind("Photo not saved: ", 0) == 0; }));
    expectOk(h->click("replayBut"));
    EXPECT_EQ(scene(), "startPage");
  }
}

}  // namespace
}  // namespace game::test
