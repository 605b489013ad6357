// A picture of part of the stage saved as a PNG: rendered by the cairo backend at 1600x1200
// and written into a folder under a dated name that never replaces an earlier picture. The
// work runs on a thread of its own (drawing in bands on a few more); the game collects the
// outcome on its own thread.
#pragma once

#include <ctime>
#include <filesystem>
#include <future>
#include <optional>
#include <string>

#include "engine/render/CairoBackend.h"
#include "engine/render/DisplayList.h"

namespace eng {

struct PhotoResult {
  bool ok = false;
  std::string path;   // the file written
  std::string error;  // why nothing was written
  double renderMs = 0, writeMs = 0;
};

// "Unicorn Salon 2026-12-25 03-42-20.png"; `n` > 1 adds " (n)".
std::string photoName(const std::tm& local, int n = 1);
// The image as a PNG into the open file `fd`; false with `error` set when it fails.
bool writePngTo(const Image& img, int fd, std::string* error);
// Renders `list` and writes it into `folder` (made if missing), named for `when`.
PhotoResult savePhoto(const DisplayList& list, const std::filesystem::path& folder, std::time_t when,
                      int width = 1600, int height = 1200);

class PhotoWriter {
 public:
  ~PhotoWriter();
  bool busy() const { return job_.valid(); }
  // Starts a picture of `list` unless one is being written (false then).
  bool start(DisplayList list, std::filesystem::path folder);
  // The outcome once the picture is done (without waiting), once.
  std::optional<PhotoResult> poll();
  // Waits for the picture in hand, if any, and returns its outcome.
  std::optional<PhotoResult> wait();

 private:
  std::future<PhotoResult> job_;
};

}  // namespace eng
