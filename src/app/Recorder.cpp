#include "app/Recorder.h"

#include "app/Numbers.h"

namespace app {

Recorder::~Recorder() {
  if (file_) std::fclose(file_);
}

bool Recorder::open(const std::string& path, uint64_t seed) {
  file_ = std::fopen(path.c_str(), "w");
  if (!file_) return false;
  put("# Recorded play. Replay it with: unicorn-salon --replay FILE --seed " + std::to_string(seed) + "\n");
  return true;
}

std::string Recorder::lines(const eng::InputRecord& r, eng::Micros last) {
  std::string out;
  if (r.time > last) out += "wait " + formatMs(r.time - last) + "\n";
  const std::string at = formatExact(r.x) + " " + formatExact(r.y);
  using K = eng::InputRecord::Kind;
  switch (r.kind) {
    case K::Move: out += "move " + at; break;
    case K::Press: out += "press " + at; break;
    case K::Release: out += "release " + at; break;
    case K::Key: out += "key " + std::to_string(r.code); break;
    case K::Deactivate: out += "deactivate"; break;
    case K::Activate: out += "activate"; break;
  }
  return out + "\n";
}

void Recorder::record(const eng::InputRecord& r) {
  if (!file_) return;
  put(lines(r, last_));
  if (r.time > last_) last_ = r.time;
}

void Recorder::finish(eng::Micros now) {
  if (!file_) return;
  if (now > last_) put("wait " + formatMs(now - last_) + "\n");
  last_ = now;
  std::fflush(file_);
}

void Recorder::put(const std::string& s) {
  std::fwrite(s.data(), 1, s.size(), file_);
  std::fflush(file_);
}

}  // namespace app
