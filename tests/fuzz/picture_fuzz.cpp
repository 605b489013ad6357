// The picture decoder on any bytes, then fitted as the carousel fits its pictures: it never
// crashes, never decodes past its size caps, and a fitted copy stays inside its box.
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"

#include "engine/net/Fetcher.h"
#include "engine/net/Picture.h"

namespace {

struct Box {
  int w, h;
  double radius;
  bool cover;
};
// A wide box filled by the picture's middle with rounded corners, as the carousel's slots
// take them, and a tall one that keeps the whole picture.
constexpr Box kBoxes[] = {{240, 150, 18, true}, {320, 480, 0, false}};

void check(bool ok, const char* what) { fuzz::check(ok, "picture decoder", what); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > eng::net::kPictureLimit) return 0;  // the fetch stops there
  const eng::net::Decoded d = eng::net::decodePicture({reinterpret_cast<const char*>(data), size});
  check(d.bitmap || !d.error.empty(), "a failure without a reason");
  if (!d.bitmap) return 0;
  const eng::Bitmap& b = *d.bitmap;
  check(b.width >= 1 && b.height >= 1 && b.width <= eng::net::kMaxPictureSide &&
            b.height <= eng::net::kMaxPictureSide,
        "decoded past the size caps");
  check(b.pixels.size() == size_t(b.width) * size_t(b.height), "pixels and size disagree");
  for (const Box& box : kBoxes) {
    const auto fitted = eng::net::fitPicture(b, box.w, box.h, box.radius, box.cover);
    check(fitted->width >= 1 && fitted->height >= 1 && fitted->width <= box.w && fitted->height <= box.h,
          "a fitted copy outside its box");
    check(fitted->pixels.size() == size_t(fitted->width) * size_t(fitted->height), "fitted pixels and size disagree");
  }
  return 0;
}
