// The reproducer of a monkey run: every command the run sent, as replay lines, written to
// its file as the run goes, so that a run that crashes still leaves its script behind.
#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace app::monkey {

class Journal {
 public:
  Journal() = default;
  ~Journal();
  Journal(const Journal&) = delete;
  Journal& operator=(const Journal&) = delete;

  // Starts writing to `file` (empty: keep the lines in memory only).
  bool open(const std::filesystem::path& file);
  // A replay line; the line number it gets in the script.
  int add(std::string_view line);
  // A comment line ("# ..."), for the reader of the script.
  void note(std::string_view text);
  // Turns the last line into a comment (a command that could not be sent and changed nothing).
  void unsend(std::string_view why);
  // Puts what was written so far on the disk (after every event).
  void flush();
  // Closes the file and keeps it as `keep`, or removes it when `keep` is empty.
  bool close(const std::filesystem::path& keep = {});

  const std::vector<std::string>& lines() const { return lines_; }
  std::string text() const;

 private:
  std::vector<std::string> lines_;
  std::filesystem::path file_;
  std::FILE* out_ = nullptr;
  size_t written_ = 0;  // lines already in the file
};

}  // namespace app::monkey
