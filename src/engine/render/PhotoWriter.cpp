#include "engine/render/PhotoWriter.h"

#include <cairo.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace eng {

namespace {

struct Sink {
  int fd;
  int error = 0;
};

cairo_status_t writeAll(void* closure, const unsigned char* data, unsigned int length) {
  auto* s = static_cast<Sink*>(closure);
  while (length > 0) {
    const ssize_t n = ::write(s->fd, data, length);
    if (n < 0) {
      if (errno == EINTR) continue;
      s->error = errno;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    data += n;
    length -= unsigned(n);
  }
  return CAIRO_STATUS_SUCCESS;
}

double msSince(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

std::string photoName(const std::tm& t, int n) {
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H-%M-%S", &t);
  std::string name = std::string("Unicorn Salon ") + stamp;
  if (n > 1) name += " (" + std::to_string(n) + ")";
  return name + ".png";
}

bool writePngTo(const Image& img, int fd, std::string* error) {
  if (img.width <= 0 || img.height <= 0) {
    if (error) *error = "the picture is empty";
    return false;
  }
  auto* data = reinterpret_cast<unsigned char*>(const_cast<uint32_t*>(img.pixels.data()));
  cairo_surface_t* s = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, img.width, img.height, img.width * 4);
  Sink sink{fd};
  const cairo_status_t st = cairo_surface_write_to_png_stream(s, writeAll, &sink);
  cairo_surface_destroy(s);
  // The last bytes may only fail to land when the file is closed or synced (a full disk).
  if (st == CAIRO_STATUS_SUCCESS && ::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) sink.error = errno;
  if (st == CAIRO_STATUS_SUCCESS && !sink.error) return true;
  if (error) *error = sink.error ? std::strerror(sink.error) : cairo_status_to_string(st);
  return false;
}

PhotoResult savePhoto(const DisplayList& list, const std::filesystem::path& folder, std::time_t when, int width,
                      int height) {
  PhotoResult r;
  if (folder.empty()) {
    r.error = "no pictures folder";
    return r;
  }
  auto t0 = std::chrono::steady_clock::now();
  Image img;
  CairoBackend().render(list, width, height, img);
  r.renderMs = msSince(t0);
  t0 = std::chrono::steady_clock::now();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    r.error = folder.string() + ": " + ec.message();
    return r;
  }
  std::tm local{};
  localtime_r(&when, &local);
  // O_EXCL: an earlier picture of the same second is never replaced; the next number is tried.
  int fd = -1;
  std::filesystem::path file;
  for (int n = 1; n <= 1000 && fd < 0; ++n) {
    file = folder / photoName(local, n);
    fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    r.error = file.string() + ": " + std::strerror(errno);
    return r;
  }
  std::string error;
  bool ok = writePngTo(img, fd, &error);
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = std::strerror(errno);
  }
  r.writeMs = msSince(t0);
  if (!ok) {
    std::filesystem::remove(file, ec);  // no half picture left behind
    r.error = file.string() + ": " + error;
    return r;
  }
  r.ok = true;
  r.path = file.string();
  return r;
}

PhotoWriter::~PhotoWriter() {
  if (job_.valid()) job_.wait();
}

bool PhotoWriter::start(DisplayList list, std::filesystem::path folder) {
  if (busy()) return false;
  const std::time_t now = std::time(nullptr);
  job_ = std::async(std::launch::async, [list = std::move(list), folder = std::move(folder), now] {
    return savePhoto(list, folder, now);
  });
  return true;
}

std::optional<PhotoResult> PhotoWriter::poll() {
  if (!job_.valid() || job_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
  return job_.get();
}

std::optional<PhotoResult> PhotoWriter::wait() {
  if (!job_.valid()) return std::nullopt;
  return job_.get();
}

}  // namespace eng
