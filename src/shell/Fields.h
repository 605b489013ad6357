// Controller fields by their game names, for tests, replays and the trace.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// Keeps a reader function for each name, and get() calls it each time, so the value is the current
// one. The pointer overloads store the pointer itself, so the variable must outlive this object;
// adding a name again replaces its reader.
class Fields {
 public:
  void add(std::string name, const int* v) { get_[std::move(name)] = [v] { return double(*v); }; }
  void add(std::string name, const double* v) { get_[std::move(name)] = [v] { return *v; }; }
  void add(std::string name, const bool* v) { get_[std::move(name)] = [v] { return *v ? 1.0 : 0.0; }; }
  void add(std::string name, std::function<double()> f) { get_[std::move(name)] = std::move(f); }
  std::optional<double> get(std::string_view name) const {
    auto it = get_.find(name);
    if (it == get_.end()) return std::nullopt;
    return it->second();
  }

 private:
  // The transparent comparison lets get() search by string_view without building a string.
  std::map<std::string, std::function<double()>, std::less<>> get_;
};

}  // namespace game
