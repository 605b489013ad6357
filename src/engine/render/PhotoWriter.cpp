/*
 * Renders a display list and writes it as a PNG into a newly created file, as one background job
 * at a time. The job's future stays valid until poll() or wait() takes the result, so a
 * PhotoWriter counts as busy even after the work is done, until someone collects it.
 */
#include "engine/render/PhotoWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <system_error>

#include "engine/render/BandedRender.h"
#include "engine/render/PngWriter.h"

namespace eng {

namespace {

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

// EINVAL and EROFS from fsync mean a descriptor that cannot be synced, such as a pipe, and do not
// count as failure.
bool writePngTo(const Image& img, int fd, std::string* error) {
  if (!writePngFile(img, fd, error)) return false;
  // The last bytes may only fail to land when the file is closed or synced (a full disk).
  if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  return true;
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
  prepareToDraw(list);
  renderInBands(list, width, height, Letterbox::fit(std::max(width, 1), std::max(height, 1)), img, bandThreads());
  r.renderMs = msSince(t0);
  // The write time also covers making the folder and finding a free name.
  t0 = std::chrono::steady_clock::now();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    r.error = folder.string() + ": " + ec.message();
    return r;
  }
  std::tm local{};
  // The reentrant form, since this may run beside the game's thread and localtime() shares one
  // buffer.
  localtime_r(&when, &local);
  // O_EXCL: an earlier picture of the same second is never replaced; the next number is tried.
  int fd = -1;
  std::filesystem::path file;
  for (int n = 1; n <= 1000 && fd < 0; ++n) {
    file = folder / photoName(local, n);
    fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // Only a taken name is worth another number; any other error would just repeat.
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    r.error = file.string() + ": " + std::strerror(errno);
    return r;
  }
  std::string error;
  bool ok = writePngTo(img, fd, &error);
  // The file is closed either way, but a close error is reported only when writing went well, so
  // that it does not hide the first cause.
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
  // A finished picture whose result was not collected also refuses a new one.
  if (busy()) return false;
  // Taken before the job starts, so the name tells when the picture was asked for.
  const std::time_t now = std::time(nullptr);
  prepareToDraw(list);  // here, on the game's thread, which shares the drawings
  // The job owns its list and folder. The async policy matters: a deferred job would never report
  // ready to poll().
  job_ = std::async(std::launch::async, [list = std::move(list), folder = std::move(folder), now] {
    return savePhoto(list, folder, now);
  });
  return true;
}

std::optional<PhotoResult> PhotoWriter::poll() {
  if (!job_.valid() || job_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return std::nullopt;
  // get() leaves job_ invalid, which ends busy() and makes the next poll() return nothing.
  return job_.get();
}

std::optional<PhotoResult> PhotoWriter::wait() {
  if (!job_.valid()) return std::nullopt;
  return job_.get();
}

}  // namespace eng
