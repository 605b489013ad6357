// Events of one ad object, by kind, with listeners under identities: registering the same
// identity again has no further effect. The service delivers events later, on the game's
// thread, never inside the call that caused them.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/display/Events.h"

namespace promo {

// What an event carries; each kind uses the fields it needs.
struct AdEvent {
  int errorCode = 0;
  std::string text;     // an error's message, the advertising identifier, a reward's type
  double amount = 0;    // a reward's amount
  bool flag = false;    // the limit-ad-tracking flag

  static AdEvent error(int code) {
    AdEvent e;
    e.errorCode = code;
    return e;
  }
};

template <class Kind, size_t N>
class AdEvents {
 public:
  using Handler = std::function<void(const AdEvent&)>;
  void listen(Kind k, std::string_view id, Handler h) { lists_[size_t(k)].add(id, std::move(h)); }
  void unlisten(Kind k, std::string_view id) { lists_[size_t(k)].remove(id); }
  bool listening(Kind k, std::string_view id) const { return lists_[size_t(k)].has(id); }
  void emit(Kind k, const AdEvent& e = {}) { lists_[size_t(k)].call(e); }

 private:
  std::array<eng::ListenerList<Handler>, N> lists_;
};

}  // namespace promo
