// PNG files read back by another decoder (cairo's) as the pixels that were written.
#include <cairo.h>
#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/render/PngWriter.h"

namespace eng {
namespace {

// Premultiplied ARGB of every kind a picture holds: opaque, clear, and translucent ones
// whose colour must come back from straight alpha.
Image sample(int w, int h) {
  Image img{w, h, std::vector<uint32_t>(size_t(w) * size_t(h))};
  uint32_t seed = 12345;
  for (uint32_t& p : img.pixels) {
    seed = seed * 1664525u + 1013904223u;
    // Bits 24 and 25 of the seed pick the kind: 0 gives opaque, 1 gives clear, and 2 or 3 take
    // bits 16 to 23 as the alpha.
    const uint32_t a = (seed >> 24) % 4 == 0 ? 255 : (seed >> 24) % 4 == 1 ? 0 : (seed >> 16) & 0xff;
    // Scaling by a / 255 keeps a channel from exceeding alpha, as premultiplied pixels need: with
    // a = 128, a colour byte of 200 becomes 200 * 128 / 255 = 100.
    auto channel = [&](int shift) { return ((seed >> shift) & 0xff) * a / 255; };
    p = a << 24 | channel(0) << 16 | channel(8) << 8 | channel(4);
  }
  return img;
}

Image readBack(const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
  Image img;
  if (cairo_surface_status(s) == CAIRO_STATUS_SUCCESS) {
    img.width = cairo_image_surface_get_width(s);
    img.height = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < img.height; ++y) {
      // The stride is in bytes and may exceed width * 4, so the row is found by byte offset first
      // and only then read as pixels.
      const auto* row = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(s) + y * stride);
      img.pixels.insert(img.pixels.end(), row, row + img.width);
    }
  }
  cairo_surface_destroy(s);
  return img;
}

// The same pixels come back as from cairo's own writer: same straight colours, same order.
TEST(PngWriter, ReadsBackAsCairosOwnWriterWouldForEveryShapeOfImage) {
  const struct {
    int w, h;
  } sizes[] = {{1, 1}, {3, 7}, {64, 48}, {801, 3}};
  const std::string ours = ::testing::TempDir() + "/png_ours.png";
  const std::string theirs = ::testing::TempDir() + "/png_theirs.png";
  for (const auto& sz : sizes) {
    SCOPED_TRACE(std::to_string(sz.w) + "x" + std::to_string(sz.h));
    Image img = sample(sz.w, sz.h);
    const int fd = ::open(ours.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    std::string error;
    ASSERT_TRUE(writePngFile(img, fd, &error)) << error;
    ::close(fd);
    // cairo borrows these pixels without copying them, so img has to outlive the surface.
    cairo_surface_t* s = cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(img.pixels.data()),
                                                             CAIRO_FORMAT_ARGB32, sz.w, sz.h, sz.w * 4);
    ASSERT_EQ(cairo_surface_write_to_png(s, theirs.c_str()), CAIRO_STATUS_SUCCESS);
    cairo_surface_destroy(s);
    // Both files pass through the same decoder, so its rounding when it premultiplies again is
    // equal on both sides and the pixels can be compared exactly.
    const Image a = readBack(ours), b = readBack(theirs);
    EXPECT_EQ(a.width, sz.w);
    EXPECT_EQ(a.height, sz.h);
    EXPECT_TRUE(a.pixels == b.pixels);
  }
  std::remove(ours.c_str());
  std::remove(theirs.c_str());
}

TEST(PngWriter, AnEmptyImageOrAFullDiskIsAnError) {
  std::string error;
  const int devNull = ::open("/dev/null", O_WRONLY);
  // /dev/null accepts any write, so this failure has to come from the empty image itself.
  EXPECT_FALSE(writePngFile(Image{}, devNull, &error));
  EXPECT_FALSE(error.empty());
  ::close(devNull);
  // Writes to /dev/full fail with ENOSPC, whose message, "No space left on device", holds the word
  // looked for below.
  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  error.clear();
  EXPECT_FALSE(writePngFile(sample(200, 200), full, &error));
  EXPECT_NE(error.find("space"), std::string::npos) << error;
  ::close(full);
}

}  // namespace
}  // namespace eng
