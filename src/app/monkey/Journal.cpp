/*
 * Collects lines in memory and copies to the file those added since the last flush. An unsent
 * command can therefore be turned into a comment just until it is flushed. Closing must name a
 * file to keep, or the script is removed.
 */
#include "app/monkey/Journal.h"

#include <system_error>

namespace app::monkey {

Journal::~Journal() { close(); }

bool Journal::open(const std::filesystem::path& file) {
  close();
  lines_.clear();
  written_ = 0;
  if (file.empty()) return true;
  file_ = file;
  out_ = std::fopen(file.c_str(), "w");
  return out_ != nullptr;
}

int Journal::add(std::string_view line) {
  lines_.emplace_back(line);
  return int(lines_.size());
}

void Journal::note(std::string_view text) { add("# " + std::string(text)); }

void Journal::unsend(std::string_view why) {
  // The last line is already in the file, or there is none.
  if (lines_.size() <= written_) return;
  lines_.back() = "# (not sent: " + std::string(why) + ") " + lines_.back();
}

void Journal::flush() {
  if (!out_) return;
  for (; written_ < lines_.size(); ++written_) {
    std::fwrite(lines_[written_].data(), 1, lines_[written_].size(), out_);
    std::fputc('\n', out_);
  }
  std::fflush(out_);
}

bool Journal::close(const std::filesystem::path& keep) {
  bool ok = true;
  flush();
  if (out_) {
    ok = std::fclose(out_) == 0;
    out_ = nullptr;
  }
  if (file_.empty()) return ok;
  std::error_code ec;
  if (keep.empty())
    std::filesystem::remove(file_, ec);
  else if (keep != file_)
    std::filesystem::rename(file_, keep, ec);
  // With the name forgotten, the destructor's own close() leaves a kept file alone.
  file_.clear();
  return ok && !ec;
}

std::string Journal::text() const {
  std::string out;
  for (const std::string& l : lines_) out += l + "\n";
  return out;
}

}  // namespace app::monkey
