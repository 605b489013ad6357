/*
 * Writes pieces of text to one file and stops writing after the first failure.
 */
#include "app/OutputFile.h"

namespace app {

OutputFile::~OutputFile() {
  if (file_) std::fclose(file_);
}

bool OutputFile::open(const std::string& path) {
  file_ = std::fopen(path.c_str(), "w");
  failed_ = false;
  return file_ != nullptr;
}

void OutputFile::put(std::string_view s) {
  if (!file_ || failed_) return;
  // fwrite may only fill a buffer, so a full disk can first show in the flush.
  failed_ = std::fwrite(s.data(), 1, s.size(), file_) != s.size() || std::fflush(file_) != 0;
}

}  // namespace app
