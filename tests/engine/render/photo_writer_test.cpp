// Saving a picture: into a folder made if missing, under a dated name that never replaces an
// earlier picture, with a folder that cannot be written or a full disk reported and no half
// file left. Each test writes only into a temporary folder it makes.
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/display/Drawing.h"
#include "engine/render/PhotoWriter.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// Saves real pictures into a temporary folder and checks names, bytes and failures on disk. SetUp
// gives each test its own folder and a display list of one rectangle; the tests pass these to
// savePhoto, writePngTo or PhotoWriter, and TearDown removes the folder. Saves made through
// savePhoto take their time from noon(), so file names can be foretold and clashes arranged.
struct PhotoWriting : ::testing::Test {
  fs::path dir;
  DisplayList list;
  void SetUp() override {
    char tmpl[] = "/tmp/unicorn-photo-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
    auto d = Drawing::make();
    d->fill(Path().rect(100, 100, 200, 100), Paint::solid(Color::hex(0xff66aa)));
    list.items.push_back({d, Affine{}, 1, {}, nullptr});
  }
  void TearDown() override {
    // Only dir gets its rights back. The locked folder inside may stay read-only: it is empty, and
    // removing it needs write access to dir alone.
    fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir);
  }
  static std::time_t noon() {
    std::tm t{};
    t.tm_year = 2026 - 1900, t.tm_mon = 11, t.tm_mday = 25, t.tm_hour = 12, t.tm_min = 5, t.tm_sec = 9;
    // Leaves daylight saving for mktime to settle, so the local clock reads 12:05:09 in whatever
    // zone the test runs.
    t.tm_isdst = -1;
    return std::mktime(&t);
  }
};

TEST_F(PhotoWriting, APictureIsA1600By1200PngInAFolderMadeForIt) {
  const PhotoResult r = savePhoto(list, dir / "Unicorn Salon", noon());
  ASSERT_TRUE(r.ok) << r.error;
  EXPECT_EQ(fs::path(r.path).filename(), "Unicorn Salon 2026-12-25 12-05-09.png");
  std::ifstream in(r.path, std::ios::binary);
  unsigned char head[24] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  EXPECT_EQ(head[1], 'P');
  // A PNG has 8 signature bytes, then 4 of length and 4 of chunk type, so the width starts at byte
  // 16 and the height at 20, high byte first: 0, 0, 6, 64 gives 6 * 256 + 64 = 1600.
  EXPECT_EQ((head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19]), 1600);
  EXPECT_EQ((head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23]), 1200);
}

TEST_F(PhotoWriting, ASecondPictureInTheSameSecondIsNumberedAndTheFirstKept) {
  const PhotoResult a = savePhoto(list, dir, noon());
  const auto firstSize = fs::file_size(a.path);
  const PhotoResult b = savePhoto(list, dir, noon());
  const PhotoResult c = savePhoto(list, dir, noon());
  ASSERT_TRUE(a.ok && b.ok && c.ok);
  EXPECT_EQ(fs::path(b.path).filename(), "Unicorn Salon 2026-12-25 12-05-09 (2).png");
  EXPECT_EQ(fs::path(c.path).filename(), "Unicorn Salon 2026-12-25 12-05-09 (3).png");
  EXPECT_EQ(fs::file_size(a.path), firstSize);
}

TEST_F(PhotoWriting, AFolderThatCannotBeMadeIsReported) {
  // A plain file stands where a parent folder is needed, so making the folder fails even for a
  // user whom permissions do not stop.
  std::ofstream(dir / "plain-file") << "x";
  const PhotoResult underFile = savePhoto(list, dir / "plain-file" / "Unicorn Salon", noon());
  EXPECT_FALSE(underFile.ok);
  EXPECT_NE(underFile.error.find("plain-file"), std::string::npos) << underFile.error;
  EXPECT_FALSE(savePhoto(list, "", noon()).ok);
}

TEST_F(PhotoWriting, AReadOnlyFolderIsReportedWithNothingWritten) {
  const fs::path locked = dir / "locked";
  fs::create_directory(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  if (::access(locked.c_str(), W_OK) == 0) GTEST_SKIP() << "running as a user who may write anywhere";
  const PhotoResult r = savePhoto(list, locked, noon());
  EXPECT_FALSE(r.ok);
  EXPECT_TRUE(fs::is_empty(locked));
}

TEST_F(PhotoWriting, AFullDiskFailsTheWrite) {
  // This Linux device opens normally but fails writes as though no space were left, so the error
  // must come from writing.
  const int fd = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(fd, 0);
  Image img;
  CairoBackend().render(list, 1600, 1200, img);
  std::string error;
  EXPECT_FALSE(writePngTo(img, fd, &error));
  EXPECT_FALSE(error.empty());
  ::close(fd);
}

TEST_F(PhotoWriting, TheWriterWorksOffTheCallersThreadOnePictureAtATime) {
  PhotoWriter w;
  ASSERT_TRUE(w.start(list, dir));
  EXPECT_FALSE(w.start(list, dir)) << "a second picture waits for the first";
  // Waiting hands the result over, so afterwards the writer is idle and poll() has nothing more to
  // give.
  const std::optional<PhotoResult> r = w.wait();
  ASSERT_TRUE(r && r->ok) << (r ? r->error : "none");
  EXPECT_FALSE(w.busy());
  EXPECT_FALSE(w.poll());
}

}  // namespace
}  // namespace eng
