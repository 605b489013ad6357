/*
 * Checks the path of a downloaded picture: decodePicture() turns bytes into a bitmap or an error,
 * fitPicture() scales, crops and rounds a bitmap, and PictureLoader joins fetching, decoding and
 * fitting. Inputs are built by the helpers in net_fixtures.h or read from the fuzzer's corpus. A
 * failed decode is recognised by a null bitmap and a part of its error text, so changing a message
 * in the decoder can break these tests.
 */
#include "engine/net/Picture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/Clock.h"
#include "engine/core/Scheduler.h"
#include "engine/net/MemoryFetcher.h"
#include "engine/net/PictureLoader.h"
#include "net_fixtures.h"

namespace eng::net {
namespace {

// A file of the picture fuzzer's corpus: pictures made by us, and those that found faults.
std::string corpusFile(const std::string& name) {
  // Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string
  // and no error.
  std::ifstream in(std::string(US_FUZZ_CORPORA) + "/picture/" + name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Picture, DecodesAPngIntoPremultipliedPixels) {
  Decoded d = decodePicture(nettest::pngBytes(40, 30, 1, 0, 0));
  ASSERT_TRUE(d.bitmap) << d.error;
  EXPECT_EQ(d.bitmap->width, 40);
  EXPECT_EQ(d.bitmap->height, 30);
  // Pixels are 0xAARRGGBB, row by row, so (x, y) is at y * width + x. The disc has its centre at
  // (20, 15) and a radius of 30 / 4 = 7.5, well away from the corner.
  EXPECT_EQ(d.bitmap->pixels[0], 0xffff0000u);                 // red corner
  EXPECT_EQ(d.bitmap->pixels[15 * 40 + 20], 0xffffffffu);      // the white disc
}

TEST(Picture, APngWithEmptyDataChunksDecodes) {
  const std::string png = nettest::pngBytes(4, 3, 1, 0, 0);
  // A whole chunk without data: four bytes of length 0, the type and four bytes of checksum. The
  // explicit 12 is needed because the literal starts with zero bytes.
  const std::string empty = std::string("\0\0\0\0IDAT\x35\xaf\x06\x1e", 12);
  // The signature takes 8 bytes and the IHDR chunk 25 (length 4, type 4, data 13, checksum 4). The
  // closing IEND chunk has no data and takes 12.
  const size_t afterHeader = 8 + 25, beforeEnd = png.size() - 12;
  const std::string cases[] = {
      png.substr(0, afterHeader) + empty + png.substr(afterHeader),  // before there is a block to copy to
      png.substr(0, beforeEnd) + empty + empty + png.substr(beforeEnd),
  };
  for (const std::string& bytes : cases) {
    const Decoded d = decodePicture(bytes);
    ASSERT_TRUE(d.bitmap) << d.error;
    EXPECT_EQ(d.bitmap->width, 4);
    EXPECT_EQ(d.bitmap->pixels[0], 0xffff0000u);
  }
}

// The same builder makes the GIF that is refused below, so this shows that its frame decodes and
// that only the claimed size is at fault there.
TEST(Picture, DecodesTheFirstFrameOfAGif) {
  Decoded d = decodePicture(nettest::gifClaiming(1, 1));
  ASSERT_TRUE(d.bitmap) << d.error;
  EXPECT_EQ(d.bitmap->width, 1);
}

// The sizes have to be judged from the header: 30,000 x 30,000 pixels at four bytes each would
// need 3.6 GB. 2049 is the first width over the limit. The cut PNGs claim an allowed 64 x 64, so
// they get past the size check and fail in the decoder.
TEST(Picture, RefusesHostileOrBrokenPicturesBeforeDecoding) {
  const std::string png = nettest::pngBytes(64, 64);
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"a 30,000 x 30,000 PNG", nettest::pngHeader(30000, 30000, std::string(1000, '\0')), "more than 2048"},
      {"a PNG one pixel too wide", nettest::pngHeader(2049, 10), "more than 2048"},
      {"a GIF bomb's screen", nettest::gifClaiming(65535, 65535), "more than 2048"},
      {"a truncated PNG", png.substr(0, png.size() / 2), "cannot decode"},
      {"a 109-byte PNG whose data chunk claims 1 GB", corpusFile("oom-png-chunk-claims-1gb.png"), "more than 64 MB"},
      {"a header and nothing else", png.substr(0, 33), "cannot decode"},
      {"an SVG", "<svg xmlns='http://www.w3.org/2000/svg'/>", "not a PNG"},
      {"a BMP", "BM\x36\x00\x00\x00", "not a PNG"},
      {"nothing", "", "not a PNG"},
  };
  for (const Case& c : cases) {
    Decoded d = decodePicture(c.bytes);
    EXPECT_FALSE(d.bitmap) << c.what;
    EXPECT_NE(d.error.find(c.reason), std::string::npos) << c.what << ": " << d.error;
  }
}

TEST(Picture, TheDecoderRefusesCorruptTablesAndCodes) {
  // A table lists its codes by length: 16 counts, then the codes; 16 counts of 17 make 272.
  const std::string counts(16, '\x11');
  // The segment length 0x0123 is 291: 2 for itself, 1 for the table's class and number, 16 counts
  // and 272 codes. The length is thus consistent, and only the number of codes, above the 256 that
  // a byte can name, is wrong.
  const std::string oversized = std::string("\xff\xd8\xff\xc4\x01\x23\x00", 7) + counts + std::string(272, '\x01');
  struct Case {
    const char* what;
    std::string bytes;
    const char* reason;  // nullptr: it decodes
    int width;
  };
  const Case cases[] = {
      {"a baseline JPEG", corpusFile("baseline.jpg"), nullptr, 8},
      {"a progressive JPEG, tables between its scans", corpusFile("progressive.jpg"), nullptr, 9},
      {"a grey JPEG", corpusFile("gray.jpg"), nullptr, 4},
      // Read with the header: refused there (the sanitizer build caught the overrun).
      {"a table of 272 codes before the frame", oversized, "unreadable jpeg header", 0},
      {"a table of 257 codes after the frame", corpusFile("crash-huffman-257-codes.jpg"), "bad DHT header", 0},
      {"DC values that add up past 16 bits", corpusFile("crash-jpeg-dc-overflow.jpg"), "bad delta", 0},
      // Refused as before: the sanitizer build caught the reads outside the tables.
      {"a code that names a symbol before its table", corpusFile("crash-jpeg-code-before-table.jpg"), "cannot decode", 0},
      {"a scan with a table never defined", corpusFile("crash-jpeg-table-never-defined.jpg"), "cannot decode", 0},
      {"fast lookups of a table never defined", corpusFile("crash-jpeg-table-never-defined-fast.jpg"), "cannot decode", 0},
  };
  for (const Case& c : cases) {
    // Names a missing or empty corpus file here, before it can pass for a decoder error.
    ASSERT_FALSE(c.bytes.empty()) << c.what;
    const Decoded d = decodePicture(c.bytes);
    if (c.reason) {
      EXPECT_FALSE(d.bitmap) << c.what;
      EXPECT_NE(d.error.find(c.reason), std::string::npos) << c.what << ": " << d.error;
    } else {
      ASSERT_TRUE(d.bitmap) << c.what << ": " << d.error;
      EXPECT_EQ(d.bitmap->width, c.width) << c.what;
    }
  }
}

TEST(Picture, FitShrinksKeepingTheShapeAndNeverEnlarges) {
  Bitmap src;
  src.width = 400;
  src.height = 100;
  src.pixels.assign(400 * 100, 0xff00ff00u);
  // The smaller of the two ratios wins: 100 / 400 = 0.25 against 100 / 100 = 1, so the height
  // becomes 25.
  auto f = fitPicture(src, 100, 100);
  EXPECT_EQ(f->width, 100);
  EXPECT_EQ(f->height, 25);
  EXPECT_EQ(f->pixels[12 * 100 + 50], 0xff00ff00u);
  auto same = fitPicture(src, 1000, 1000);
  EXPECT_EQ(same->width, 400);
  // Filling a square box keeps the middle square of the picture.
  for (int x = 0; x < 400; ++x) src.pixels[50 * 400 + x] = x < 150 || x >= 250 ? 0xffff0000u : 0xff00ff00u;
  // Filling takes the larger ratio, 50 / 100 = 0.5, so a 100 x 100 square of the source is used:
  // columns 150 to 249, just the green stretch of row 50. That row lands in row 25 of the result,
  // where a crop off to one side would show red at an edge.
  auto filled = fitPicture(src, 50, 50, 0, true);
  EXPECT_EQ(filled->width, 50);
  EXPECT_EQ(filled->height, 50);
  EXPECT_EQ(filled->pixels[25 * 50 + 0], 0xff00ff00u);  // no red from the cropped sides
  EXPECT_EQ(filled->pixels[25 * 50 + 49], 0xff00ff00u);
  auto rounded = fitPicture(src, 400, 100, 20);
  EXPECT_EQ(rounded->pixels[0] >> 24, 0u);                    // the corner is cut away
  EXPECT_EQ(rounded->pixels[50 * 400 + 200], 0xff00ff00u);    // the middle is whole
}

// Fetch, decode and fit: the result arrives on the game's thread through the scheduler.
TEST(PictureLoader, DeliversDecodedPicturesAndFailures) {
  // Both ways of decoding must give the same results, so the whole scenario runs once without and
  // once with threads.
  for (bool threaded : {false, true}) {
    Clock clock;
    Scheduler sched(clock);
    MemoryFetcher fetcher(sched, 10);
    fetcher.serve("https://p/a.png", nettest::pngBytes(300, 200));
    fetcher.serve("https://p/bomb.png", nettest::pngHeader(30000, 30000));
    PictureLoader loader(fetcher, sched, threaded);
    // One slot per request, filled by its own callback, so the order of arrival does not matter.
    std::vector<Decoded> got(3);
    int arrived = 0;
    loader.load("https://p/a.png", Fit{150, 150, 0}, [&](Decoded d) { got[0] = d, ++arrived; });
    loader.load("https://p/bomb.png", Fit{}, [&](Decoded d) { got[1] = d, ++arrived; });
    loader.load("https://p/none.png", Fit{}, [&](Decoded d) { got[2] = d, ++arrived; });
    // Right after load() a request may be with the fetcher or with the loader, so only the sum is
    // certain to be above 0.
    EXPECT_GT(loader.busy() + fetcher.inFlight(), 0u);
    // The bound turns a lost callback into a failure instead of a hang. With threads the pauses
    // add up to at least 5000 * 200 us = 1 s for the decoding.
    for (int i = 0; i < 5000 && arrived < 3; ++i) {
      loader.poll();
      sched.advanceBy(1);
      if (threaded) std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    ASSERT_EQ(arrived, 3) << "threaded " << threaded;
    ASSERT_TRUE(got[0].bitmap) << got[0].error;
    // 300 x 200 in a box of 150 x 150 is scaled by 0.5, giving 150 x 100.
    EXPECT_EQ(got[0].bitmap->width, 150);
    EXPECT_EQ(got[0].bitmap->height, 100);
    EXPECT_FALSE(got[1].bitmap);
    EXPECT_NE(got[2].error.find("404"), std::string::npos);
    EXPECT_EQ(loader.busy(), 0u);
  }
}

}  // namespace
}  // namespace eng::net
