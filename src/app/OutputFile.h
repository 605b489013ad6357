// A file the run writes as it goes (the trace, a recording): each piece is flushed at once,
// so the file shows everything up to a crash, and the first piece that does not reach the
// file (a full disk, /dev/full) is remembered, so the run can end with the failure.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace app {

class OutputFile {
 public:
  OutputFile() = default;
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  // False when the file cannot be made.
  bool open(const std::string& path);
  bool isOpen() const { return file_ != nullptr; }
  // Writes and flushes `s`; after a failure nothing more is written.
  void put(std::string_view s);
  // Open, and everything put so far reached the file.
  bool ok() const { return file_ && !failed_; }

 private:
  std::FILE* file_ = nullptr;
  bool failed_ = false;
};

}  // namespace app
