/*
 * Turns calls into small named events and passes each to the registered observers in the order
 * they were added. The typed methods quote their text into JSON literals and all end in emit, the
 * one place where observers are called.
 */
#include "engine/core/Trace.h"

#include <cstdio>

namespace eng {

int Trace::addObserver(Observer o) {
  // Handles count up from 1 and are not reused, so removing with an old handle finds nothing and
  // does no harm.
  observers_.emplace_back(next_, std::move(o));
  return next_++;
}

void Trace::removeObserver(int handle) {
  std::erase_if(observers_, [handle](const auto& o) { return o.first == handle; });
}

void Trace::emit(TraceEvent e) {
  if (observers_.empty()) return;
  // Iterates over a copy because an observer may add or remove observers while it runs, which
  // would invalidate the loop. One removed midway still gets this event; one added gets the next.
  auto obs = observers_;
  for (auto& [h, o] : obs) o(e);
}

// Events are built only when someone observes them, so a silent trace costs nothing.
void Trace::scene(std::string_view label) {
  if (observed()) emit({"scene", {{"label", quote(label)}}});
}
void Trace::step(std::string_view name) {
  if (observed()) emit({"step", {{"name", quote(name)}}});
}
void Trace::sound(std::string_view op, std::string_view sound, std::string_view channel) {
  if (observed()) emit({"sound", {{"op", quote(op)}, {"sound", quote(sound)}, {"channel", quote(channel)}}});
}
void Trace::stop(std::string_view channel) {
  if (observed()) emit({"stop", {{"channel", quote(channel)}}});
}
void Trace::log(std::string_view text) { emit({"log", {{"text", quote(text)}}}); }
void Trace::open(std::string_view url) { emit({"open", {{"url", quote(url)}}}); }
void Trace::fetch(std::string_view url) { emit({"fetch", {{"url", quote(url)}}}); }
void Trace::exit() { emit({"exit", {}}); }

std::string Trace::quote(std::string_view s) {
  std::string out;
  out.reserve(s.size() + 2);
  out += '"';
  // Unsigned, so UTF-8 bytes from 0x80 up are not negative and pass through unchanged instead of
  // matching the control-character test.
  for (unsigned char c : s) {
    switch (c) {
      case '"': out += "\\\""; break;
      case '\\': out += "\\\\"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      case '\t': out += "\\t"; break;
      default:
        if (c < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", c);
          out += buf;
        } else {
          out += char(c);
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace eng
