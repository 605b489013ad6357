// What happened, as structured events: the replay's trace file, and what tests and
// `expect` lines look at. Emitters call the typed methods; observers see every event.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

struct TraceEvent {
  std::string kind;  // scene, step, sound, stop, log, open, fetch, exit, dump
  // Further keys with values already written as JSON ("\"level1\"", "12", "true", "[...]").
  std::vector<std::pair<std::string, std::string>> fields;
};

class Trace {
 public:
  using Observer = std::function<void(const TraceEvent&)>;
  int addObserver(Observer o);
  void removeObserver(int handle);
  bool observed() const { return !observers_.empty(); }

  void scene(std::string_view label);
  void step(std::string_view name);
  void sound(std::string_view op, std::string_view sound, std::string_view channel);
  void stop(std::string_view channel);
  void log(std::string_view text);
  void open(std::string_view url);
  void fetch(std::string_view url);
  void exit();
  void emit(TraceEvent e);

  static std::string quote(std::string_view s);  // a JSON string literal

 private:
  std::vector<std::pair<int, Observer>> observers_;
  int next_ = 1;
};

}  // namespace eng
