// Opening an address outside the game: only the schemes the game means to open (https,
// http, market) go to the system; anything else is refused and logged.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace eng {

class Trace;

class UrlOpener {
 public:
  using SystemOpen = std::function<bool(const std::string& url)>;
  explicit UrlOpener(Trace* trace = nullptr) : trace_(trace) {}
  // The host's way of handing an address to the system (SDL_OpenURL in the window).
  void setSystemOpen(SystemOpen f) { system_ = std::move(f); }
  // Returns whether the address was handed on.
  bool open(std::string_view url);
  static bool allowed(std::string_view url);

 private:
  Trace* trace_;
  SystemOpen system_;
};

}  // namespace eng
