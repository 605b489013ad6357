#include "engine/net/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace eng::net {
namespace {

// No block of the decoder's is larger than a 2048 x 2048 picture needs at 16 bits a channel
// with its filter bytes (34 MB): a file that claims more, in a chunk's length or in the data
// it inflates to, fails to decode instead of taking the memory.
constexpr size_t kMostDecoderBlock = 64u << 20;
void* decoderMalloc(size_t n) { return n <= kMostDecoderBlock ? std::malloc(n) : nullptr; }
void* decoderRealloc(void* p, size_t n) { return n <= kMostDecoderBlock ? std::realloc(p, n) : nullptr; }

}  // namespace
}  // namespace eng::net

#define STBI_MALLOC(n) eng::net::decoderMalloc(n)
#define STBI_REALLOC(p, n) eng::net::decoderRealloc(p, n)
#define STBI_FREE(p) std::free(p)
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_ONLY_GIF
#define STBI_NO_STDIO
#define STBI_NO_LINEAR
#define STBI_NO_HDR
#define STBI_MAX_DIMENSIONS 2048
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace eng::net {

static_assert(kMaxPictureSide == STBI_MAX_DIMENSIONS);

namespace {

bool startsWith(std::string_view s, std::string_view p) { return s.size() >= p.size() && s.substr(0, p.size()) == p; }

uint32_t premultiplied(const unsigned char* px) {
  const uint32_t a = px[3];
  auto m = [a](uint32_t c) { return (c * a + 127) / 255; };
  return a << 24 | m(px[0]) << 16 | m(px[1]) << 8 | m(px[2]);
}

// Coverage of the pixel (x, y) by a rectangle w x h with corners of radius r.
double cornerCoverage(int x, int y, int w, int h, double r) {
  const double cx = x + 0.5, cy = y + 0.5;
  const double dx = cx < r ? r - cx : (cx > w - r ? cx - (w - r) : 0);
  const double dy = cy < r ? r - cy : (cy > h - r ? cy - (h - r) : 0);
  if (dx <= 0 || dy <= 0) return 1;
  return std::clamp(r - std::hypot(dx, dy) + 0.5, 0.0, 1.0);
}

uint32_t be32(std::string_view b, size_t at) {
  auto u = [&](size_t i) { return uint32_t(static_cast<unsigned char>(b[at + i])); };
  return u(0) << 24 | u(1) << 16 | u(2) << 8 | u(3);
}

// The size a picture claims in its header: PNG and GIF read here, JPEG by the decoder's own
// header scan. False when the header cannot be read.
bool claimedSize(std::string_view b, std::string_view format, int64_t& w, int64_t& h) {
  if (format == "png") {
    if (b.size() < 24 || b.substr(12, 4) != "IHDR") return false;
    w = be32(b, 16), h = be32(b, 20);
    return true;
  }
  if (format == "gif") {
    if (b.size() < 10) return false;
    auto u = [&](size_t i) { return int64_t(static_cast<unsigned char>(b[i])); };
    w = u(6) | u(7) << 8, h = u(8) | u(9) << 8;
    return true;
  }
  int iw = 0, ih = 0, comp = 0;
  if (stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(b.data()), int(b.size()), &iw, &ih, &comp)) {
    w = iw, h = ih;
    return true;
  }
  const char* why = stbi_failure_reason();
  if (why && std::string_view(why) == "too large") {
    w = h = int64_t(kMaxPictureSide) + 1;
    return true;
  }
  return false;
}

}  // namespace

std::string_view pictureFormat(std::string_view b) {
  if (startsWith(b, "\x89PNG\r\n\x1a\n")) return "png";
  if (startsWith(b, "\xff\xd8\xff")) return "jpeg";
  if (startsWith(b, "GIF87a") || startsWith(b, "GIF89a")) return "gif";
  return "";
}

Decoded decodePicture(std::string_view bytes) {
  Decoded out;
  const std::string_view format = pictureFormat(bytes);
  if (format.empty()) {
    out.error = "not a PNG, JPEG or GIF picture";
    return out;
  }
  if (bytes.size() > size_t(INT32_MAX)) {
    out.error = "picture too large";
    return out;
  }
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int len = int(bytes.size());
  int64_t w = 0, h = 0;
  int comp = 0;
  if (!claimedSize(bytes, format, w, h)) {
    out.error = std::string("unreadable ") + std::string(format) + " header";
    return out;
  }
  if (w < 1 || h < 1 || w > kMaxPictureSide || h > kMaxPictureSide) {
    out.error = "picture is " + std::to_string(w) + " x " + std::to_string(h) + ", more than " +
                std::to_string(kMaxPictureSide) + " x " + std::to_string(kMaxPictureSide);
    return out;
  }
  int dw = 0, dh = 0;
  stbi_uc* px = stbi_load_from_memory(data, len, &dw, &dh, &comp, 4);  // a GIF's first frame
  if (!px) {
    std::string why = stbi_failure_reason() ? stbi_failure_reason() : "";
    if (why == "outofmem") why = "it needs a block of more than " + std::to_string(kMostDecoderBlock >> 20) + " MB";
    out.error = std::string("cannot decode the ") + std::string(format) + " picture" + (why.empty() ? "" : ": " + why);
    return out;
  }
  auto bmp = std::make_shared<Bitmap>();
  bmp->width = dw;
  bmp->height = dh;
  bmp->pixels.resize(size_t(dw) * size_t(dh));
  for (size_t i = 0; i < bmp->pixels.size(); ++i) bmp->pixels[i] = premultiplied(px + 4 * i);
  stbi_image_free(px);
  out.bitmap = std::move(bmp);
  return out;
}

std::shared_ptr<Bitmap> fitPicture(const Bitmap& src, int maxW, int maxH, double radius, bool cover) {
  auto out = std::make_shared<Bitmap>();
  if (src.width < 1 || src.height < 1 || maxW < 1 || maxH < 1) return out;
  // The part of the source kept: all of it, or its middle in the box's shape.
  int cw = src.width, ch = src.height, cx = 0, cy = 0;
  if (cover) {
    const double box = double(maxW) / maxH;
    if (double(cw) / ch > box) cw = std::max(1, int(std::lround(ch * box)));
    else ch = std::max(1, int(std::lround(cw / box)));
    cx = (src.width - cw) / 2;
    cy = (src.height - ch) / 2;
  }
  const double s = std::min({1.0, double(maxW) / cw, double(maxH) / ch});
  const int w = std::max(1, int(std::lround(cw * s))), h = std::max(1, int(std::lround(ch * s)));
  out->width = w;
  out->height = h;
  out->pixels.resize(size_t(w) * size_t(h));
  // The radius is in the box's pixels: a picture smaller than the box has it in proportion.
  radius *= std::min(double(w) / maxW, double(h) / maxH);
  // Each output pixel averages the source pixels whose centres fall inside it.
  const double fx = double(cw) / w, fy = double(ch) / h;
  for (int y = 0; y < h; ++y) {
    const int y0 = cy + int(y * fy), y1 = std::max(y0 + 1, std::min(cy + ch, cy + int((y + 1) * fy)));
    for (int x = 0; x < w; ++x) {
      const int x0 = cx + int(x * fx), x1 = std::max(x0 + 1, std::min(cx + cw, cx + int((x + 1) * fx)));
      uint64_t sum[4] = {0, 0, 0, 0};
      for (int sy = y0; sy < y1; ++sy)
        for (int sx = x0; sx < x1; ++sx) {
          const uint32_t p = src.pixels[size_t(sy) * src.width + sx];
          for (int c = 0; c < 4; ++c) sum[c] += (p >> (8 * c)) & 0xff;
        }
      const uint64_t n = uint64_t(y1 - y0) * uint64_t(x1 - x0);
      const double cover = radius > 0 ? cornerCoverage(x, y, w, h, radius) : 1.0;
      uint32_t p = 0;
      for (int c = 0; c < 4; ++c) p |= uint32_t(std::lround(double(sum[c]) / n * cover)) << (8 * c);
      out->pixels[size_t(y) * w + x] = p;
    }
  }
  return out;
}

}  // namespace eng::net
