/*
 * Encodes an image through libpng one row at a time, unpremultiplying each into a single reused
 * buffer, while libpng hands its output to writeAll(). Errors jump from onError() back into
 * encode(), leaving their cause in an Out that writePngFile() turns into text. The descriptor is
 * neither synced nor closed here; that stays with the caller.
 */
#include "engine/render/PngWriter.h"

#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstring>
#include <vector>

namespace eng {

namespace {

constexpr int kLevel = 3;

struct Out {
  int fd;
  int error = 0;  // errno of a failed write
  const char* pngError = nullptr;
};

void writeAll(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<Out*>(png_get_io_ptr(png));
  // write() may take only part of the data, so the rest is offered again.
  while (length > 0) {
    const ssize_t n = ::write(out->fd, data, length);
    if (n < 0) {
      if (errno == EINTR) continue;
      out->error = errno;
      // Does not return: it jumps out through onError(), so the negative count never reaches the
      // lines below.
      png_error(png, "write failed");
    }
    data += n;
    length -= size_t(n);
  }
}

// Given a null flush function, libpng would use its own, which takes the io pointer for a FILE.
void noFlush(png_structp) {}

void onError(png_structp png, png_const_charp message) {
  static_cast<Out*>(png_get_error_ptr(png))->pngError = message;
  // libpng requires that an error handler does not return.
  png_longjmp(png, 1);
}

void onWarning(png_structp, png_const_charp) {}

// Premultiplied ARGB32 to straight RGBA, rounding as cairo does.
void unpremultiply(const uint32_t* src, int width, png_bytep dst) {
  for (int x = 0; x < width; ++x, dst += 4) {
    const uint32_t p = src[x];
    const uint32_t a = p >> 24, r = (p >> 16) & 0xff, g = (p >> 8) & 0xff, b = p & 0xff;
    // Handled apart because the general case divides by alpha.
    if (a == 0) {
      dst[0] = dst[1] = dst[2] = dst[3] = 0;
    } else if (a == 0xff) {
      dst[0] = png_byte(r), dst[1] = png_byte(g), dst[2] = png_byte(b), dst[3] = 0xff;
    } else {
      // Adding a / 2 rounds to nearest: 100 at alpha 128 gives (25500 + 64) / 128 = 199. The
      // result fits a byte because a premultiplied channel is at most its alpha.
      dst[0] = png_byte((r * 255 + a / 2) / a);
      dst[1] = png_byte((g * 255 + a / 2) / a);
      dst[2] = png_byte((b * 255 + a / 2) / a);
      dst[3] = png_byte(a);
    }
  }
}

// libpng reports errors by longjmp: nothing here has a destructor to skip.
bool encode(const Image& img, Out& out, png_bytep row) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &out, onError, onWarning);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // Later libpng errors come back here with a non-zero setjmp. Both pointers were set before it
  // and not changed since, so they can still be destroyed.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, writeAll, noFlush);
  png_set_compression_level(png, kLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  png_set_IHDR(png, info, png_uint_32(img.width), png_uint_32(img.height), 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  for (int y = 0; y < img.height; ++y) {
    unpremultiply(img.pixels.data() + size_t(y) * size_t(img.width), img.width, row);
    png_write_row(png, row);
  }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

bool writePngFile(const Image& img, int fd, std::string* error) {
  // Widened before multiplying, so large sizes do not overflow int; encode() relies on this check
  // to stay within the pixels.
  if (img.width <= 0 || img.height <= 0 || img.pixels.size() < size_t(img.width) * size_t(img.height)) {
    if (error) *error = "the picture is empty";
    return false;
  }
  // Held outside encode(), where a longjmp cannot skip its destructor.
  std::vector<png_byte> row(size_t(img.width) * 4);
  Out out{fd};
  if (encode(img, out, row.data())) return true;
  // The errno comes first, since libpng's message for a failed write does not say why.
  if (error) *error = out.error ? std::strerror(out.error) : out.pngError ? out.pngError : "cannot encode the PNG";
  return false;
}

}  // namespace eng
